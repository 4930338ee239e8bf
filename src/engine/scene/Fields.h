#pragma once

// A component declares its fields once; that serves loading, cloning and the bake's checks. In its .cpp:
//
//   REGISTER_COMPONENT(CurtainFX);
//
//   void CurtainFX::Declare(Fields& fields) {
//     FIELDS(curtain, TargetColor, speed);
//     fields.Link(LinkKind::Sound, "OpenSound", OpenSound);
//     fields.On("OnOpened", [this] { OnOpened(); });
//   }
//
// A field is a bool, number, string, Vec2, Vec3, Rgba, enum class (by member name), Ref to a node or component,
// a type with `void Load(const Value&)` (Sprite, Curve...), a struct with its own Declare, or a vector, array or
// OrderedMap of these.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/resource/Value.h"
#include "engine/scene/Node.h"

// The names are split as the code compiles, and cost nothing when the fields are not being listed.
#define FIELDS(...)                                                                             \
  do {                                                                                          \
    static constexpr auto kFieldNames =                                                         \
        ::engine::detail::SplitNames<::engine::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    fields.AddAll(kFieldNames, __VA_ARGS__);                                                    \
  } while (false)

// Lets content name the component. One that only code adds needs no registration.
#define REGISTER_COMPONENT(Type)                           \
  [[maybe_unused]] static const bool k##Type##Registered = \
      ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)

namespace engine {

template <class Key, class T>
class OrderedMap;
class Cloner;

namespace detail {

constexpr std::size_t CountNames(std::string_view names) {
  std::size_t count = 1;
  for (const char c : names) count += c == ',';
  return count;
}

template <std::size_t count>
consteval std::array<std::string_view, count> SplitNames(std::string_view names) {
  std::array<std::string_view, count> split;
  for (std::string_view& name : split) {
    name = names.substr(0, names.find(','));
    const std::size_t next = names.find_first_not_of(", ", name.size());
    names.remove_prefix(next == std::string_view::npos ? names.size() : next);
  }
  return split;
}

}  // namespace detail

bool RegisterComponent(std::string_view name, Component::Factory factory);
Component::Factory FindComponentFactory(std::string_view name);

// What a plain field names, so that the bake can check that it exists.
enum class LinkKind { None, Sound, Text };

struct Field {
  std::string_view name;
  void* member;
  void (*load)(void* member, const Value& value, Node* scope);
  void (*copy)(void* to, const void* from, const Cloner& cloner);
  LinkKind link;
};

class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& member) {
    Link(LinkKind::None, name, member);
  }
  template <class T>
  void Link(LinkKind kind, std::string_view name, T& member);

  template <class... T>
  void AddAll(const std::array<std::string_view, sizeof...(T)>& names, T&... members) {
    if (!found) return;
    std::size_t next = 0;
    ((*this)(names[next++], members), ...);
  }

  // Receives a message sent by name. The handler takes nothing or a std::string_view.
  template <class Handler>
  void On(std::string_view name, Handler handler) {
    if (found || name != message) return;
    received = true;
    if (!deliver) return;
    if constexpr (std::is_invocable_v<Handler>) {
      handler();
    } else {
      handler(argument);
    }
  }

  template <class T>
  static std::vector<Field> Of(T& holder) {
    std::vector<Field> list;
    Fields fields;
    fields.found = &list;
    holder.Declare(fields);
    return list;
  }
  static bool Deliver(Component& receiver, std::string_view message, std::string_view argument);
  static bool Receives(Component& receiver, std::string_view message);

 private:
  std::vector<Field>* found = nullptr;
  std::string_view message, argument;
  bool deliver = false, received = false;
};

// Sets each field that the map names; reports what it cannot set and goes on. References resolve from `scope`.
void LoadFields(const std::vector<Field>& fields, const Value& map, Node* scope);
void CopyFields(const std::vector<Field>& to, const std::vector<Field>& from, const Cloner& cloner);
// The bake installs this to hear of every linked value.
void SetLinkChecker(std::function<void(LinkKind, const Value&)> checker);

namespace detail {

Node& ResolveReference(const Value& value, Node* scope);
Entity* Counterpart(Entity* original, const Cloner& cloner);

template <class T>
concept Declares = requires(T& holder, Fields& fields) {
  holder.Declare(fields);
};

template <class T>
struct Codec {
  static void Load(T& member, const Value& value, [[maybe_unused]] Node* scope) {
    if constexpr (requires { member.Load(value); }) {
      member.Load(value);
    } else if constexpr (Declares<T>) {
      LoadFields(Fields::Of(member), value, scope);
    } else if constexpr (std::is_enum_v<T>) {
      const auto parsed = ParseEnum<T>(value.AsText());
      if (!parsed) value.Fail("unknown choice '" + value.text + "'");
      member = *parsed;
    } else if constexpr (std::is_same_v<T, bool>) {
      member = value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      member = static_cast<T>(value.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      member = static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, Vec2>) {
      member = value.AsVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
      member = value.AsVec3();
    } else if constexpr (std::is_same_v<T, Rgba>) {
      member = value.AsColor();
    } else {
      member = value.AsText();
    }
  }
  static void Copy(T& to, const T& from, [[maybe_unused]] const Cloner& cloner) {
    if constexpr (Declares<T>) {
      CopyFields(Fields::Of(to), Fields::Of(const_cast<T&>(from)), cloner);
    } else {
      to = from;
    }
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Load(Ref<T>& member, const Value& value, Node* scope) {
    if (value.IsNull()) {
      member = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
      member = &ResolveReference(value, scope);
    } else {
      member = ResolveReference(value, scope).template Get<T>();
      if (!member) value.Fail("'" + value.text + "' lacks the component that this field refers to");
    }
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
    to = static_cast<T*>(Counterpart(from.Get(), cloner));
  }
};

template <class Sequence>
struct SequenceCodec {
  using Item = Codec<typename Sequence::value_type>;

  static void Load(Sequence& member, const Value& value, Node* scope) {
    const std::vector<Value>& items = value.AsList();
    if constexpr (requires { member.resize(0); }) member.resize(items.size());
    if (member.size() != items.size()) value.Fail("expected " + std::to_string(member.size()) + " items");
    for (std::size_t i = 0; i < items.size(); ++i) Item::Load(member[i], items[i], scope);
  }
  static void Copy(Sequence& to, const Sequence& from, const Cloner& cloner) {
    if constexpr (requires { to.resize(0); }) to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) Item::Copy(to[i], from[i], cloner);
  }
};
template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T, std::size_t count>
struct Codec<std::array<T, count>> : SequenceCodec<std::array<T, count>> {};

template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static void Load(OrderedMap<Key, T>& member, const Value& value, Node* scope) {
    member.Clear();
    for (const Value& item : value.AsMap()) {
      Key key{};
      Codec<Key>::Load(key, item.KeyAsValue(), scope);
      Codec<T>::Load(member.Add(key, T{}), item, scope);
    }
  }
  static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, const Cloner& cloner) {
    to.Clear();
    for (const auto& [key, item] : from) Codec<T>::Copy(to.Add(key, T{}), item, cloner);
  }
};

}  // namespace detail

template <class T>
void Fields::Link(LinkKind kind, std::string_view name, T& member) {
  if (!found) return;
  using Codec = detail::Codec<T>;
  found->push_back({name, &member,
                    [](void* to, const Value& value, Node* scope) { Codec::Load(*static_cast<T*>(to), value, scope); },
                    [](void* to, const void* from, const Cloner& cloner) {
                      Codec::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
                    },
                    kind});
}

}  // namespace engine
