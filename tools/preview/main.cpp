/*
 * Writes the named subjects to an image, either as a contact sheet or as one shared screen.
 * Options are parsed before the engine is made, so a usage slip ends the run early.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Screenshot.h"
#include "engine/resource/Resources.h"
#include "engine/text/Fonts.h"
#include "preview/ContactSheet.h"
#include "preview/Subject.h"

int main(int argc, char** argv) try {
  using namespace engine;
  const auto options = preview::Options::Parse({argv + 1, argv + argc});
  Engine engine({.ResourceFolder = DefaultResourceFolder()});
  Fonts::SetLanguage(options.Language);
  if (options.WholeScreen) {
    // The stages are left standing, so the screenshot holds them all.
    for (const std::string& name : options.Names) preview::Stage(engine, name, options);
    Screenshot::Save(options.Output);
  } else {
    preview::DrawContactSheet(engine, options).SavePng(options.Output);
  }
  // Errors that were reported but not thrown still fail the run, after the image is saved.
  return Errors::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
