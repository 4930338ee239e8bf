#include "engine/resource/Templates.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/resource/Archive.h"
#include "engine/resource/NodeBuilder.h"
#include "engine/resource/TemplateRef.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using NodesByName = std::map<std::string, Ref<Node>, std::less<>>;

Archive archive("templates.bin");
NodesByName built, loadedScenes;
// Each new particle effect takes the next seed of one stream, so the look of the world's effects depends on how many
// effects the templates built before them hold. A deferred template passes its seeds (and those of the templates it
// names) when it is deferred, and is built later from the place in the stream that it kept.
std::map<std::string, RandomStream, std::less<>> deferred;
std::string activeScene;
Signal<const std::string&, const std::string&> onActiveChanged;

Node* Lookup(const NodesByName& nodes, std::string_view name) {
  const auto found = nodes.find(name);
  return found == nodes.end() ? nullptr : found->second.Get();
}

Node* BuildOnShelf(std::string_view name, NodesByName& registry) {
  const std::optional<Value> description = archive.Find(name);
  if (!description) return nullptr;
  Node& node = Node::Create(std::string(name.substr(name.rfind('/') + 1)), &World::Shelf());
  registry[std::string(name)] = &node;
  NodeBuilder builder;
  builder.Build(node, *description);
  builder.SetFields();
  return &node;
}

Node* BuildTemplate(std::string_view name) {
  const auto kept = deferred.find(name);
  if (kept == deferred.end()) return BuildOnShelf(name, built);
  // Its seeds were passed already: it takes them from where the stream stood then.
  RandomStream later = std::exchange(ParticleEffect::Seeds(), kept->second);
  deferred.erase(kept);
  Node* node = BuildOnShelf(name, built);
  ParticleEffect::Seeds() = later;
  return node;
}

Routine LoadScene(std::string name, std::function<void(Node&)> onLoaded) {
  co_await NextFrame();
  Node& root = Scenes::LoadNow(name);
  if (onLoaded) onLoaded(root);
}

Routine UnloadScene(std::string name, Action onUnloaded) {
  if (Node* root = Scenes::Root(name)) root->Destroy();
  co_await NextFrame();
  while (Scenes::Root(name)) co_await NextFrame();
  if (onUnloaded) onUnloaded();
}

}  // namespace

Node* Templates::Find(std::string_view name) {
  Node* node = Lookup(built, name);
  return node ? node : BuildTemplate(name);
}

Node& Templates::Get(std::string_view name) {
  Node* node = Find(name);
  if (!node) Fail("missing template '" + std::string(name) + "'");
  return *node;
}

bool Templates::Defer(std::string_view name) {
  const std::string* packed = archive.Packed(name);
  if (!packed) return false;
  if (Lookup(built, name) || deferred.contains(name)) return true;
  deferred.emplace(name, ParticleEffect::Seeds());
  // Building it makes its own components first, then resolves what its fields name, in the order written.
  std::vector<std::string_view> named;
  Value::Scan(*packed, [&named](Value::Kind kind, std::string_view key, std::string_view text) {
    if (kind == Value::Kind::Map && key == "ParticleEffect") ParticleEffect::Seeds().Next();
    if (kind == Value::Kind::Text && text.starts_with('/')) named.push_back(text.substr(1));
  });
  for (std::string_view other : named) Defer(other);
  return true;
}

std::vector<std::string> Templates::Names() { return archive.Names(); }

void Templates::Reset() {
  archive.Close();
  built.clear();
  deferred.clear();
}

void TemplateRef::Load(const Value& value) {
  followed = nullptr;
  if (value.IsNull()) return name.clear();
  const std::string& path = value.AsText();
  if (!path.starts_with('/')) value.Fail("expected a template, such as '/Name', not '" + path + "'");
  if (!Templates::Defer(std::string_view(path).substr(1))) value.Fail("dangling reference '" + path + "'");
  name = path.substr(1);
}

Node* TemplateRef::Get() const {
  if (name.empty()) return nullptr;
  if (!followed) followed = &Templates::Get(name);
  return followed.Get();
}

Node& TemplateRef::operator*() const {
  Node* node = Get();
  if (!node) FailOnEmptyRef();
  return *node;
}

Node& Scenes::LoadNow(std::string_view name) {
  Node* root = BuildOnShelf(name, loadedScenes);
  if (!root) Fail("missing scene '" + std::string(name) + "'");
  root->SetParent(nullptr, Keep::Local);
  return *root;
}

void Scenes::Load(std::string name, std::function<void(Node&)> onLoaded) {
  StartFreeRoutine(LoadScene(std::move(name), std::move(onLoaded)));
}

void Scenes::Unload(std::string name, Action onUnloaded) {
  StartFreeRoutine(UnloadScene(std::move(name), std::move(onUnloaded)));
}

Node* Scenes::Root(std::string_view name) { return Lookup(loadedScenes, name); }

void Scenes::SetActive(std::string name) {
  const std::string previous = std::exchange(activeScene, name);
  StartFreeRoutine(AfterReal(0, [previous, name] { onActiveChanged(previous, name); }));
}

Signal<const std::string&, const std::string&>& Scenes::OnActiveChanged() { return onActiveChanged; }

void Scenes::Reset() {
  loadedScenes.clear();
  activeScene.clear();
  onActiveChanged.Clear();
}

}  // namespace engine
