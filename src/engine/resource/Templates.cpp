#include "engine/resource/Templates.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/resource/Archive.h"
#include "engine/resource/NodeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using NodesByName = std::map<std::string, Ref<Node>, std::less<>>;

Archive archive("templates.bin");
NodesByName built, loadedScenes;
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
  return node ? node : BuildOnShelf(name, built);
}

Node& Templates::Get(std::string_view name) {
  Node* node = Find(name);
  if (!node) Fail("missing template '" + std::string(name) + "'");
  return *node;
}

std::vector<std::string> Templates::Names() { return archive.Names(); }

void Templates::Reset() {
  archive.Close();
  built.clear();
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
