/*
 * Measures, mixes, levels and encodes sound held as interleaved floats in memory. The loudness
 * methods share one filtered pass over the frames, and their result is handed to Level(), which
 * turns it into a gain limited by the peak. Encoding pipes the samples through sox and decodes the
 * result again to check it.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "bake/sound/Program.h"

namespace bake {
namespace {

constexpr float kSilence = 0.001f;
constexpr float kCeiling = 0.8f;  // Leaves room for the encoder's overshoot.
constexpr float kClipping = 0.999f;
constexpr float kBassCut = 0.98f;  // The pole of a high-pass filter at about 140 Hz.

// Calls the action with each frame's power, the mean over its channels after the bass cut.
template <typename Action>
void ForEachWeightedPower(const Audio& audio, const Action& action) {
  const auto channels = static_cast<size_t>(audio.Channels);
  std::vector<float> previous(channels);
  std::vector<float> filtered(channels);
  for (size_t start = 0; start + channels <= audio.Samples.size(); start += channels) {
    double power = 0;
    for (size_t c = 0; c < channels; ++c) {
      const float sample = audio.Samples[start + c];
      // Steady input fades out: a step from 0 to 1 gives 0.98, then 0.9604, and so on towards 0.
      filtered[c] = kBassCut * (filtered[c] + sample - previous[c]);
      previous[c] = sample;
      power += static_cast<double>(filtered[c]) * filtered[c];
    }
    action(power / static_cast<double>(channels));
  }
}

size_t SampleCount(double seconds, int channels) {
  // Frames are rounded before the channels are multiplied in, so the count never splits a frame.
  return static_cast<size_t>(std::llround(seconds * kSampleRate)) * channels;
}

}  // namespace

float FromDecibels(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

std::vector<std::string> RawSoxFormat(int channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels)};
}

double SecondsOfOgg(std::string_view ogg) {
  // The header of the last page holds the number of frames so far.
  constexpr size_t kPositionOffset = 6;
  // The search runs from the end, because earlier pages hold smaller positions.
  const size_t page = ogg.rfind("OggS");
  uint64_t frames = 0;
  if (page == std::string_view::npos || page + kPositionOffset + sizeof frames > ogg.size()) {
    throw std::runtime_error("not an Ogg file");
  }
  // Copied because the bytes may be unaligned. Ogg stores the number with its low byte first,
  // which is read as it stands on a little-endian machine.
  std::memcpy(&frames, &ogg[page + kPositionOffset], sizeof frames);
  return static_cast<double>(frames) / kSampleRate;
}

Audio Audio::FromRawFloats(std::string_view bytes, int channels) {
  // Bytes left over after the last whole float are dropped.
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!audio.Samples.empty()) std::memcpy(audio.Samples.data(), bytes.data(), audio.Samples.size() * sizeof(float));
  return audio;
}

double Audio::Seconds() const { return static_cast<double>(Samples.size()) / Channels / kSampleRate; }

float Audio::Peak() const {
  float peak = 0;
  for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Audio::Loudness() const {
  constexpr size_t kWindow = kSampleRate / 10;
  std::vector<double> window(kWindow);
  double sum = 0;
  double loudest = 0;
  size_t frame = 0;
  ForEachWeightedPower(*this, [&](double power) {
    // The window is a ring of the last 4410 powers. Replacing the oldest keeps the sum current
    // without adding up the window for every frame.
    double& energy = window[frame++ % kWindow];
    sum += power - energy;
    energy = power;
    loudest = std::max(loudest, sum);
  });
  // Divides by the full window even for a shorter sound: 441 frames of power 1 give the root of
  // 0.1, about 0.32.
  return static_cast<float>(std::sqrt(loudest / kWindow));
}

float Audio::AverageLoudness() const {
  double sum = 0;
  ForEachWeightedPower(*this, [&](double power) { sum += power; });
  const size_t frames = Samples.size() / Channels;
  return frames == 0 ? 0 : static_cast<float>(std::sqrt(sum / frames));
}

void Audio::Mix(const Audio& other, double atSeconds, float gain) {
  const size_t start = SampleCount(atSeconds, Channels);
  // Grows the sound with zeros if needed but never shortens it. Samples are added index by index,
  // so both sounds need the same channel count.
  Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
  for (size_t i = 0; i < other.Samples.size(); ++i) Samples[start + i] += other.Samples[i] * gain;
}

void Audio::Level(double decibels, float measured) {
  const float peak = Peak();
  if (peak < kSilence) throw std::runtime_error("the sound is silent");
  // With a peak of 0.5 the gain stops at 1.6, even if the loudness asks for 2.
  const float gain = std::min(FromDecibels(decibels) / measured, kCeiling / peak);
  for (float& sample : Samples) sample *= gain;
}

void Audio::TrimSilentEnd() {
  size_t end = Samples.size();
  while (end > 0 && std::abs(Samples[end - 1]) < kSilence / 2) --end;
  // Rounds up to a whole frame: if the last audible stereo sample is the fifth, six are kept.
  Samples.resize((end + Channels - 1) / Channels * Channels);
}

void Audio::FoldIntoLoop(double seconds) {
  const size_t length = SampleCount(seconds, Channels);
  // The modulo wraps a tail longer than the loop as often as needed: with a length of 4, samples 5
  // and 9 both land on 1. The length must be above 0 if there are samples.
  for (size_t i = length; i < Samples.size(); ++i) Samples[i % length] += Samples[i];
  Samples.resize(length);
}

std::string Audio::EncodeOgg() const {
  const std::vector<std::string> raw = RawSoxFormat(Channels);
  std::vector<std::string> encode = {"sox", "-R"};
  encode.insert(encode.end(), raw.begin(), raw.end());
  encode.insert(encode.end(), {"-", "-t", "ogg", "-C", "4", "-"});
  const std::string_view bytes(reinterpret_cast<const char*>(Samples.data()), Samples.size() * sizeof(float));
  std::string ogg = RunProgram(encode, bytes).Output;

  // Lossy encoding can push peaks above those of the input, so the decoded sound is what gets
  // tested.
  const Audio heard = FromRawFloats(RunProgram({"sox", "-t", "ogg", "-", "-t", "f32", "-"}, ogg).Output, Channels);
  if (heard.Peak() >= kClipping) throw std::runtime_error("the sound clips");
  return ogg;
}

}  // namespace bake
