#pragma once

#include <array>
#include <memory>

#include "actors/pawn/PawnState.h"

namespace skarn {

// One state of a pawn: made once, and reused on every entry. Any of the three may switch the pawn's state.
class FSMState {
 public:
  virtual ~FSMState() = default;

  virtual void Enter() {}
  virtual void Doing() {}  // every frame
  virtual void Exit() {}
};

// A state that knows its pawn by its real type. The pawn owns the state, so the reference cannot dangle.
template <class Actor>
class StateOf : public FSMState {
 public:
  explicit StateOf(Actor& owner) : owner(owner) {}

 protected:
  Actor& owner;
};

class FSMStateList {
 public:
  void Add(ePawnState eState, std::unique_ptr<FSMState> kState);  // fails when the number is taken
  // `StateList.Add<WreckStateBattle_Idle>(ePawnState::Battle_Idle, *this)`
  template <class State, class... Args>
  void Add(ePawnState eState, Args&&... args) {
    Add(eState, std::make_unique<State>(std::forward<Args>(args)...));
  }
  FSMState& operator[](ePawnState eState) const;  // fails when it was never added

 private:
  std::array<std::unique_ptr<FSMState>, static_cast<int>(ePawnState::Lobby_Paused) + 1> m_dicStateList;
};

}  // namespace skarn
