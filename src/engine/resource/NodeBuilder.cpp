/*
 * Turns a description into nodes and components, then fills the components' fields. Build sets a
 * node's own properties, adds its components, lays out its rig and recurses into its children,
 * queueing each component in `unset` with its description. SetFields works through that queue, so
 * it must follow the last Build, once the nodes that fields may name exist. Separate Guarded calls
 * keep one bad entry from stopping its neighbours.
 */
#include "engine/resource/NodeBuilder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Errors.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The lower-case keys that Build accepts. A key that is read below but not listed here would be
// reported as unknown.
constexpr std::string_view kNodeKeys[] = {"at",     "rotation", "scale",   "active", "tag",   "layer",   "size",
                                          "anchor", "pivot",    "stretch", "rig",    "parts", "children"};

constexpr std::pair<std::string_view, Vec2> kPoints[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
    {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};

// A key written with a null value counts as left out.
const Value* Given(const Value& description, std::string_view key) {
  const Value* value = description.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

Vec2 ReadPoint(const Value& value) {
  if (value.IsList()) return value.AsVec2();
  for (const auto& [name, point] : kPoints) {
    if (name == value.text) return point;
  }
  value.Fail("unknown point '" + value.text + "'");
}

// One number fills all four places; otherwise the first pair is left and bottom, the second right
// and top.
Rect ReadFour(const Value& value) {
  if (value.IsText()) return {value.AsVec2(), value.AsVec2()};
  const std::vector<Value>& items = value.AsList();
  if (items.size() != 4) value.Fail("expected one number or four");
  return {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
}

void ReadBox(Node& node, const Value& description) {
  const Value *size = Given(description, "size"), *anchor = Given(description, "anchor"),
              *pivot = Given(description, "pivot"), *stretch = Given(description, "stretch");
  if (!size && !anchor && !pivot && !stretch) return;

  Rect anchors = stretch ? Rect{{0, 0}, {1, 1}} : Rect{Vec2(0.5f), Vec2(0.5f)};
  // Four numbers set separate corners; a name or a pair puts both anchors on one point.
  if (anchor) anchors = anchor->items.size() == 4 ? ReadFour(*anchor) : Rect{ReadPoint(*anchor), ReadPoint(*anchor)};
  Node::Box box{anchors.Min, anchors.Max, pivot ? ReadPoint(*pivot) : Vec2(0.5f), Vec2(node.LocalPosition())};
  if (stretch) {
    const Rect margins = ReadFour(*stretch);
    // Margins [10, 20, 30, 40] about a centre pivot: SizeDelta is (-40, -60), and the position
    // moves by (10, 20) + (-20, -30) = (-10, -10).
    box.SizeDelta = -margins.Min - margins.Max;
    box.AnchoredPosition += margins.Min + box.SizeDelta * box.Pivot;
  } else if (size) {
    box.SizeDelta = size->AsVec2();
  }
  node.SetBox(box);
}

void ReadProperties(Node& node, const Value& description) {
  if (const Value* at = Given(description, "at")) node.SetLocalPosition(at->AsVec3());
  if (const Value* rotation = Given(description, "rotation")) node.SetLocalRotation(rotation->AsFloat());
  if (const Value* scale = Given(description, "scale")) node.SetLocalScale(scale->AsVec3(1));
  if (const Value* active = Given(description, "active")) node.SetActive(active->AsBool());
  if (const Value* tag = Given(description, "tag")) node.Tag = tag->AsText();
  if (const Value* layer = Given(description, "layer")) node.Layer = static_cast<int>(layer->AsInteger());
  // Comes last because the box takes its anchored position from the local position that "at" sets.
  ReadBox(node, description);
}

void ListTree(const Node& node, std::vector<Node*>& nodes) {
  for (Node* child : node.Children()) {
    nodes.push_back(child);
    ListTree(*child, nodes);
  }
}

}  // namespace

void NodeBuilder::Build(Node& node, const Value& description) {
  Guarded([&] { ReadProperties(node, description); });
  for (const Value& item : description.AsMap()) {
    Guarded([&] {
      if (std::isupper(static_cast<unsigned char>(item.key[0]))) return AddComponent(node, item);
      if (std::ranges::count(kNodeKeys, item.key) == 0) item.Fail("unknown node key '" + item.key + "'");
    });
  }

  std::vector<Node*> parts;
  if (Given(description, "rig")) {
    Guarded([&] { BuildRig(node, description); });
    // Listed before the children are built, so a child's name can match a part but not an earlier
    // sibling.
    ListTree(node, parts);
  }
  if (const Value* children = Given(description, "children")) {
    for (const Value& child : children->AsMap()) Guarded([&] { BuildChild(node, child, parts); });
  }
}

// A child named like a part of the rig adds to that part, however deep it hangs; another name
// makes a new node. The list is not handed further down, so a grandchild does not match these
// parts.
void NodeBuilder::BuildChild(Node& parent, const Value& description, const std::vector<Node*>& parts) {
  if (description.IsNull()) return;
  const auto part = std::ranges::find(parts, description.key, &Node::Name);
  Build(part != parts.end() ? **part : Node::Create(description.key, &parent), description);
}

void NodeBuilder::BuildRig(Node& node, const Value& description) {
  const Value& name = description["rig"];
  const Rig* rig = Rig::Find(name.AsText());
  if (!rig) name.Fail("missing rig '" + name.text + "'");

  std::vector<Node*> nodes;
  for (const Rig::Part& part : rig->Parts) {
    Node& partNode = Node::Create(part.Name, &node);
    partNode.SetLocalPosition({part.Joint, 0});
    SpriteView& view = partNode.Add<SpriteView>();
    view.Picture = part.Picture;
    view.Order = static_cast<int>(nodes.size());
    // Queued before any entry of the part's own, so SetFields loads the shared fields first and
    // the part's own replace them.
    if (const Value* common = Given(description, "parts")) unset.emplace_back(&view, common);
    nodes.push_back(&partNode);
  }
  // A second pass, since a part may be drawn before its parent and so come earlier in the list.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Rig::Part& part = rig->Parts[i];
    const auto outer = std::ranges::find(rig->Parts, part.Parent, &Rig::Part::Name);
    if (outer == rig->Parts.end()) continue;
    nodes[i]->SetParent(nodes[outer - rig->Parts.begin()], Keep::Local);
    // Joints are measured from the drawing's origin: a part at (3, 5) under one at (2, 1) sits at
    // (1, 4).
    nodes[i]->SetLocalPosition({part.Joint - outer->Joint, 0});
  }
}

void NodeBuilder::AddComponent(Node& node, const Value& description) {
  if (description.IsNull()) return;
  const Component::Factory factory = FindComponentFactory(description.key);
  if (!factory) description.Fail("unknown component '" + description.key + "'");
  // A part of a rig has its view already.
  Component* existing = description.key == "SpriteView" ? node.Get<SpriteView>() : nullptr;
  unset.emplace_back(existing ? existing : &node.Add(factory), &description);
}

void NodeBuilder::SetFields() {
  for (const auto& [component, description] : unset) {
    bool enabled = true;
    std::vector<Field> fields = Fields::Of(*component);
    // Enabled is offered as one more field but lands in a local, and SetEnabled passes it on after
    // the others are loaded.
    fields.push_back({"Enabled", &enabled,
                      [](void* member, const Value& value, Node*) { *static_cast<bool*>(member) = value.AsBool(); }});
    Guarded([&, component = component, description = description] {
      LoadFields(fields, *description, &component->Owner());
    });
    component->SetEnabled(enabled);
  }
}

}  // namespace engine
