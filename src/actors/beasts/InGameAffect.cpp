/*
 * Holds one shared invincibility switch, passes each change to the beasts already generated, and
 * lets ApplyAffect bring a later one into line.
 */
#include "actors/beasts/InGameAffect.h"

#include "actors/beasts/Beast.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"

namespace skarn {

InGameAffect& InGameAffect::Instance() {
  static InGameAffect m_Instance;
  return m_Instance;
}

// Overwrites the shared object in place. Beasts are not told.
void InGameAffect::Reset() { Instance() = {}; }

void InGameAffect::Invincibility() { setAffect(EAffectCode::INVINCIBILITY); }

void InGameAffect::Invincibility(Beast& beast) { beast.Invincibility(true); }

void InGameAffect::Invalidation() { setAffect(EAffectCode::NONE); }

void InGameAffect::ApplyAffect(Beast& beast) {
  if (IsInvincibility()) Invincibility(beast);
}

void InGameAffect::setAffect(EAffectCode code) {
  // Must be set before the loop, which reads it through IsInvincibility.
  m_eAffectCode = code;
  for (const Ref<Beast>& beast : GameHost::BattleBeastGenerator().GenerateBeasts()) {
    beast->Invincibility(IsInvincibility());
  }
}

}  // namespace skarn
