#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/SoundError.h"

namespace bake {

// One sounding of a voice within a clip.
struct Stroke {
  std::string SoxEffects;
  double At = 0;    // seconds
  double Gain = 0;  // decibels
  double Pitch = 1;
  double Room = 0;  // reverberance, in percent
};

// A clip with all its recipes written out.
struct ClipScore {
  double Loudness = 0;  // decibels below full scale
  std::vector<Stroke> Strokes;

  // Equal texts give equal sounds.
  std::string Fingerprint() const;
};

// The recipes and clips of content/sounds. Mistakes are thrown as SoundError.
class RecipeBook {
 public:
  void Read(const std::string& file, const std::string& yaml);

  std::vector<std::string> ClipNames() const;
  const SoundPlace& PlaceOf(const std::string& clip) const;
  ClipScore Score(const std::string& clip) const;

 private:
  using Values = std::map<std::string, std::string>;
  struct Line {
    std::string Text;
    SoundPlace Place;
  };
  struct Recipe {
    Values Defaults;
    Line Sox;
    std::vector<Line> Layers;
  };
  struct Clip {
    SoundPlace Place;
    double Loudness = 0;
    std::vector<Line> Layers;
  };

  void AddLayer(const Line& layer, const Values& outer, Stroke stroke, int depth, ClipScore& score) const;

  std::map<std::string, Recipe> recipes;
  std::map<std::string, Clip> clips;
};

}  // namespace bake
