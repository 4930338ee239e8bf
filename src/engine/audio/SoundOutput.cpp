#include "engine/audio/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int kRate = 44100, kSpeakers = 2, kBufferFrames = 1024;
constexpr int kChannels = 32;

// The disk driver writes a file, and the dummy one only pretends: with neither, no device is silence.
constexpr std::string_view kNotOutputs[] = {"disk", "dummy"};

// The mixer streams only one piece at a time, and a cross-fade needs two; so music is decoded here, into a channel
// that loops silence.
class VorbisStream {
 public:
  VorbisStream(const std::string& path, bool loops) : loops(loops), isOpen(ov_fopen(path.c_str(), &file) == 0) {
    if (!isOpen) return;
    const vorbis_info& format = *ov_info(&file, -1);
    converter =
        SDL_NewAudioStream(AUDIO_S16SYS, Uint8(format.channels), int(format.rate), AUDIO_S16SYS, kSpeakers, kRate);
  }
  ~VorbisStream() {
    SDL_FreeAudioStream(converter);
    if (isOpen) ov_clear(&file);
  }
  VorbisStream(const VorbisStream&) = delete;

  bool IsUsable() const { return converter != nullptr; }

  // Runs on the audio thread.
  void Fill(void* samples, int bytes) {
    for (bool hasRewound = false; SDL_AudioStreamAvailable(converter) < bytes;) {
      char block[4096];
      const long size = ov_read(&file, block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, nullptr);
      if (size > 0) {
        SDL_AudioStreamPut(converter, block, int(size));
        continue;
      }
      if (!loops || hasRewound || ov_raw_seek(&file, 0) != 0) break;
      hasRewound = true;
    }
    SDL_AudioStreamGet(converter, samples, bytes);
  }

 private:
  OggVorbis_File file{};
  bool loops, isOpen;
  SDL_AudioStream* converter = nullptr;
};

struct Mixer {
  std::map<std::string, Mix_Chunk*> Chunks;
  std::array<Uint8, kBufferFrames * kSpeakers * 2> Zeros{};
  Mix_Chunk Silence{0, Zeros.data(), Uint32(Zeros.size()), MIX_MAX_VOLUME};
  std::array<bool, kChannels> IsTaken{};

  ~Mixer() {
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : Chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk* ChunkOf(const std::string& file) {
    const auto [entry, isNew] = Chunks.try_emplace(file, nullptr);
    if (isNew) entry->second = Mix_LoadWAV(file.c_str());
    return entry->second;
  }
};

std::shared_ptr<Mixer> mixer;  // voices may outlive it

class ChannelVoice : public Voice {
 public:
  ChannelVoice(int channel, std::unique_ptr<VorbisStream> stream) : channel(channel), stream(std::move(stream)) {
    mixer->IsTaken[channel] = true;
  }
  ~ChannelVoice() override {
    if (owner.expired()) return;
    Mix_HaltChannel(channel);  // which also detaches the stream
    mixer->IsTaken[channel] = false;
  }

  void Start(Mix_Chunk* chunk, bool loops) {
    Mix_PlayChannel(channel, chunk, loops || stream ? -1 : 0);
    if (!stream) return;
    const auto fill = [](int, void* samples, int bytes, void* self) {
      static_cast<VorbisStream*>(self)->Fill(samples, bytes);
    };
    Mix_RegisterEffect(channel, fill, nullptr, stream.get());
  }
  void SetVolume(float volume) override {
    if (!owner.expired()) Mix_Volume(channel, RoundToInt(Clamp01(volume) * float(MIX_MAX_VOLUME)));
  }
  void SetPaused(bool isPaused) override {
    if (!owner.expired()) (isPaused ? Mix_Pause : Mix_Resume)(channel);
  }

 private:
  std::weak_ptr<Mixer> owner = mixer;
  int channel;
  std::unique_ptr<VorbisStream> stream;
};

}  // namespace

namespace {

// The audio library reports every device it fails to open on standard error; a missing sound card is no fault.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// SDL's audio on the driver that SDL_AUDIODRIVER names, or on SDL's first choice when it names none.
bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Some sound libraries write to standard error when they find no device, which is what trying one is for.
class StandardErrorMuted {
 public:
  StandardErrorMuted() : kept(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~StandardErrorMuted() {
    if (kept < 0) return;
    dup2(kept, STDERR_FILENO);
    close(kept);
  }
  StandardErrorMuted(const StandardErrorMuted&) = delete;
  StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

 private:
  int kept;
};

// SDL settles on the first driver that starts, and the ALSA one starts without a sound card, only to find no device;
// so each output is tried in SDL's order until one opens a device.
bool OpenFirstWorkingDevice() {
  const StandardErrorMuted quiet;
  bool isOpen = false;
  for (int i = 0; i < SDL_GetNumAudioDrivers() && !isOpen; ++i) {
    const std::string_view driver = SDL_GetAudioDriver(i);
    if (std::ranges::find(kNotOutputs, driver) != std::end(kNotOutputs)) continue;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.data(), SDL_HINT_OVERRIDE);
    isOpen = OpenDevice();
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // or it would outweigh SDL_AUDIODRIVER at the next opening
  return isOpen;
}

}  // namespace

void SoundOutput::Open() {
  if (mixer) return;
  snd_lib_error_set_handler(IgnoreAlsaError);
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (!(chosen && *chosen ? OpenDevice() : OpenFirstWorkingDevice())) return;
  Mix_AllocateChannels(kChannels);
  mixer = std::make_shared<Mixer>();
}

void SoundOutput::Close() { mixer.reset(); }

void SoundOutput::SetSuspended(bool isSuspended) {
  if (!mixer) return;
  static std::array<bool, kChannels> isHeld{};  // apart from those that their sources have paused
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!isSuspended && isHeld[channel]) Mix_Resume(channel);
    isHeld[channel] = isSuspended && Mix_Playing(channel) && !Mix_Paused(channel);
    if (isHeld[channel]) Mix_Pause(channel);
  }
}

std::unique_ptr<Voice> SoundOutput::Play(const std::string& file, bool isStreamed, bool loops, float volume) {
  if (!mixer) return nullptr;
  const int channel = int(std::ranges::find(mixer->IsTaken, false) - mixer->IsTaken.begin());
  if (channel == kChannels) return nullptr;
  auto stream = isStreamed ? std::make_unique<VorbisStream>(file, loops) : nullptr;
  Mix_Chunk* chunk = stream ? &mixer->Silence : mixer->ChunkOf(file);
  if (!chunk || (stream && !stream->IsUsable())) {
    std::fprintf(stderr, "Cannot play %s\n", file.c_str());
    return nullptr;
  }
  auto voice = std::make_unique<ChannelVoice>(channel, std::move(stream));
  voice->SetVolume(volume);
  voice->Start(chunk, loops);
  return voice;
}

}  // namespace engine
