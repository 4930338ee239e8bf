#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/resource/TemplateRef.h"
#include "engine/scene/Component.h"

namespace skarn {

// The bosses' templates.
class BossElements : public Component {
 public:
  struct BossSet {
    int SubId = 0;
    TemplateRef MapPrefab;

    void Declare(Fields& fields);
  };

  // Adds the first template of each id, in ascending order.
  void InitializeElement(OrderedMap<int, TemplateRef>& bossDic) const;

  void Declare(Fields& fields) override;

 private:
  std::vector<BossSet> bossSets;
};

}  // namespace skarn
