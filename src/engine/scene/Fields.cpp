/*
 * Keeps the component factories by name, fills declared fields from content, resolves references
 * to nodes and delivers messages. Listing fields, asking for a message and delivering it all run
 * through the same Declare; the state of the Fields object decides which of them happens.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <map>

#include "engine/core/Errors.h"
#include "engine/resource/Templates.h"

namespace engine {
namespace {

// A local static, because registrations run while other source files initialise their statics, in
// no order to rely on.
std::map<std::string_view, Component::Factory>& Catalogue() {
  static std::map<std::string_view, Component::Factory> catalogue;
  return catalogue;
}

std::function<void(LinkKind, const Value&)> linkChecker;

// Goes down through lists and maps and reports each text in them, but not the map keys.
void CheckLinks(LinkKind kind, const Value& value) {
  if (value.IsText()) linkChecker(kind, value);
  for (const Value& item : value.items) CheckLinks(kind, item);
}

// The shallowest node of that name below `top`.
Node* FindNearestBelow(const Node& top, std::string_view name, const Value& reference) {
  // Goes level by level. With one match at depth 1 and two at depth 2, the one at depth 1 is
  // returned before the others are compared; two at depth 1 fail as ambiguous.
  for (std::vector<Node*> level = top.Children(), next; !level.empty(); level = std::exchange(next, {})) {
    Node* found = nullptr;
    for (Node* node : level) {
      if (node->Name() == name && std::exchange(found, node)) {
        reference.Fail("several nodes below '" + top.Name() + "' are named '" + std::string(name) + "'");
      }
      next.insert(next.end(), node->Children().begin(), node->Children().end());
    }
    if (found) return found;
  }
  return nullptr;
}

// Widens the search upwards: first below the scope, then the scope itself, then the same from its
// parent. A descendant therefore wins over a scope of the same name.
Node* FindNearest(Node* scope, std::string_view name, const Value& reference) {
  for (; scope; scope = scope->Parent()) {
    if (Node* found = FindNearestBelow(*scope, name, reference)) return found;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

}  // namespace

bool RegisterComponent(std::string_view name, Component::Factory factory) {
  // A name that is already taken keeps its first factory, and the result is false. The name is
  // stored as a view, so its characters must outlive the catalogue.
  return Catalogue().emplace(name, factory).second;
}

Component::Factory FindComponentFactory(std::string_view name) {
  const auto found = Catalogue().find(name);
  return found == Catalogue().end() ? nullptr : found->second;
}

bool Fields::Deliver(Component& receiver, std::string_view message, std::string_view argument) {
  // `found` stays null, so Declare passes over the fields and only its On entries act.
  Fields fields;
  fields.message = message;
  fields.argument = argument;
  fields.deliver = true;
  receiver.Declare(fields);
  return fields.received;
}

bool Fields::Receives(Component& receiver, std::string_view message) {
  Fields fields;
  fields.message = message;
  receiver.Declare(fields);
  return fields.received;
}

void LoadFields(const std::vector<Field>& fields, const Value& map, Node* scope) {
  for (const Value& item : map.AsMap()) {
    // The guard is set for each entry, so one that fails does not keep the next from loading.
    Guarded([&] {
      bool known = false;
      // One name may set several members.
      for (const Field& field : fields) {
        if (field.name != item.key) continue;
        known = true;
        field.load(field.member, item, scope);
        if (linkChecker && field.link != LinkKind::None) CheckLinks(field.link, item);
      }
      if (!known) item.Fail("unknown field '" + item.key + "' in '" + map.key + "'");
    });
  }
}

void SetLinkChecker(std::function<void(LinkKind, const Value&)> checker) { linkChecker = std::move(checker); }

// In "../Panel/Icon" the first step moves to the parent, then Panel is sought below it and Icon
// below Panel. In "Panel/Icon" the first step may also search upwards, since only a name at the
// very start goes through FindNearest. After a leading slash, the whole rest names a template.
Node& detail::ResolveReference(const Value& value, Node* scope) {
  const std::string_view path = value.AsText();
  Node* node = scope;
  if (path.starts_with('/')) {
    node = Templates::Find(path.substr(1));
  } else {
    for (std::size_t start = 0, end = 0; node && end < path.size(); start = end + 1) {
      end = std::min(path.find('/', start), path.size());
      const std::string_view step = path.substr(start, end - start);
      if (step == "..") {
        node = node->Parent();
      } else if (step != ".") {
        node = start == 0 ? FindNearest(node, step, value) : FindNearestBelow(*node, step, value);
      }
    }
  }
  if (!node) value.Fail("dangling reference '" + value.text + "'");
  return *node;
}

}  // namespace engine
