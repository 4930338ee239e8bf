/*
 * Picks a random sky, cloud and weather when the map starts and again at each change of the time
 * of day, then shows the chosen ones and hides the rest. Shown particles are tinted towards the
 * ambient light. OnStart first records every emitter's authored colours, and each tint starts from
 * those, so repeated changes do not pile up. The sun flares follow the time of day and involve no
 * chance.
 */
#include "battle/map/WeatherMixer.h"

#include <algorithm>
#include <array>

#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(WeatherMixer);

namespace {

// The first choice comes up a little more than half the time; the others share the rest evenly.
int RollFavoringFirst(int count) { return std::max(0, Random::Range(-count, count)); }

}  // namespace

void WeatherMixer::WeatherInfo::Declare(Fields& fields) { FIELDS(FX, DaybreakBreed, NoonTimeBreed, DuskBreed); }

float WeatherMixer::WeatherInfo::BreedAt(eDayTime time) const {
  return time == eDayTime::DayBreak ? DaybreakBreed : time == eDayTime::NoonTime ? NoonTimeBreed : DuskBreed;
}

void WeatherMixer::FlareInfo::Declare(Fields& fields) { FIELDS(Condition, ActiveTime, Sun); }

void WeatherMixer::Declare(Fields& fields) {
  FIELDS(SkyA, SkyB, SkyC, CloudyFoulA, CloudyFoulB, CloudyC, CloudyD, CloudAmbientColorBreed, SunInfo);
  FIELDS(WeatherFoulA, WeatherFoulB, WeatherC, WeatherD, WeatherE, WeatherF);
}

void WeatherMixer::OnStart() {
  for (ParticleEffect* emitter : Owner().GetAllInChildren<ParticleEffect>(Search::All)) {
    ColorDic.push_back({emitter, emitter->StartColorMin, emitter->StartColorMax});
  }
  if (!GameHost::Bind()) return;  // a map shown on its own keeps its authored sky
  const auto refresh = [this](eDayTime time) {
    SetRefreshEnvironment(time);
    SetFlareState(time);
  };
  const TimeColorChanger& clock = *GameHost::Battle().TimeColorChanger;
  canceler.Add(clock.OnChangeTimeBroadcaster().Subscribe(refresh));
  // The broadcast speaks only when the time changes, so the current time is applied by hand at the
  // start.
  refresh(clock.CurrDayTime);
}

void WeatherMixer::SetRefreshEnvironment(eDayTime stageTime) {
  // Each is in the order of its enumeration; no cloud and clear weather have no effect.
  const std::array<SpriteView*, 3> skyDic{SkyA, SkyB, SkyC};
  const std::array<ParticleEffect*, 5> cloudDic{nullptr, CloudyFoulA, CloudyFoulB, CloudyC, CloudyD};
  const std::array<WeatherInfo, 7> weatherDic{WeatherInfo{}, WeatherFoulA, WeatherFoulB, WeatherC,
                                              WeatherD,      WeatherE,     WeatherF};

  // SkyC may be left out; the roll then covers two skies, so the empty slot cannot be chosen and
  // leave the map without one.
  StateSky = static_cast<Sky>(RollFavoringFirst(SkyC ? 3 : 2));
  // With seven choices the roll is one of 14 numbers, -7 to 6. The eight from -7 to 0 give clear
  // weather, and each other weather has one.
  StateWeather = static_cast<Weather>(RollFavoringFirst(static_cast<int>(weatherDic.size())));
  // Foul weather brings its own cloud. With any other, the five cloud choices are equally likely,
  // no cloud and the foul ones included.
  StateCloud = StateWeather == Weather::FoulA ? Cloud::FoulA
               : StateWeather == Weather::FoulB
                   ? Cloud::FoulB
                   : static_cast<Cloud>(Random::Range(0, static_cast<int>(cloudDic.size())));

  for (std::size_t i = 0; i < skyDic.size(); ++i) {
    if (skyDic[i]) skyDic[i]->Owner().SetActive(static_cast<Sky>(i) == StateSky);
  }
  for (std::size_t i = 0; i < cloudDic.size(); ++i) {
    present(cloudDic[i], static_cast<Cloud>(i) == StateCloud, CloudAmbientColorBreed);
  }
  for (std::size_t i = 0; i < weatherDic.size(); ++i) {
    present(weatherDic[i].FX, static_cast<Weather>(i) == StateWeather, weatherDic[i].BreedAt(stageTime));
  }
}

void WeatherMixer::present(ParticleEffect* effect, bool isShown, float breed) {
  if (!effect) return;
  effect->Owner().SetActive(isShown);
  if (!isShown) {
    effect->Stop();
    return effect->Clear();
  }
  // The light has no opacity to lend: a faint mist stays faint.
  const auto lit = [breed](Rgba color) { return Lerp(color, Ambient::Light.WithAlpha(color.a), breed); };
  // A breed of 0 keeps the authored colour and 1 takes the light's: at 0.25, a red of 0.8 under a
  // light of 0.4 becomes 0.7. The list holds the whole map's emitters, so those outside this
  // effect's node are passed over.
  for (const ParticleColor& authored : ColorDic) {
    if (!authored.Emitter->Owner().IsUnder(effect->Owner())) continue;
    authored.Emitter->StartColorMin = lit(authored.Min);
    authored.Emitter->StartColorMax = lit(authored.Max);
  }
  // Played after the tint, so that its first particles already have the new colours.
  effect->Play();
}

void WeatherMixer::SetFlareState(eDayTime stageTime) {
  for (const FlareInfo& flare : SunInfo) {
    // An AlwaysOn sun ignores its ActiveTime.
    flare.Sun->SetActive(flare.Condition == FlareState::AlwaysOn || flare.ActiveTime == stageTime);
  }
}

}  // namespace skarn
