#include "engine/system/FrameHandOff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Frame = FrameHandOff::Frame;

// Frames are told apart by where their area starts.
void Number(Frame& frame, int number) { frame.Area = {{float(number), 0}, {float(number) + 1, 1}}; }
int NumberOf(const Frame& frame) { return int(frame.Area.Min.x); }

// The drawing takes its time and checks that nobody writes its frame meanwhile, while the main thread writes the frame
// it gets back at once.
TEST(FrameHandOffTest, DrawsEveryFrameOnceInOrderAtMostOneBehind) {
  constexpr int kFrames = 60;
  std::vector<int> drawn;
  std::atomic<int> finished = 0;
  bool isSpoiled = false;
  FrameHandOff handOff({.Open = [] {},
                        .Draw =
                            [&](const Frame& frame) {
                              const int number = NumberOf(frame);
                              std::this_thread::sleep_for(std::chrono::microseconds(number % 3 * 300));
                              isSpoiled |= NumberOf(frame) != number;
                              drawn.push_back(number);
                              ++finished;
                            },
                        .Close = [] {}});
  Frame frame;
  for (int number = 0; number < kFrames; ++number) {
    Number(frame, number);
    handOff.Hand(frame);
    // Frame number - 1 is taken, so the one before it is drawn.
    EXPECT_GE(finished.load(), number - 1) << "frame " << number << " was handed with two waiting";
    Number(frame, -1);
  }
  handOff.Stop();
  EXPECT_FALSE(isSpoiled) << "a frame was handed back while it was being drawn";
  std::vector<int> expected(kFrames);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(drawn, expected);
}

TEST(FrameHandOffTest, StoppingDrawsWhatWasHandedThenClosesOnTheDrawingThread) {
  for (const int handed : {0, 1, 2}) {
    std::vector<std::string> events;
    std::thread::id openedOn, closedOn;
    {
      FrameHandOff handOff({.Open = [&] { openedOn = std::this_thread::get_id(); },
                            .Draw =
                                [&](const Frame& frame) {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                  events.push_back("draw " + std::to_string(NumberOf(frame)));
                                },
                            .Close =
                                [&] {
                                  closedOn = std::this_thread::get_id();
                                  events.push_back("close");
                                }});
      Frame frame;
      for (int number = 0; number < handed; ++number) {
        Number(frame, number);
        handOff.Hand(frame);
      }
    }  // with the first frame still drawing and the second waiting, where there are two
    std::vector<std::string> expected(handed + 1, "close");
    for (int number = 0; number < handed; ++number) expected[number] = "draw " + std::to_string(number);
    EXPECT_EQ(events, expected) << handed << " handed";
    EXPECT_NE(openedOn, std::this_thread::get_id());
    EXPECT_EQ(closedOn, openedOn);
  }
}

TEST(FrameHandOffTest, AFailedFrameIsReportedOnTheMainThreadAndDrawingGoesOn) {
  std::vector<int> drawn;
  std::vector<std::pair<std::string, std::thread::id>> reports;
  const int listener = Errors::OnError().Add(
      [&](const std::string& message) { reports.emplace_back(message, std::this_thread::get_id()); });
  const int errorsBefore = Errors::Count();
  {
    FrameHandOff handOff({.Open = [] {},
                          .Draw =
                              [&](const Frame& frame) {
                                if (NumberOf(frame) == 1) throw std::runtime_error("frame 1 failed");
                                drawn.push_back(NumberOf(frame));
                              },
                          .Close = [] { throw std::runtime_error("closing failed"); }});
    Frame frame;
    for (int number = 0; number < 4; ++number) {
      Number(frame, number);
      handOff.Hand(frame);
    }
  }
  Errors::OnError().Remove(listener);
  EXPECT_EQ(drawn, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Errors::Count() - errorsBefore, 2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].first, "frame 1 failed");
  EXPECT_EQ(reports[1].first, "closing failed");
  for (const auto& [message, thread] : reports) EXPECT_EQ(thread, std::this_thread::get_id()) << message;
}

