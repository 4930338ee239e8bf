/*
 * Keeps one state for each ePawnState number, and fails on a number added twice or asked for
 * before it was added, so a pawn's states must be added before it enters them.
 */
#include "actors/pawn/FSMState.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"

namespace skarn {

void FSMStateList::Add(ePawnState eState, std::unique_ptr<FSMState> kState) {
  auto& slot = m_dicStateList.at(static_cast<std::size_t>(eState));
  if (slot) Fail("the pawn already has the state " + std::string(EnumName(eState)));
  slot = std::move(kState);
}

FSMState& FSMStateList::operator[](ePawnState eState) const {
  const auto& slot = m_dicStateList.at(static_cast<std::size_t>(eState));
  if (!slot) Fail("the pawn has no state " + std::string(EnumName(eState)));
  return *slot;
}

}  // namespace skarn
