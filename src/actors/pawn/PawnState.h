/*
 * Numbers the states of a pawn; FSMStateList sizes its array by Lobby_Paused, so that one must
 * stay last.
 */
#pragma once

#include "app/Prelude.h"

namespace skarn {

enum class ePawnState {
  Battle_Spawn,
  Battle_Idle,
  Battle_Move,
  Battle_Skill,
  Battle_AfterSkill,
  Battle_Attack,
  Battle_AfterAttack,
  Battle_ForceIdle,
  Battle_Escape,
  Battle_Destroying,
  Battle_Death,
  Lobby_OutFence,
  Lobby_Idle,
  Lobby_Spawn,
  Lobby_Stroll,
  Lobby_Picked,
  Lobby_Paused
};

}  // namespace skarn
