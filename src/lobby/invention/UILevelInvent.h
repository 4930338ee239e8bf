#pragma once

#include <optional>
#include <vector>

#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UILevelInventItem;
class UIStringController;

// The invention panel's widgets.
class UILevelInventBind : public Component {
 public:
  Ref<Slider> InventProgress, InventCostGauge;
  Ref<UIStringController> InventPercentText;
  Ref<Label> InventCost;
  Ref<Button> InventButton;
  Ref<Node> InventAllCompleteMask, NoInventMask;
  Ref<UILevelInventItem> LevelInventItem;  // the row that is copied
  Ref<Node> ScrollContentRect;

  void Declare(Fields& fields) override;
};

// The panel on which candy buys a level of a random invention.
class UILevelInvent {
 public:
  OrderedMap<eInvent, Ref<UILevelInventItem>> ItemDic;

  const Broadcaster<>& OnClickInventBroadcaster() const { return onClickInventMic.Broadcaster(); }  // after a pick

  void Initialize();
  void ReloadInfo();
  // A weighted draw among the inventions that are not listed.
  static std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>& exceptList);

 private:
  void Pick();
  void SortRows();
  static void ReloadButton();
  static void ReloadProgress();

  Broadcaster<>::MIC onClickInventMic;
};

}  // namespace skarn
