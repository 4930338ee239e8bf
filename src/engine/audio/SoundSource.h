#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Component.h"

namespace engine {

class Value;
struct SoundClipInfo;

// A baked sound: a cheap handle, valid with no audio device. The bake lists the clips in "Sounds/index.txt",
// one "<path> <seconds>" a line, and stores each as "<path>.ogg".
class SoundClip {
 public:
  SoundClip() = default;
  static SoundClip Find(std::string_view path);  // such as "Sounds/Effects/Lobby_MenuClick"; empty when missing

  explicit operator bool() const { return info != nullptr; }
  bool operator==(const SoundClip&) const = default;
  const std::string& Path() const;
  float Length() const;

  void Load(const Value& value);  // content writes the path

 private:
  const SoundClipInfo* info = nullptr;
};

// Plays one clip at a time, on real time. With no audio device it still plays to the end, silently.
class SoundSource : public Component {
 public:
  SoundClip Clip;
  float Volume = 1;
  bool Loop = false, Mute = false, PlayOnEnable = false;

  void Play();
  void PlayDelayed(float seconds);  // counts as playing while it waits
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  float PlayTime() const;  // seconds into the clip

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Waiting, Playing };

  void OnLateFrame() override;
  void Begin();
  float HeardVolume() const;

  State state = State::Stopped;
  SoundClip playing;
  bool isPaused = false;
  double position = 0;  // seconds into the clip; negative during the delay
  std::int64_t startFrame = 0;
  std::unique_ptr<Voice> voice;
};

}  // namespace engine
