#pragma once

#include <vector>

#include "battle/map/TimeColorChanger.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteView.h"

namespace skarn {

// Rolls a map's sky, clouds and weather for each time of day.
class WeatherMixer : public Component {
 public:
  using eDayTime = TimeColorChanger::eDayTime;
  enum class Sky { A, B, C };
  enum class Cloud { NoCloud, FoulA, FoulB, C, D };
  enum class Weather { Clear, FoulA, FoulB, C, D, E, F };
  enum class FlareState { DependStageTime, AlwaysOn };

  // A breed, 0 to 1, is how far an effect's colours are pulled toward the ambient light.
  struct WeatherInfo {
    Ref<ParticleEffect> FX;
    float DaybreakBreed = 0, NoonTimeBreed = 0, DuskBreed = 0;

    float BreedAt(eDayTime time) const;
    void Declare(Fields& fields);
  };
  struct FlareInfo {
    FlareState Condition = FlareState::DependStageTime;
    eDayTime ActiveTime = eDayTime::NoonTime;
    Ref<Node> Sun;

    void Declare(Fields& fields);
  };

  void SetRefreshEnvironment(eDayTime stageTime);
  void SetFlareState(eDayTime stageTime);

  void Declare(Fields& fields) override;

  Ref<SpriteView> SkyA, SkyB, SkyC;  // the last may be absent
  Ref<ParticleEffect> CloudyFoulA, CloudyFoulB, CloudyC, CloudyD;
  WeatherInfo WeatherFoulA, WeatherFoulB, WeatherC, WeatherD, WeatherE, WeatherF;
  std::vector<FlareInfo> SunInfo;
  float CloudAmbientColorBreed = 0.75f;

  Sky StateSky = Sky::A;
  Cloud StateCloud = Cloud::NoCloud;
  Weather StateWeather = Weather::Clear;

 protected:
  void OnStart() override;

 private:
  // An emitter's authored colours, from which every tint starts again.
  struct ParticleColor {
    Ref<ParticleEffect> Emitter;
    Rgba Min, Max;
  };

  void present(ParticleEffect* effect, bool isShown, float breed);

  std::vector<ParticleColor> ColorDic;
  Subscriptions canceler;
};

}  // namespace skarn
