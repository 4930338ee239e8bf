#pragma once

#include <memory>
#include <string>

namespace engine {

// One sound being heard. Destroying it silences it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool isPaused) = 0;
};

// The sound card. Sources keep their own time, so nothing in the game depends on whether there is one.
class SoundOutput {
 public:
  static void Open();  // stays silent if there is no device
  static void Close();
  static void SetSuspended(bool isSuspended);

  // Null when it cannot be heard. A streamed file is Ogg Vorbis and is decoded as it plays; others stay in memory.
  static std::unique_ptr<Voice> Play(const std::string& file, bool isStreamed, bool loops, float volume);
};

}  // namespace engine
