/*
 * Makes nodes, either empty or by cloning, and places them in the parent's local space.
 * InstantiateBeast looks up the battle prefab by id and goes through Instantiate, while MakeBro
 * clones directly under the original's own parent.
 */
#include "app/pools/GameObjectCreator.h"

#include <cxxabi.h>
#include <cstdlib>

#include "data/GameData.h"

namespace skarn {

Node& GameObjectCreator::MakeEmptyGameObject(std::string name, Node* parent, Vec3 pos) {
  Node& node = Node::Create(std::move(name), parent);
  node.SetLocalPosition(pos);
  return node;
}

Node& GameObjectCreator::Instantiate(const Node& original, Vec3 localPos, Node* parent, const std::string& name) {
  const bool isWidget = parent && parent->HasBox();
  Node& copy = original.Clone(isWidget ? parent : nullptr);
  if (!name.empty()) copy.SetName(name);
  // The clone starts without a parent and is attached with its world transform kept, so the
  // parent's scale does not resize it. The local position has to be set after this, or attaching
  // would recompute it.
  if (parent && !isWidget) copy.SetParent(parent, Keep::World);
  copy.SetLocalPosition(localPos);
  return copy;
}

Node& GameObjectCreator::InstantiateBeast(int beastID, Vec3 localPos, Node* parent, const std::string& name) {
  return Instantiate(*GameData::Instance().BeastDic[beastID].BattlePrefab(), localPos, parent, name);
}

Node& GameObjectCreator::MakeBro(const Node& older, float size) {
  Node& copy = older.Clone(older.Parent());
  copy.SetLocalPosition({});
  copy.SetLocalScale(size);
  return copy;
}

std::string SceneObjectExtensions::nameOf(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence the free. It is null when demangling fails,
  // and the raw type name is used then.
  const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
  const std::string name = spelled ? spelled.get() : type.name();
  // "skarn::WorldPage" gives "WorldPage". Without a colon, npos + 1 wraps to 0 and the whole name
  // stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace skarn
