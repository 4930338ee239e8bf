#include "bake/sound/Render.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "bake/sound/Program.h"
#include "bake/sound/RecipeBook.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// The whole tune's average, in dB. Effects are levelled by their loudest tenth of a second: at equal volume steps a
// soft one (-23) stands out over the music, and a faint one (-30), heard every second, blends into it.
constexpr double kMusicLoudness = -29;
// How far the last sound of a tune may lie from the end of its last bar, in seconds.
constexpr double kLongestRest = 1;
constexpr double kLongestRelease = 4;

std::string EffectsOf(const Stroke& stroke) {
  std::string effects = stroke.SoxEffects;
  if (stroke.Pitch != 1) effects += fmt::format(" speed {:.5f} rate {}", stroke.Pitch, kSampleRate);
  if (stroke.Room > 0) effects += fmt::format(" gain -6 pad 0 1.5 reverb {} 50 80 0", stroke.Room);
  return effects;
}

Audio RenderVoice(const std::string& effects) {
  std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(kSampleRate), "-n"};
  for (const std::string& option : RawSoxFormat(1)) command.push_back(option);
  command.emplace_back("-");
  std::istringstream words(effects);
  for (std::string word; words >> word;) command.push_back(word);

  const ProgramResult result = RunProgram(command);
  if (result.Messages.find("clipped") != std::string::npos) throw std::runtime_error("this voice clips: " + effects);
  Audio voice = Audio::FromRawFloats(result.Output, 1);
  if (voice.Peak() < FromDecibels(-70)) throw std::runtime_error("this voice is silent: " + effects);
  return voice;
}

double LoopSeconds(const std::string& file, const std::string& abc) {
  int bars = 0;
  int beats = 0;
  int beatUnit = 0;
  int quartersPerMinute = 0;
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line) && !line.starts_with("K:");) {
    std::sscanf(line.c_str(), "%%bars %d", &bars);
    std::sscanf(line.c_str(), "M:%d/%d", &beats, &beatUnit);
    std::sscanf(line.c_str(), "Q:1/4=%d", &quartersPerMinute);
  }
  if (bars <= 0 || beats <= 0 || beatUnit <= 0 || quartersPerMinute <= 0) {
    throw SoundError({file}, "the header needs \"%bars N\", \"M:N/N\" and \"Q:1/4=N\"");
  }
  return bars * (4.0 * beats / beatUnit) * 60 / quartersPerMinute;
}

// abc2midi succeeds even on a bar of the wrong length, and only says so.
void ThrowFirstComplaint(const std::string& file, const std::string& report) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    SoundPlace place{file};
    std::sscanf(line.c_str(), "%*s in line-char %d", &place.Line);
    throw SoundError(place, line);
  }
}

}  // namespace

Audio RenderClip(const ClipScore& score) {
  std::map<std::string, Audio> voices;
  Audio clip;
  for (const Stroke& stroke : score.Strokes) {
    const auto [entry, isNew] = voices.try_emplace(EffectsOf(stroke));
    Audio& voice = entry->second;
    if (isNew) voice = RenderVoice(entry->first);
    clip.Mix(voice, stroke.At, FromDecibels(stroke.Gain) / voice.Peak());
  }
  clip.Level(score.Loudness, clip.Loudness());
  clip.TrimSilentEnd();
  return clip;
}

Audio RenderTune(const std::string& file, const std::string& abc) {
  const double seconds = LoopSeconds(file, abc);
  const MemoryFile notation(abc);
  const MemoryFile midi;
  const MemoryFile samples;
  ThrowFirstComplaint(file, RunProgram({"abc2midi", notation.Path(), "-o", midi.Path()}).Output);
  RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-r",
              std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", samples.Path(), kSoundFont, midi.Path()});

  Audio tune = Audio::FromRawFloats(samples.Read(), 2);
  tune.Level(kMusicLoudness, tune.AverageLoudness());
  tune.TrimSilentEnd();
  if (tune.Seconds() < seconds - kLongestRest || tune.Seconds() > seconds + kLongestRelease) {
    throw SoundError({file}, fmt::format("%bars gives {:.1f} s, but the tune lasts {:.1f} s", seconds, tune.Seconds()));
  }
  tune.FoldIntoLoop(seconds);
  tune.Level(kMusicLoudness, tune.AverageLoudness());  // again, on the loop as it will be heard
  return tune;
}

}  // namespace bake
