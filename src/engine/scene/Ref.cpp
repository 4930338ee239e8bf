#include "engine/scene/Ref.h"

#include <deque>

#include "engine/core/Errors.h"

namespace engine {
namespace {

Lifeline* firstFree = nullptr;

Lifeline* TakeLifeline() {
  // Never freed: a handle may be read at any time, even while the program's statics are being destroyed.
  static auto* const all = new std::deque<Lifeline>();
  return firstFree ? std::exchange(firstFree, firstFree->nextFree) : &all->emplace_back();
}

}  // namespace

Entity::Entity() : lifeline(TakeLifeline()) {}

Entity::~Entity() {
  ++lifeline->generation;
  lifeline->nextFree = std::exchange(firstFree, lifeline);
}

void FailOnEmptyRef() { Fail("use of an empty or destroyed reference"); }

}  // namespace engine
