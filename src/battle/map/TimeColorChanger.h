/*
 * Declares a component that holds the current time of day with its authored colours, and
 * broadcasts each step to subscribers.
 */
#pragma once

#include <array>
#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace skarn {

// Steps the time of day with every stage, and tints the scene to match.
class TimeColorChanger : public Component {
 public:
  enum class eDayTime { DayBreak, NoonTime, Dusk };

  static constexpr int kAmbient = 0, kBeast = 1, kWreck = 2;  // the pawn types

  struct TimeColorSet {
    eDayTime Time = eDayTime::NoonTime;
    Rgba AmbientColor, BeastAddColor = Rgba::Clear(), WreckAddColor = Rgba::Clear();

    void Declare(Fields& fields);
  };

  void Initiailize();
  void PrepareTimeColor();
  void ListenToStageChangeEvent();

  Rgba GetCurrentPawnAddColor(int pawnType) const;
  const Broadcaster<eDayTime>& OnChangeTimeBroadcaster() const { return onChangeTimeMIC.Broadcaster(); }

  void Declare(Fields& fields) override;

  // The step to the next time wraps at this array's size, so it needs one set for each eDayTime
  // value.
  std::array<TimeColorSet, 3> ColorSet;
  eDayTime CurrDayTime = eDayTime::NoonTime;

 private:
  // Each array is in the order of the pawn types, which GetCurrentPawnAddColor uses as indexes.
  OrderedMap<eDayTime, std::array<Rgba, 3>> TimeColorDic;
  Broadcaster<eDayTime>::MIC onChangeTimeMIC;
};

}  // namespace skarn