TEST(FrameHandOffTest, AFailedOpeningIsThrownBeforeAnyFrame) {
  bool hasDrawn = false, hasClosed = false;
  try {
    FrameHandOff handOff({.Open = [] { throw std::runtime_error("no GL here"); },
                          .Draw = [&](const Frame&) { hasDrawn = true; },
                          .Close = [&] { hasClosed = true; }});
    ADD_FAILURE() << "the hand-off opened";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no GL here");
  }
  EXPECT_FALSE(hasDrawn);
  EXPECT_FALSE(hasClosed);
}

// What the main thread paints after the hand-off stays out of the frame handed, and drawing leaves the page's record
// of changed rows to the main thread.
TEST(FrameHandOffTest, APaintedPageIsDrawnFromTheRowsHandedOver) {
  constexpr int kSide = 16;
  const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
  Texture page{.Painted = Bitmap(kSide, kSide)};
  const auto paint = [&](Pixel colour, int rows) {
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < kSide; ++x) page.Painted.At(x, y) = colour;
    }
    page.ChangedTop = 0;
    page.ChangedBottom = rows;
  };
  Polygons polygons;
  polygons.Begin(Vec2(kSide));
  const Vertex corners[] = {{.Position = {0, 0}, .Uv = {0, 1}},
                            {.Position = {kSide, 0}, .Uv = {1, 1}},
                            {.Position = {kSide, kSide}, .Uv = {1, 0}},
                            {.Position = {0, kSide}, .Uv = {0, 0}}};
  polygons.Add(&page, corners, {{}, Vec2(kSide)});
  Batcher batcher;
  polygons.BatchInto(batcher);

  Screenshot::TextureBytes();  // for a current context
  GlDevice device;
  PageHandOver pages;
  device.DrawFrom(pages);
  paint(red, kSide / 2);
  pages.Collect(polygons);
  EXPECT_EQ(page.ChangedTop, page.ChangedBottom) << "the rows handed over are still to take";
  paint(green, kSide);
  const Bitmap first = device.Capture(batcher, kSide, kSide);
  EXPECT_EQ(first.At(8, 2), red);
  EXPECT_EQ(first.At(8, 13), black) << "a page handed over starts blank";
  EXPECT_EQ(page.ChangedBottom, kSide) << "drawing took the main thread's record of changed rows";

  pages.Collect(polygons);
  const Bitmap second = device.Capture(batcher, kSide, kSide);
  EXPECT_EQ(second.At(8, 2), green);
  EXPECT_EQ(second.At(8, 13), green);
}

// A frame that fails to draw loses its picture, not the rows painted for it: no later frame brings them again.
TEST(FrameHandOffTest, RowsHandedWithAFrameThatFailedAreStillDrawn) {
  constexpr int kSide = 16;
  const Pixel red{255, 0, 0, 255};
  Texture page{.Painted = Bitmap(kSide, kSide, red)};
  page.ChangedBottom = kSide;
  const Texture unreadable{.File = ::testing::TempDir() + "no-such-page.png", .FileSize = Vec2(kSide)};
  unreadable.Opaque = OpaqueCells(Bitmap(kSide, kSide));  // as the main thread learns it, so that Collect reads nothing
  const Vertex corners[] = {{.Position = {0, 0}, .Uv = {0, 1}},
                            {.Position = {kSide, 0}, .Uv = {1, 1}},
                            {.Position = {kSide, kSide}, .Uv = {1, 0}},
                            {.Position = {0, kSide}, .Uv = {0, 0}}};
  Polygons failing, next;
  failing.Begin(Vec2(kSide));
  failing.Add(&unreadable, corners, {{}, Vec2(kSide)});
  failing.Add(&page, corners, {{}, Vec2(kSide)});
  next.Begin(Vec2(kSide));
  next.Add(&page, corners, {{}, Vec2(kSide)});
  Batcher failingBatches, nextBatches;
  failing.BatchInto(failingBatches);
  next.BatchInto(nextBatches);

  Screenshot::TextureBytes();  // for a current context
  GlDevice device;
  PageHandOver pages;
  device.DrawFrom(pages);
  pages.Collect(failing);
  EXPECT_THROW(device.Capture(failingBatches, kSide, kSide), std::runtime_error);
  pages.Collect(next);
  EXPECT_EQ(device.Capture(nextBatches, kSide, kSide).At(8, 8), red);
}

