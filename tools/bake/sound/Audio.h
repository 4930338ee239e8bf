#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

// Interleaved samples, with full scale at 1.
struct Audio {
  int Channels = 1;
  std::vector<float> Samples;

  static Audio FromRawFloats(std::string_view bytes, int channels);

  double Seconds() const;
  float Peak() const;
  // Loudness is RMS over all channels, with the bass that small speakers lose counted for less.
  // That of the loudest tenth of a second, which suits a short effect.
  float Loudness() const;
  // That of the whole sound, which suits music heard for minutes.
  float AverageLoudness() const;

  void Mix(const Audio& other, double atSeconds, float gain);
  // Scales so that the loudness measured comes to the decibels, or as near as the peaks allow.
  // Throws if there is nothing to hear.
  void Level(double decibels, float measured);
  void TrimSilentEnd();
  // Cuts to the length and adds what rang on past it to the start, so that it repeats without a gap.
  void FoldIntoLoop(double seconds);
  // Throws if the result would clip when played.
  std::string EncodeOgg() const;
};

float FromDecibels(double decibels);

// The length of what EncodeOgg gave.
double SecondsOfOgg(std::string_view ogg);

// The sox options for a file of raw samples as Audio keeps them.
std::vector<std::string> RawSoxFormat(int channels);

}  // namespace bake
