/*
 * Turns the YAML of recipes and clips into flat lists of strokes. Read fills two maps and can be
 * called for several files; recipe names are looked up only when Score runs, so a layer may name a
 * recipe that is read later. Score walks a clip's layers through AddLayer, which calls itself for
 * a recipe made of layers and appends strokes for one made of sox effects. Time, gain and pitch
 * build up on the way down, while a parameter reaches an inner layer only where its text names it
 * with a dollar sign.
 */
#include "bake/sound/RecipeBook.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bake {
namespace {

using Values = std::map<std::string, std::string>;

constexpr int kDeepestNesting = 12;
constexpr double kLongestDelay = 60;
constexpr const char* kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
constexpr const char* kParameterLetters = "abcdefghijklmnopqrstuvwxyz_";

const std::map<std::string, double> kLoudnessOfLevel = {{"faint", -30}, {"soft", -23}, {"normal", -18}, {"loud", -14}};

std::string Substitute(std::string text, const Values& values, const SoundPlace& place) {
  // The search resumes after the inserted value, so a dollar sign inside a value is not expanded
  // again and cannot keep the loop going. A name runs as far as lowercase letters and underscores
  // do: "$note2" looks up note and keeps the 2.
  for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
    const size_t end = std::min(text.find_first_not_of(kParameterLetters, start + 1), text.size());
    const std::string name = text.substr(start + 1, end - start - 1);
    const auto value = values.find(name);
    if (value == values.end()) throw SoundError(place, "unknown parameter $" + name);
    text.replace(start, end - start, value->second);
    start += value->second.size();
  }
  return text;
}

// The name=value words of a layer. What is left after the mixing words are taken goes to the recipe.
struct Arguments {
  SoundPlace Place;
  Values Left;

  double TakeNumber(const std::string& name, double fallback, double least, double most) {
    const auto word = Left.extract(name);
    if (!word) return fallback;
    char* end = nullptr;
    const double number = std::strtod(word.mapped().c_str(), &end);
    // The range test is negated so that "nan", which strtod accepts, fails as well. In "2x" the
    // end pointer stops at the x, so that fails too.
    if (*end != '\0' || !(number >= least && number <= most)) {
      throw SoundError(Place, fmt::format("{} must be a number from {} to {}", name, least, most));
    }
    return number;
  }

  // "0-_-7" gives three notes. The dash only separates, so a note cannot carry a minus sign.
  // Without the word the list is empty, and AddLayer then goes by the times word.
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> notes;
    const auto word = Left.extract("notes");
    std::istringstream list(word ? word.mapped() : "");
    for (std::string note; std::getline(list, note, '-');) notes.push_back(note);
    return notes;
  }
};

}  // namespace

// fmt writes a double with the fewest digits that read back as the same value, so nearly equal
// strokes still differ here. A new Stroke field that changes the sound has to be added to this
// text.
std::string ClipScore::Fingerprint() const {
  std::string text = fmt::format("{}\n", Loudness);
  for (const Stroke& s : Strokes) text += fmt::format("{} {} {} {} {}\n", s.At, s.Gain, s.Pitch, s.Room, s.SoxEffects);
  return text;
}

void RecipeBook::Read(const std::string& file, const std::string& yaml) {
  // yaml-cpp counts lines from zero.
  const auto placeOf = [&](const YAML::Node& node) { return SoundPlace{file, node.Mark().line + 1}; };
  const auto lineOf = [&](const YAML::Node& node) { return Line{node.as<std::string>(), placeOf(node)}; };
  const auto layersOf = [&](const YAML::Node& list) {
    if (!list.IsSequence()) throw SoundError(placeOf(list), "expected a list of layers");
    std::vector<Line> layers;
    for (const auto& layer : list) layers.push_back(lineOf(layer));
    return layers;
  };
  const auto readRecipe = [&](const Line& name, const YAML::Node& fields) {
    Recipe recipe;
    for (const auto& field : fields) {
      const Line key = lineOf(field.first);
      if (key.Text == "defaults") {
        recipe.Defaults = field.second.as<Values>();
      } else if (key.Text == "sox") {
        recipe.Sox = lineOf(field.second);
      } else if (key.Text == "layers") {
        recipe.Layers = layersOf(field.second);
      } else {
        throw SoundError(key.Place, "unknown field " + key.Text);
      }
    }
    // The two sides are equal when both are given or neither is. An empty list of layers counts as
    // not given.
    if (recipe.Sox.Text.empty() == recipe.Layers.empty()) throw SoundError(name.Place, "give either sox or layers");
    // The map outlives one call of Read, so a name must be unique across the files read, not just
    // within one.
    if (!recipes.emplace(name.Text, recipe).second) throw SoundError(name.Place, name.Text + " is defined twice");
  };
  const auto readClips = [&](const Line& level, const YAML::Node& entries) {
    const auto loudness = kLoudnessOfLevel.find(level.Text);
    if (loudness == kLoudnessOfLevel.end()) throw SoundError(level.Place, "unknown level " + level.Text);
    for (const auto& entry : entries) {
      const auto [name, place] = lineOf(entry.first);
      if (name.find_first_not_of(kNameLetters) != std::string::npos) throw SoundError(place, "bad clip name " + name);
      const Clip clip{place, loudness->second, layersOf(entry.second)};
      if (!clips.emplace(name, clip).second) throw SoundError(place, name + " is defined twice");
    }
  };

  // A value of the wrong shape, such as a list where text is expected, makes yaml-cpp throw, and
  // the catch adds the file name. A SoundError is no YAML::Exception, so those thrown by the
  // lambdas pass through unchanged.
  try {
    for (const auto& section : YAML::Load(yaml)) {
      const Line key = lineOf(section.first);
      if (key.Text == "recipes") {
        for (const auto& entry : section.second) readRecipe(lineOf(entry.first), entry.second);
      } else if (key.Text == "clips") {
        for (const auto& entry : section.second) readClips(lineOf(entry.first), entry.second);
      } else {
        throw SoundError(key.Place, "unknown field " + key.Text);
      }
    }
  } catch (const YAML::Exception& error) {
    throw SoundError({file, error.mark.line + 1}, error.msg);
  }
}

