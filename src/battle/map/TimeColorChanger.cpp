/*
 * Turns the authored colour sets into a table by time of day. Each stage change advances the time,
 * tints the ambient light and the beasts, then tells subscribers. Initiailize has to fill the
 * table before a colour is asked for.
 */
#include "battle/map/TimeColorChanger.h"

#include "battle/GameHost.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(TimeColorChanger);

void TimeColorChanger::TimeColorSet::Declare(Fields& fields) {
  FIELDS(Time, AmbientColor, BeastAddColor, WreckAddColor);
}

void TimeColorChanger::Declare(Fields& fields) { FIELDS(ColorSet); }

void TimeColorChanger::Initiailize() {
  CurrDayTime = eDayTime::NoonTime;
  for (const TimeColorSet& set : ColorSet) {
    TimeColorDic.Set(set.Time, {set.AmbientColor, set.BeastAddColor, set.WreckAddColor});
  }
}

void TimeColorChanger::PrepareTimeColor() {
  Ambient::Light = GetCurrentPawnAddColor(kAmbient);
  GameHost::SetAllBeastsAddColor(GetCurrentPawnAddColor(kBeast));
}

void TimeColorChanger::ListenToStageChangeEvent() {
  // Wraps round: from Dusk, (2 + 1) % 3 = 0 is DayBreak.
  CurrDayTime = static_cast<eDayTime>((static_cast<std::size_t>(CurrDayTime) + 1) % ColorSet.size());
  PrepareTimeColor();
  // Said last, so listeners that read Ambient::Light find the new tint.
  onChangeTimeMIC.Say(CurrDayTime);
}

Rgba TimeColorChanger::GetCurrentPawnAddColor(int pawnType) const { return TimeColorDic[CurrDayTime].at(pawnType); }

}  // namespace skarn
