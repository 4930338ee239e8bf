/*
 * Counts, prints and announces errors through state shared by the whole program; exceptions thrown
 * by Fail come back as reports where Guarded catches them.
 */
#include "engine/core/Errors.h"

#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

int count = 0;
bool announcing = false, silenced = false;
Signal<const std::string&> onError;

}  // namespace

void Fail(std::string_view message) { throw std::runtime_error(std::string(message)); }

void Errors::Report(std::string_view message) {
  ++count;
  if (!silenced) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
  // A listener that fails must not be told of its own failure.
  if (std::exchange(announcing, true)) return;
  // A listener's exception re-enters Report, which counts and prints it and then returns at the
  // flag. Listeners after the failing one miss this message.
  Guarded([&] { onError(std::string(message)); });
  announcing = false;
}

void Errors::SetQuiet(bool quiet) { silenced = quiet; }
int Errors::Count() { return count; }
Signal<const std::string&>& Errors::OnError() { return onError; }

void Errors::Reset() {
  count = 0;
  silenced = false;
  onError.Clear();
}

}  // namespace engine