// So that the frame's own batching, on the drawing thread, knows where the page is opaque.
TEST(FrameHandOffTest, ABakedPageIsKnownOpaqueOnceItsFirstFrameIsHanded) {
  const std::string file = ::testing::TempDir() + "opaque-page.png";
  Bitmap picture(16, 16, {255, 255, 255, 255});
  picture.At(15, 15) = {};
  picture.SavePng(file);
  const Texture page{.File = file, .FileSize = {16, 16}};
  Polygons polygons;
  polygons.Begin(Vec2(16));
  const Vertex corners[] = {
      {.Position = {0, 0}, .Uv = {0, 1}}, {.Position = {16, 0}, .Uv = {1, 1}}, {.Position = {16, 16}, .Uv = {1, 0}}};
  polygons.Add(&page, corners, {{}, Vec2(16)});
  ASSERT_FALSE(page.Opaque.IsKnown());
  PageHandOver().Collect(polygons);
  ASSERT_TRUE(page.Opaque.IsKnown());
  EXPECT_TRUE(page.Opaque.Covers({{0.1f, 0.1f}, {0.5f, 0.5f}}, OpaqueCells::kSharpReach));
  EXPECT_FALSE(page.Opaque.Covers({{0.5f, 0.5f}, {1, 1}}, OpaqueCells::kSharpReach));
  std::remove(file.c_str());
}

// Polygons batched on the drawing thread make the very batches that giving them to the batcher at once makes.
TEST(FrameHandOffTest, PolygonsBatchedLaterMakeTheSameBatches) {
  const Texture art{.File = "page.png", .FileSize = {540, 960}}, icon;
  art.Opaque = OpaqueCells(Bitmap(540, 960, {0, 0, 0, 255}));
  Polygons polygons;
  Batcher direct, later;
  const auto add = [&](const Texture* texture, const Rect& area, const Rect& clip, float x = 0) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner(i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0);
      quad[i] = {.Position = area.Min + area.Size() * corner + Vec2(x, 0), .Uv = corner * 0.5f + 0.25f};
    }
    direct.Add(texture, quad, clip);
    polygons.Add(texture, quad, clip);
  };
  const auto same = [&] {
    polygons.BatchInto(later);
    ASSERT_EQ(later.Batches().size(), direct.Batches().size());
    for (std::size_t i = 0; i < direct.Batches().size(); ++i) {
      EXPECT_EQ(later.Batches()[i].Source, direct.Batches()[i].Source) << i;
      EXPECT_EQ(later.Batches()[i].IsOpaque, direct.Batches()[i].IsOpaque) << i;
      EXPECT_EQ(later.Batches()[i].Indices, direct.Batches()[i].Indices) << i;
    }
    ASSERT_EQ(later.Vertices().size(), direct.Vertices().size());
    for (std::size_t i = 0; i < direct.Vertices().size(); ++i) {
      EXPECT_EQ(later.Vertices()[i].Position, direct.Vertices()[i].Position) << i;
      EXPECT_EQ(later.Vertices()[i].Uv, direct.Vertices()[i].Uv) << i;
    }
  };
  const Rect screen{{}, {540, 960}}, corner{{0, 0}, {100, 100}};
  direct.Begin(screen.Max);
  polygons.Begin(screen.Max);
  add(&icon, {{10, 10}, {60, 60}}, screen);
  add(nullptr, {{40, 40}, {200, 200}}, corner);  // cut to its clip
  add(&art, {{20, 20}, {50, 50}}, screen);
  add(&icon, {{300, 300}, {320, 320}}, corner);  // wholly outside its clip
  add(&art, {{0, 0}, {540, 960}}, screen);       // opaque, over the rest
  add(&icon, {{0, 0}, {10, 10}}, screen, NAN);   // not a number: left out
  add(&icon, {{30, 30}, {80, 80}}, screen);
  same();
  EXPECT_TRUE(std::ranges::any_of(direct.Batches(), &Batcher::Batch::IsOpaque)) << "the opaque page took a batch";

  // A record begun again holds only what follows.
  direct.Begin({100, 100});
  polygons.Begin({100, 100});
  add(&art, {{0, 0}, {10, 10}}, corner);
  same();
}

