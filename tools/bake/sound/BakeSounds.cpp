/*
 * Bakes tunes and sound effects into Ogg files and an index of their lengths. Jobs are gathered
 * first, then run through the context's Parallel(), with the cache deciding which need rendering.
 * Each failure is reported against a place in the content and costs only its own file or sound.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "bake/BakeContext.h"
#include "bake/sound/RecipeBook.h"
#include "bake/sound/Render.h"

namespace bake {
namespace {

// Part of every cache key: raise it when the same content should come out differently.
constexpr std::string_view kRendererVersion = "sound 2\n";

struct SoundJob {
  std::string Resource;
  SoundPlace Place;
  std::string Source;  // all that the sound depends on
  // Called only when the cache asks for the file to be made.
  std::function<Audio()> Render;
};

template <typename Action>
void ReportingErrors(BakeContext& context, const SoundPlace& fallback, const Action& action) {
  try {
    action();
  } catch (const SoundError& error) {
    context.Error(error.Place.File, error.Place.Line, error.what());
  } catch (const std::exception& error) {
    context.Error(fallback.File, fallback.Line, error.what());
  }
}

void AddTunes(BakeContext& context, std::vector<SoundJob>& jobs) {
  for (const fs::path& file : context.Sources("music", ".abc")) {
    const std::string abc = ReadAll(file);
    // The captures are copies, since the job runs after the loop variables are gone.
    jobs.push_back({"Sounds/Musics/" + file.stem().string(), {file}, abc, [=] { return RenderTune(file, abc); }});
  }
}

void AddClips(BakeContext& context, std::vector<SoundJob>& jobs) {
  RecipeBook book;
  for (const fs::path& file : context.Sources("sounds", ".yaml")) {
    ReportingErrors(context, {file}, [&] { book.Read(file, ReadAll(file)); });
  }
  for (const std::string& name : book.ClipNames()) {
    ReportingErrors(context, book.PlaceOf(name), [&] {
      const ClipScore score = book.Score(name);
      jobs.push_back(
          {"Sounds/Effects/" + name, book.PlaceOf(name), score.Fingerprint(), [=] { return RenderClip(score); }});
    });
  }
}

// Returns the sound's line of the index.
std::string BakeSound(BakeContext& context, const SoundJob& job) {
  const fs::path cached = context.Cached(std::string(kRendererVersion) + job.Source, ".ogg", [&](const fs::path& to) {
    const std::string ogg = job.Render().EncodeOgg();
    // The flush makes a failed write show up here, before the stream is discarded.
    if (!(std::ofstream(to, std::ios::binary) << ogg << std::flush))
      throw std::runtime_error("cannot write " + to.string());
  });
  // Read back from the cache, so that new and cached sounds take the same path.
  const std::string ogg = ReadAll(cached);
  context.Write(job.Resource + ".ogg", ogg);
  return fmt::format("{} {:.3f}\n", job.Resource, SecondsOfOgg(ogg));
}

}  // namespace

void BakeSounds(BakeContext& context) {
  std::vector<SoundJob> jobs;
  AddTunes(context, jobs);  // first, as they take longest
  AddClips(context, jobs);

  // Each job writes only its own slot, so jobs need no lock. A failed one leaves "", which adds
  // nothing to the index.
  std::vector<std::string> index(jobs.size());
  context.Parallel(jobs.size(), [&](size_t i) {
    ReportingErrors(context, jobs[i].Place, [&] { index[i] = BakeSound(context, jobs[i]); });
  });
  // Makes the index independent of the order in which jobs were added.
  std::sort(index.begin(), index.end());
  context.Write("Sounds/index.txt", fmt::to_string(fmt::join(index, "")));
}

}  // namespace bake
