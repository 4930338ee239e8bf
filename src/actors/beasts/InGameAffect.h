#pragma once

#include "app/Prelude.h"

namespace skarn {

class Beast;

// The switch that makes every beast invincible.
class InGameAffect {
 public:
  enum class EAffectCode { NONE, INVINCIBILITY };

  static InGameAffect& Instance();
  static void Reset();  // for a new world

  void Invincibility();
  void Invincibility(Beast& beast);  // only shows its shield
  void Invalidation();
  void ApplyAffect(Beast& beast);  // to one that has just entered
  bool IsInvincibility() const { return m_eAffectCode == EAffectCode::INVINCIBILITY; }

 private:
  void setAffect(EAffectCode code);

  EAffectCode m_eAffectCode = EAffectCode::NONE;
};

}  // namespace skarn
