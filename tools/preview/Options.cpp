/*
 * Turns the command line into Options by walking it once, with a table that maps each option
 * taking a value to the code that stores it. Slips in the form of the line are thrown with the
 * usage text as their message.
 */
#include "preview/Options.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/resource/Value.h"

namespace preview {

const char* const Options::kUsage = R"(usage: preview OUT.png [OPTION...] NAME...
A name is a template, a rig or a sprite; one that ends in * stands for all that start so.
  --cell PIXELS       the side of each picture (256)
  --scale PIXELS      per unit (the game shows 16 in the world, 1.5 on a canvas); by default each is fitted
  --columns N
  --background COLOR  "#rrggbb"
  --frames N          pictures of each name over time, from --start (0) for --seconds (1)
  --state NAME, --trigger NAME, --bool NAME   given to every animator first
  --language TAG      the fonts to use
  --screen            all names together, through their own cameras and canvases
)";

// Starts from the defaults in the struct, so only what is given changes; an option given twice
// keeps its last value.
Options Options::Parse(const std::vector<std::string>& arguments) {
  using engine::Value;
  Options options;
  const std::map<std::string, std::function<void(const Value&)>> setters = {
      {"--cell", [&](const Value& value) { options.Cell = int(value.AsInteger()); }},
      {"--scale", [&](const Value& value) { options.Scale = value.AsFloat(); }},
      {"--columns", [&](const Value& value) { options.Columns = int(value.AsInteger()); }},
      {"--background", [&](const Value& value) { options.Background = value.AsColor(); }},
      {"--frames", [&](const Value& value) { options.Frames = int(value.AsInteger()); }},
      {"--start", [&](const Value& value) { options.Start = value.AsFloat(); }},
      {"--seconds", [&](const Value& value) { options.Seconds = value.AsFloat(); }},
      {"--state", [&](const Value& value) { options.State = value.text; }},
      {"--trigger", [&](const Value& value) { options.Trigger = value.text; }},
      {"--bool", [&](const Value& value) { options.Flag = value.text; }},
      {"--language", [&](const Value& value) { options.Language = value.text; }},
  };
  for (auto next = arguments.begin(); next != arguments.end();) {
    // The iterator moves on at once, so below it already points at the option's value, or at the
    // end.
    const std::string& argument = *next++;
    if (argument == "--screen") {
      options.WholeScreen = true;
    } else if (setters.contains(argument) && next != arguments.end()) {
      // Wrapping the text in a Value leaves the parsing of numbers and colours to the engine. The
      // next argument is taken whatever it looks like, even if it starts with --.
      setters.at(argument)({.kind = Value::Kind::Text, .text = *next++, .file = argument});
    } else if (argument.starts_with("--")) {
      // Reached by an unknown option and also by a known one that comes last, with no value after
      // it.
      throw std::runtime_error(kUsage);
    } else {
      (options.Output.empty() ? options.Output : options.Names.emplace_back()) = argument;
    }
  }
  // Frames is a divisor in the frame times, so it must be at least 1.
  if (options.Names.empty() || options.Cell < 1 || options.Frames < 1) throw std::runtime_error(kUsage);
  return options;
}

}  // namespace preview
