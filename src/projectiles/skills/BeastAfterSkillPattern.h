#pragma once

#include <memory>

#include "app/Prelude.h"

namespace skarn {

class Beast;

enum class eAfterSkillType { None, RushAttack };

// What a beast does in its after-skill state.
class BeastAfterSkillPattern {
 public:
  virtual ~BeastAfterSkillPattern() = default;

  void CacheValues(Beast& kBeast) { m_kOwnerBeast = &kBeast; }

  virtual void EnterAction() {}
  virtual void DoingAction() {}
  virtual void ExitAction() {}

 protected:
  Beast* m_kOwnerBeast = nullptr;
};

// The behaviour of that type, with the beast cached in it.
std::unique_ptr<BeastAfterSkillPattern> CreateAfterSkillFSMState(Beast& beast, eAfterSkillType type);

}  // namespace skarn