std::vector<std::string> RecipeBook::ClipNames() const {
  std::vector<std::string> names;
  names.reserve(clips.size());
  for (const auto& [name, clip] : clips) names.push_back(name);
  return names;
}

const SoundPlace& RecipeBook::PlaceOf(const std::string& clip) const { return clips.at(clip).Place; }

ClipScore RecipeBook::Score(const std::string& clip) const {
  ClipScore score{clips.at(clip).Loudness};
  for (const Line& layer : clips.at(clip).Layers) AddLayer(layer, {}, {}, 0, score);
  return score;
}

// The stroke comes by value: what this layer adds reaches the layers inside it, but not its
// siblings.
void RecipeBook::AddLayer(const Line& layer, const Values& outer, Stroke stroke, int depth, ClipScore& score) const {
  // Parameters are filled in before the text is split, so one can supply the recipe's name, or
  // several words if its value has spaces.
  std::istringstream words(Substitute(layer.Text, outer, layer.Place));
  std::string name;
  words >> name;
  if (!recipes.contains(name)) throw SoundError(layer.Place, "unknown recipe " + name);
  // A clip's own layers have depth 0, so 13 levels pass and the next one throws. This is what ends
  // a recipe that leads back to itself.
  if (depth > kDeepestNesting) throw SoundError(layer.Place, name + " contains itself");
  const Recipe& recipe = recipes.at(name);

  Arguments arguments{layer.Place};
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw SoundError(layer.Place, "expected name=value, not " + word);
    arguments.Left[word.substr(0, equals)] = word.substr(equals + 1);
  }
  // Pitch is a change of speed, so an outer layer's pitch also shortens the delays within it.
  const double timeScale = 1 / stroke.Pitch;
  // The time scale was taken before this layer's own pitch is applied. Inside an outer pitch of 2,
  // at=1 adds 0.5 s, whatever pitch this layer sets.
  stroke.At += arguments.TakeNumber("at", 0, 0, kLongestDelay) * timeScale;
  stroke.Gain += arguments.TakeNumber("gain", 0, -60, 20);
  stroke.Pitch *= arguments.TakeNumber("pitch", 1, 0.1, 10);
  stroke.Room = arguments.TakeNumber("room", stroke.Room, 0, 100);
  const std::vector<std::string> notes = arguments.TakeNotes();
  // When notes are given, times is not taken. It stays in Left and is refused below unless the
  // recipe has a parameter of that name.
  const auto times = notes.empty() ? static_cast<size_t>(arguments.TakeNumber("times", 1, 1, 100)) : notes.size();
  const double every = arguments.TakeNumber("every", 0, 0, kLongestDelay) * timeScale;
  const double step = arguments.TakeNumber("step", 1, 0.5, 2);
  const double decay = arguments.TakeNumber("decay", 0, -60, 20);
  // Sends note through the check below, so a recipe played with notes must have a default for
  // note.
  if (!notes.empty()) arguments.Left["note"] = notes.front();

  // The defaults double as the list of parameters a recipe accepts.
  Values values = recipe.Defaults;
  for (const auto& [key, value] : arguments.Left) {
    if (!values.contains(key)) throw SoundError(layer.Place, fmt::format("{} has no parameter {}", name, key));
    values[key] = value;
  }

  // A rest skips the body but not the loop's step, so it still takes up time, step and decay. With
  // every=0.5 and no outer pitch, notes=0-_-7 sounds at 0 s and 1 s, the second with decay added
  // twice.
  for (size_t i = 0; i < times; ++i, stroke.At += every, stroke.Pitch *= step, stroke.Gain += decay) {
    if (!notes.empty()) {
      if (notes[i] == "_") continue;
      values["note"] = notes[i];
    }
    for (const Line& inner : recipe.Layers) AddLayer(inner, values, stroke, depth + 1, score);
    if (recipe.Layers.empty()) {
      stroke.SoxEffects = Substitute(recipe.Sox.Text, values, recipe.Sox.Place);
      score.Strokes.push_back(stroke);
    }
  }
}

}  // namespace bake
