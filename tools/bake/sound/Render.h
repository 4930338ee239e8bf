#pragma once

#include <string>

#include "bake/sound/Audio.h"

namespace bake {

struct ClipScore;

// Mono, at the score's loudness. Throws if a voice fails, clips or is silent.
Audio RenderClip(const ClipScore& score);

// Stereo, exactly as long as the tune's bars, ready to repeat. Throws on any complaint about the notation.
Audio RenderTune(const std::string& file, const std::string& abc);

}  // namespace bake
