#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// What outlives an entity to tell its handles that it is gone.
struct Lifeline {
  std::uint64_t generation = 0;
  Lifeline* nextFree = nullptr;
};

// The base of all that a Ref can observe: nodes, components and any plain class that wants weak handles.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 private:
  template <class>
  friend class Ref;
  Lifeline* lifeline;
};

[[noreturn]] void FailOnEmptyRef();

// A weak handle: it reads as null once its entity is destroyed, and `->` then fails instead of crashing.
// Keep a Ref, never a raw pointer, beyond the current frame. A header needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    lifeline = static_cast<const Entity*>(target)->lifeline;
    generation = lifeline->generation;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return target && lifeline->generation == generation ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* live = Get();
    if (!live) FailOnEmptyRef();
    return *live;
  }

 private:
  T* target = nullptr;
  const Lifeline* lifeline = nullptr;
  std::uint64_t generation = 0;
};

// Wraps a callback so that it does nothing once `entity` is gone: `WhileAlive(this, [this] { ... })`.
template <class Callback>
auto WhileAlive(Entity* entity, Callback callback) {
  return [alive = Ref<Entity>(entity), callback](auto&&... args) {
    if (alive) callback(args...);
  };
}

}  // namespace engine
