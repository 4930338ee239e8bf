#pragma once

#include <vector>

#include "actors/spawning/SpawnTemplate.h"

namespace skarn {

// The registry of layouts. Content writes the three lists, none of them empty.
class SpawnTemplateElements : public Component {
 public:
  using TemplateList = std::vector<Ref<SpawnTemplate>>;

  void InitializeElement();
  // A random layout for each zone, from the first. Until flying troops appear, the last wreck has nobody behind it.
  TemplateList FindTemplateByWreckCount(eSpawnArea where, int wreckCount) const;

  const TemplateList& TroopLargeZoneTemplates() const { return troopLargeZoneTemplates; }
  const TemplateList& TroopSmallZoneTemplates() const { return troopSmallZoneTemplates; }
  const TemplateList& ProbZoneTemplates() const { return probZoneTemplates; }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

 private:
  TemplateList troopLargeZoneTemplates, troopSmallZoneTemplates, probZoneTemplates;
};

}  // namespace skarn
