#pragma once

namespace skarn {

// The options, with the values of a first start.
struct OptionData {
  static constexpr int kMaxVolume = 10;

  int BGM = kMaxVolume;
  int SFX = kMaxVolume;
  int Frame = 1;  // 1 is 60 frames a second, anything else 30
  bool PreventSleep = false;
  bool DidRating = false;
  bool PushNotice = true;
  bool AllowHaptic = true;

  bool operator==(const OptionData&) const = default;
};

}  // namespace skarn
