/*
 * Follows a sound from its recipe to finished samples. ScoreOf reads a small recipe book and
 * returns the strokes that a clip is made of, and RenderClip turns such a score into audio at a
 * set loudness. Loops and written tunes are tested on their own, with samples or notes short
 * enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bake/sound/RecipeBook.h"
#include "bake/sound/Render.h"

namespace bake {
namespace {

// The clip "Test" stands on line 7.
ClipScore ScoreOf(const std::string& layers) {
  RecipeBook book;
  book.Read("test.yaml", R"(recipes:
  tone: {defaults: {note: A4, gain_db: -6}, sox: synth .2 square $note gain $gain_db}
  pair: {defaults: {note: A4}, layers: [tone note=$note, tone note=$note at=.2 gain=-3]}
  loop: {layers: [loop]}
clips:
  soft:
    Test: [)" + layers + "]");
  return book.Score("Test");
}

TEST(SoundRecipes, LayersNestWithTheirNotesDelaysAndGains) {
  const ClipScore score = ScoreOf("pair notes=C5-_-E5 every=.5 at=1 pitch=2 decay=-1");
  // Three steps with a rest in the middle leave two notes, and each pair plays two tones: 2 * 2 =
  // 4 strokes.
  ASSERT_EQ(score.Strokes.size(), 4u);
  const Stroke& last = score.Strokes.back();
  EXPECT_EQ(last.SoxEffects, "synth .2 square E5 gain -6");
  // E5 is the third step, so it starts at 1 + 2 * 0.5 = 2. The pair's inner delay of 0.2 is halved
  // by the pitch of 2, which gives 2.1.
  EXPECT_DOUBLE_EQ(last.At, 2.1);
  // The inner gain of -3 loses 1 for each step before it. The rest counts as a step, so the result
  // is -3 - 2 = -5. The -6 of the recipe is not part of it, as it is already in the sox text.
  EXPECT_DOUBLE_EQ(last.Gain, -5);
  EXPECT_DOUBLE_EQ(last.Pitch, 2);
}

TEST(SoundRecipes, MistakesNameTheirLine) {
  const std::pair<const char*, int> cases[] = {{"gong", 7},       {"tone size=2", 7},   {"tone at=soon", 7},
                                               {"tone at=-1", 7}, {"tone note=$no", 7}, {"loop", 4}};
  for (const auto& [layers, line] : cases) {
    try {
      ScoreOf(layers);
      ADD_FAILURE() << layers;
    } catch (const SoundError& error) {
      EXPECT_EQ(error.Place.Line, line) << layers;
    }
  }
}

TEST(SoundRendering, ClipsAreLevelledAndRefusedWhenSilentOrClipped) {
  const Audio clip = RenderClip(ScoreOf("pair"));
  // The second tone starts at 0.2 and lasts 0.2.
  EXPECT_NEAR(SecondsOfOgg(clip.EncodeOgg()), 0.4, 0.001);
  EXPECT_NEAR(clip.Loudness(), FromDecibels(-23), 0.001);
  // Levelling must not hide a bad recipe: -120 dB is as good as silent and +12 dB goes beyond full
  // scale, so both are refused.
  EXPECT_THROW(RenderClip(ScoreOf("tone gain_db=-120")), std::runtime_error);
  EXPECT_THROW(RenderClip(ScoreOf("tone gain_db=12")), std::runtime_error);
}

TEST(SoundRendering, LoudnessHearsEveryChannel) {
  // A steady 1 kHz tone, which the bass cut hardly touches, on one side of a stereo sound.
  Audio left{2};
  Audio right{2};
  for (int frame = 0; frame < kSampleRate / 2; ++frame) {
    const float sample = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * frame / kSampleRate));
    // Samples are interleaved, one for each channel in every frame.
    left.Samples.insert(left.Samples.end(), {sample, 0});
    right.Samples.insert(right.Samples.end(), {0, sample});
  }
  // The mean square is 0.125 on one side and 0 on the other, so 0.0625 over both, whose root is
  // 0.25.
  const float expected = 0.5f / 2;  // an RMS of 0.5/sqrt(2), shared between two channels
  EXPECT_NEAR(left.Loudness(), expected, 0.01);
  EXPECT_NEAR(right.Loudness(), expected, 0.01);
  EXPECT_NEAR(right.AverageLoudness(), expected, 0.01);
}

TEST(SoundRendering, ALoopCarriesItsTailIntoItsStart) {
  Audio audio{2, {1, 2, 3, 4, 10, 20}};
  // The three stereo frames are cut to two. The leftover frame, 10 and 20, is added to the first
  // one, 1 and 2, so the tail sounds on when the loop starts over.
  audio.FoldIntoLoop(2.0 / kSampleRate);
  EXPECT_EQ(audio.Samples, (std::vector<float>{11, 22, 3, 4}));
}

TEST(SoundRendering, ATuneMustFillItsBars) {
  const std::string header = "X:1\n%bars 2\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
  const Audio tune = RenderTune("test.abc", header + "CDEF|GABc|\n");
  // Two bars of four quarters at 120 a minute are 8 * 0.5 = 4 seconds.
  EXPECT_DOUBLE_EQ(tune.Seconds(), 4);
  EXPECT_NEAR(tune.AverageLoudness(), FromDecibels(-29), 0.001);
  // The middle bar has three quarters instead of four. In the next case each bar is full, but
  // there are five of them under a header that says 2.
  EXPECT_THROW(RenderTune("test.abc", header + "CDEF|GAB|cdef|\n"), SoundError);
  EXPECT_THROW(RenderTune("test.abc", header + "CDEF|GABc|CDEF|GABc|CDEF|\n"), SoundError);
}

}  // namespace
}  // namespace bake