// Pages of polygons still to batch go across as a batched frame's do: each page's rows once, and a baked page's
// opacity learnt before the batching that reads it.
TEST(FrameHandOffTest, PolygonsStillToBatchHandTheirPagesOver) {
  const std::string file = ::testing::TempDir() + "opaque-polygon-page.png";
  Bitmap picture(16, 16, {255, 255, 255, 255});
  picture.SavePng(file);
  const Texture baked{.File = file, .FileSize = {16, 16}};
  Texture painted{.Painted = Bitmap(16, 16, {255, 0, 0, 255})};
  painted.ChangedTop = 4;
  painted.ChangedBottom = 12;
  const Vertex triangle[] = {
      {.Position = {0, 0}, .Uv = {0, 1}}, {.Position = {16, 0}, .Uv = {1, 1}}, {.Position = {16, 16}, .Uv = {1, 0}}};
  Polygons polygons;
  polygons.Begin(Vec2(16));
  for (const Texture* page : std::initializer_list<const Texture*>{&painted, &painted, &baked, &painted})
    polygons.Add(page, triangle, {{}, Vec2(16)});
  polygons.Add(nullptr, triangle, {{}, Vec2(16)});

  PageHandOver pages;
  pages.Collect(polygons);
  ASSERT_EQ(pages.Painted.size(), 1u);
  EXPECT_EQ(pages.Painted[0].Page, &painted);
  EXPECT_EQ(pages.Painted[0].Top, 4);
  EXPECT_EQ(pages.Painted[0].Pixels.Height, 8);
  EXPECT_EQ(painted.ChangedTop, painted.ChangedBottom);
  EXPECT_TRUE(baked.Opaque.IsKnown());
  pages.Collect(polygons);
  EXPECT_TRUE(pages.Painted.empty()) << "rows go across once";
  std::remove(file.c_str());
}

// A page that cannot be read is told of once and counts as opaque nowhere from then on, so that the main thread never
// writes what the drawing thread may be reading as it batches; the painted rows still go across.
TEST(FrameHandOffTest, APageThatCannotBeReadIsToldOfOnceAndOpaqueNowhere) {
  const Texture unreadable{.File = ::testing::TempDir() + "no-such-polygon-page.png", .FileSize = {16, 16}};
  const Texture readable{.File = ::testing::TempDir() + "readable-polygon-page.png", .FileSize = {16, 16}};
  Bitmap(16, 16, {255, 255, 255, 255}).SavePng(readable.File);
  Texture painted{.Painted = Bitmap(16, 16)};
  painted.ChangedBottom = 16;
  const Vertex triangle[] = {{.Position = {0, 0}}, {.Position = {16, 0}}, {.Position = {16, 16}}};
  Polygons polygons;
  polygons.Begin(Vec2(16));
  for (const Texture* page : std::initializer_list<const Texture*>{&unreadable, &readable, &painted})
    polygons.Add(page, triangle, {{}, Vec2(16)});

  PageHandOver pages;
  EXPECT_THROW(pages.Collect(polygons), std::runtime_error);
  EXPECT_EQ(pages.Painted.size(), 1u);
  ASSERT_TRUE(unreadable.Opaque.IsKnown());
  EXPECT_FALSE(unreadable.Opaque.Covers({{0, 0}, {1, 1}}, OpaqueCells::kSharpReach));
  EXPECT_TRUE(readable.Opaque.IsKnown()) << "the pages after a failure are still learnt";
  EXPECT_NO_THROW(pages.Collect(polygons));
  std::remove(readable.File.c_str());
}

}  // namespace
}  // namespace engine