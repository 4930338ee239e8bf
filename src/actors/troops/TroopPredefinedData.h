#pragma once

#include <vector>

#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace skarn {

// Describes a kind of troop, on its template's root. The start-up copies it into a TroopDB.
class TroopPredefinedData : public Component {
 public:
  std::vector<eMapType> CoverageRegion;
  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  eTroopFire FireType = eTroopFire::Normal;
  int OntTimeShootCount = 1;  // shots a volley, at least 1

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

}  // namespace skarn
