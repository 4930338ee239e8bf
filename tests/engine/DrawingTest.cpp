#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteView.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapeCache.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { camera->Owner().SetLocalPosition({0, 0, -10}); }
  ~DrawingTest() override { Fonts::SetLanguage("en"); }

  static SpriteView& Square(const char* name, int order, float z = 0, Node* parent = nullptr) {
    Node& node = Node::Create(name, parent);
    node.SetLocalPosition({0, 0, z});
    auto& view = node.Add<SpriteView>();
    view.Mode = SpriteView::Fit::Stretch;
    view.Order = order;
    return view;
  }

  std::string Seen() {
    std::string names;
    DrawOrder order;
    for (const auto& entry : order.Collect(World::Root())) {
      if (entry.IsSeenBy(camera)) names += entry.Item->Owner().Name();
    }
    return names;
  }

  Ref<Camera> camera = &Node::Create("Camera").Add<Camera>();
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndTreeWithGroupsAsOne) {
  Square("g", -9).Sorting = SortLayer::Foreground;
  Square("e", 2);
  Square("f", 2);
  Square("d", 2, 5);
  Node& group = Node::Create("Group");
  group.Add<SortingGroup>().Order = 1;
  Square("c", 100, 0, &group);
  Square("b", -100, 0, &group);
  Square("a", 0);
  EXPECT_EQ(Seen(), "abcdefg");
}

TEST_F(DrawingTest, SortsDepthsOfEitherSignFarthestFirstAndTiesInTreeOrder) {
  Square("s", -3, -3);
  Square("q", -3, -0.0f);
  Square("p", -3, 2);
  Square("t", -3, -7.5f);
  Square("r", -3, 0);
  Square("u", 4, 9);
  EXPECT_EQ(Seen(), "pqrstu");
}

TEST_F(DrawingTest, CameraLeavesOutMaskedLayersAndWhatLiesBeyondItsPlanes) {
  camera->Near = 15;
  camera->LayerMask = ~(1u << 3);
  Square("near", 0, 0);
  Square("far", 0, 100);
  Square("masked", 0, 10).Owner().Layer = 3;
  Square("disabled", 0, 10).SetEnabled(false);
  Square("shown", 0, 10);
  EXPECT_EQ(Seen(), "shown");
}

TEST_F(DrawingTest, CanvasKeepsTreeOrderAndSortsAmongSprites) {
  Node& root = Node::Create("Canvas");
  root.Add<Canvas>().SetCamera(camera);
  root.Require<Canvas>().Order = 5;
  Square("d", 6, 0, &root);
  Node& nested = Node::Create("e", &root);
  nested.Add<Canvas>().Order = 7;
  nested.Add<Image>();
  Node::Create("b", &root).Add<Image>().Order = 50;
  Node::Create("c", &root).Add<Image>();
  Square("a", 4);
  Step();
  EXPECT_EQ(Seen(), "abcde");
}

// The order passes over the subtrees that the tree counts as holding nothing it looks for, so every change to the
// tree must keep those counts: a stale one hides a picture.
TEST_F(DrawingTest, PassesOverOnlyWhatHoldsNothingToDrawWhateverTheTreeDoes) {
  // Each node's counts against a recount of the classes that the order looks for.
  const auto countsHold = [](const Node& top) {
    int wrong = 0;
    const auto recount = [&wrong](const auto& self, const Node& node) -> int {
      int here = 0, inTree = 0;
      for (const auto& component : node.Components()) {
        const Component* c = component.get();
        here += dynamic_cast<const Drawable*>(c) || dynamic_cast<const SortingGroup*>(c) ||
                dynamic_cast<const Canvas*>(c) || dynamic_cast<const Clipper*>(c);
      }
      for (const Node* child : node.Children()) inTree += self(self, *child);
      inTree += here;
      wrong += node.ShownHere() != here || node.ShownInTree() != inTree;
      return inTree;
    };
    recount(recount, top);
    return wrong == 0;
  };
  Node& holder = Node::Create("Holder");
  Node& branch = Node::Create("Branch", &holder);
  Node& leaf = Node::Create("a", &branch);
  EXPECT_EQ(Seen(), "");
  EXPECT_EQ(holder.ShownInTree(), 0);

  auto& picture = leaf.Add<SpriteView>();
  picture.Mode = SpriteView::Fit::Stretch;
  EXPECT_EQ(Seen(), "a") << "a component added deep below";
  EXPECT_EQ(holder.ShownInTree(), 1);

  Node& late = Square("b", 0, 0, &holder).Owner();
  late.SetActive(false);
  Square("c", 0, 0, &late);
  EXPECT_EQ(Seen(), "a") << "an inactive node";
  late.SetActive(true);
  EXPECT_EQ(Seen(), "abc") << "a node that became active, with what was added while it was not";
  EXPECT_TRUE(countsHold(World::Root()));

  Node& elsewhere = Node::Create("Elsewhere");
  branch.SetParent(&elsewhere);
  EXPECT_EQ(Seen(), "bca") << "reparented";
  EXPECT_EQ(holder.ShownInTree(), 2);
  EXPECT_TRUE(countsHold(World::Root()));

  camera->LayerMask = ~(1u << 3);
  branch.SetLayerOfTree(3);
  EXPECT_EQ(Seen(), "bc") << "moved to a layer the camera leaves out";
  branch.SetLayerOfTree(0);

  branch.Clone(&holder).FindChild("a")->Add<SortingGroup>();
  Node& clipped = Node::Create("Clipped", &late);
  clipped.SetSize({100, 100});
  clipped.Add<Clipper>();
  Node::Create("Canvas", &clipped).Add<Canvas>();
  EXPECT_EQ(Seen(), "bcaa") << "cloned, and given a sorting group";
  EXPECT_TRUE(countsHold(World::Root()));

  picture.DestroyComponent();
  Step();
  EXPECT_EQ(Seen(), "bca") << "a component destroyed";
  EXPECT_EQ(elsewhere.ShownInTree(), 0);
  late.Destroy();
  Step();
  EXPECT_EQ(Seen(), "a") << "a node destroyed";
  EXPECT_EQ(holder.ShownInTree(), 2);
  EXPECT_TRUE(countsHold(World::Root()));
}

TEST_F(DrawingTest, ShaderAppliesEachPartOfALook) {
  const struct {
    const char* Name;
    Look Material;
    Pixel Expected;
  } kCases[] = {
      {"plain", {}, {102, 51, 0}},
      {"above one", {.TintScale = 2}, {204, 102, 0}},
      {"added", {.IlluminCol = {0, 0, 0.4f}}, {102, 51, 102}},
      {"silhouette", {.IlluminCol = {0, 1, 0}, .Silhouette = true}, {0, 255, 0}},
      {"grey and dim", {.Chroma = 0, .Brightness = 0.5f}, {30, 30, 30}},
      {"additive", {.Additive = true}, {102, 51, 255}},
      {"lit", {.Lit = true}, {51, 51, 0}},
  };
  camera->Background = {0, 0, 1};
  Ambient::Light = {0.5f, 1, 1};
  SpriteView& square = Square("square", 0);
  square.Color = {0.4f, 0.2f, 0};
  square.Owner().SetLocalPosition({0, 2.5f, 0});
  for (const auto& row : kCases) {
    square.Material = row.Material;
    const Bitmap shot = Screenshot::Take(0.1f);
    const Pixel seen = shot.At(27, 24);
    EXPECT_NEAR(seen.r, row.Expected.r, 1) << row.Name;
    EXPECT_NEAR(seen.g, row.Expected.g, 1) << row.Name;
    EXPECT_NEAR(seen.b, row.Expected.b, 1) << row.Name;
    EXPECT_EQ(shot.At(27, 72), (Pixel{0, 0, 255, 255}));
  }
}

// The device keeps its buffers from frame to frame: a frame with fewer polygons than the one before must show none of
// the earlier ones, and a frame with more must show them all.
TEST_F(DrawingTest, EachFrameShowsItsOwnPolygonsWhateverTheFrameBeforeDrew) {
  camera->Background = {0, 0, 1};
  std::vector<SpriteView*> squares;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 5; ++column) {
      SpriteView& square = Square("square", 0);
      square.Size = {0.5f, 0.5f};
      square.Owner().SetLocalPosition({float(column - 2), float(row - 4), 0});
      squares.push_back(&square);
    }
  }
  // Pixels of a shot at a fifth of the screen: 108 x 192 over a view 5.625 wide and 10 high, y down.
  const auto at = [](const Bitmap& shot, const SpriteView* square) {
    const Vec3 place = square->Owner().LocalPosition();
    return shot.At(RoundToInt((place.x + 2.8125f) / 5.625f * 108), RoundToInt((5 - place.y) / 10 * 192));
  };
  const Pixel white{255, 255, 255, 255}, blue{0, 0, 255, 255};
  const auto countShown = [&](const Bitmap& shot) {
    int shown = 0;
    for (const SpriteView* square : squares) shown += at(shot, square) == white;
    return shown;
  };

  EXPECT_EQ(countShown(Screenshot::Take(0.2f)), 45);
  for (std::size_t i = 1; i < squares.size(); ++i) squares[i]->SetEnabled(false);
  const Bitmap one = Screenshot::Take(0.2f);
  EXPECT_EQ(at(one, squares[0]), white);
  EXPECT_EQ(countShown(one), 1);
  for (SpriteView* square : squares) {
    square->SetEnabled(true);
    square->Owner().SetLocalPosition(square->Owner().LocalPosition() + Vec3(0.5f, 0, 0));
  }
  for (int i = 0; i < 3000; ++i) Square("under", -1).Size = {0.1f, 0.1f};  // more than a busy scene draws
  const Bitmap more = Screenshot::Take(0.2f);
  EXPECT_EQ(countShown(more), 45);
  for (int row = 0; row < 9; ++row) EXPECT_EQ(more.At(16, RoundToInt((9 - row) / 10.0f * 192)), blue) << row;
  EXPECT_EQ(more.At(5, 5), blue);
}

TEST(BatcherTest, JoinsAnEarlierBatchOnlyWhenNothingLiesBetween) {
  const Texture panel, icon;
  Batcher batcher;
  const auto add = [&](const Texture* texture, float y, const Rect& clip = {{}, {540, 960}}) {
    const Vertex triangle[] = {{{0, y}}, {{40, y}}, {{0, y + 40}}};
    batcher.Add(texture, triangle, clip);
  };
  batcher.Begin({540, 960});
  for (float y = 0; y < 900; y += 60) {
    add(&panel, y);
    add(nullptr, y);
    add(&icon, y);
  }
  EXPECT_EQ(batcher.Batches().size(), 2u);
  add(&panel, 0);
  EXPECT_EQ(batcher.Batches().size(), 3u);

  batcher.Begin({540, 960});
  const Rect clip{{5, 10}, {20, 30}};
  add(&panel, 0, clip);
  add(&icon, 100, clip);
  EXPECT_EQ(batcher.Batches().size(), 1u);
  for (const Vertex& vertex : batcher.Vertices()) {
    EXPECT_TRUE((Rect{clip.Min - 0.001f, clip.Max + 0.001f}.Contains(vertex.Position)));
  }
}

// Art that is only multiplied goes through the shorter shader, which must draw it as the whole one does.
TEST_F(DrawingTest, PlainArtLooksTheSameThroughEitherShader) {
  SpriteView& view = Square("beast", 0);
  view.Picture = Sprite::Get("title/backdrop#near");
  view.Size = {5.5f, 4};
  view.Color = {0.9f, 0.6f, 0.3f, 0.8f};
  view.Material.TintScale = 1.5f;  // above one, where the colour is clamped to the texel's alpha
  view.Owner().SetLocalPosition({0, 0, 0});
  const Bitmap plain = Screenshot::Take(0.5f);
  view.Material.IlluminCol = {1e-9f, 0, 0};  // the same picture, through the whole shader
  const Bitmap whole = Screenshot::Take(0.5f);
  int differing = 0, drawn = 0;
  for (std::size_t i = 0; i < plain.Pixels.size(); ++i) {
    const Pixel a = plain.Pixels[i], b = whole.Pixels[i];
    differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
    drawn += a.r + a.g + a.b > 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 5000);
}

// Art drawn as it is goes through the shortest shader, which must leave every bit as the plain one does; pixels that
// the tinted square does not draw must come out the same whichever shader drew the white one.
TEST_F(DrawingTest, UntintedArtLooksTheSameThroughThePlainShader) {
  SpriteView& view = Square("white", 0);
  view.Picture = Sprite::Get("title/backdrop#near");
  view.Size = {2.5f, 4};
  view.Owner().SetLocalPosition({-1.5f, 0, 0});
  SpriteView& tinted = Square("tinted", 1);
  tinted.Picture = view.Picture;
  tinted.Size = view.Size;  // sampled as finely, so that it joins the white one's batch
  tinted.Color = {1, 1, 1, 0.99f};
  tinted.Owner().SetLocalPosition({1.5f, 0, 0});
  Renderer renderer;
  const auto batchOfThePage = [&] {
    for (const Batcher::Batch& batch : renderer.Compose(kScreenSize).Batches()) {
      if (batch.Source) return batch;
    }
    return Batcher::Batch();
  };

  tinted.SetEnabled(false);
  ASSERT_TRUE(batchOfThePage().IsUntinted());
  const Bitmap untinted = Screenshot::Take(0.5f);
  tinted.SetEnabled(true);
  ASSERT_FALSE(batchOfThePage().IsUntinted());
  ASSERT_TRUE(batchOfThePage().IsPlain());
  const Bitmap plain = Screenshot::Take(0.5f);
  view.SetEnabled(false);
  const Bitmap tintedAlone = Screenshot::Take(0.5f);
  int differing = 0, compared = 0, drawn = 0;
  for (std::size_t i = 0; i < plain.Pixels.size(); ++i) {
    const Pixel a = untinted.Pixels[i], b = plain.Pixels[i], t = tintedAlone.Pixels[i];
    if (t.r + t.g + t.b > 0) continue;
    ++compared;
    differing += a != b;
    drawn += a.r + a.g + a.b > 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 5000);
  EXPECT_LT(compared, int(plain.Pixels.size()));  // the tinted square showed
}

TEST(BatcherTest, TellsPlainArtFromArtWithOtherPartsOfALook) {
  const Texture page;
  const struct {
    const char* Name;
    const Texture* Source;
    Vertex Shade;
    bool Expected, IsUntinted;
  } kCases[] = {
      {"as it is", &page, {}, true, true},
      {"multiplied", &page, {.Multiply = {0.5f, 2, 1, 0.5f}}, true, false},
      {"only more transparent", &page, {.Multiply = {1, 1, 1, 0.5f}}, true, false},
      {"plain colour", nullptr, {}, false, false},
      {"with an added colour", &page, {.Add = {0, 0.1f, 0}}, false, false},
      {"greyed", &page, {.Saturation = 0.5f}, false, false},
      {"additive", &page, {.Cover = 0}, false, false},
  };
  Batcher batcher;
  for (const auto& row : kCases) {
    batcher.Begin({540, 960});
    Vertex triangle[] = {row.Shade, row.Shade, row.Shade};
    triangle[1].Position = {40, 0};
    triangle[2].Position = {0, 40};
    batcher.Add(row.Source, triangle, {{}, {540, 960}});
    ASSERT_EQ(batcher.Batches().size(), 1u) << row.Name;
    EXPECT_EQ(batcher.Batches()[0].IsPlain(), row.Expected) << row.Name;
    EXPECT_EQ(batcher.Batches()[0].IsUntinted(), row.IsUntinted) << row.Name;
  }
}

// A polygon samples without mipmaps only while no pixel of it spans more texels than the sharp level allows.
TEST(BatcherTest, MeasuresTheMostTexelsThatAPixelSpans) {
  const struct {
    const char* Name;
    Vec2 Corners[3];  // pixels of uv (0, 0), (1, 0) and (0, 1)
    float Expected;
  } kCases[] = {
      {"at the page's size", {{0, 0}, {256, 0}, {0, 128}}, 1},
      {"at half of it", {{0, 0}, {128, 0}, {0, 64}}, 2},
      {"squeezed along one axis", {{0, 0}, {256, 0}, {0, 32}}, 4},
      {"turned a quarter and halved", {{100, 100}, {100, 228}, {36, 100}}, 2},
      {"turned an eighth", {{0, 0}, {181.02f, 181.02f}, {-90.51f, 90.51f}}, 1},
      {"with no area", {{0, 0}, {10, 10}, {20, 20}}, 0},
  };
  for (const auto& row : kCases) {
    const Vertex triangle[] = {{row.Corners[0], {0, 0}}, {row.Corners[1], {1, 0}}, {row.Corners[2], {0, 1}}};
    EXPECT_NEAR(FootprintOf(triangle, {256, 128}), row.Expected, 1e-3f) << row.Name;
  }
}

TEST(BatcherTest, KeepsSharpAndMipmappedPolygonsOfAPageApart) {
  const Texture baked{.File = "page.png", .FileSize = {256, 256}}, painted{.Painted = Bitmap(256, 256)};
  Batcher batcher;
  const auto add = [&](const Texture* texture, float x, float size) {
    const Vertex quad[] = {{{x, 0}, {0, 0}}, {{x + size, 0}, {1, 0}}, {{x + size, size}, {1, 1}}, {{x, size}, {0, 1}}};
    batcher.Add(texture, quad, {{}, {540, 960}});
  };
  batcher.Begin({540, 960});
  add(&baked, 0, 128);    // two texels a pixel
  add(&baked, 200, 64);   // four
  add(&baked, 300, 128);  // back with the first
  add(&painted, 0, 32);   // painted pages have no smaller levels
  add(&painted, 100, 256);
  ASSERT_EQ(batcher.Batches().size(), 3u);
  EXPECT_FALSE(batcher.Batches()[0].NeedsMipmaps);
  EXPECT_EQ(batcher.Batches()[0].Indices.size(), 12u);
  EXPECT_TRUE(batcher.Batches()[1].NeedsMipmaps);
  EXPECT_FALSE(batcher.Batches()[2].NeedsMipmaps);
  EXPECT_EQ(batcher.Batches()[2].Indices.size(), 12u);
}

// Plain colour samples the first cell of four by four texels that is opaque white throughout, if the page has one.
TEST(BatcherTest, FindsACellOfOpaqueWhiteForPlainColour) {
  const Pixel white{255, 255, 255, 255};
  const struct {
    const char* Name;
    int Left, Top;  // of a white square of four texels on opaque black
    Pixel Spoiled;  // put at its last texel
    Vec2 Expected;  // uv
  } kCases[] = {
      {"in its cell", 8, 4, white, {10.0f / 16, 6.0f / 8}},
      {"across two cells", 6, 4, white, {-1, -1}},
      {"a texel short of opaque", 8, 4, {255, 255, 255, 254}, {-1, -1}},
      {"a texel short of white", 8, 4, {255, 254, 255, 255}, {-1, -1}},
  };
  for (const auto& row : kCases) {
    Bitmap picture(16, 8, {0, 0, 0, 255});
    for (int y = row.Top; y < row.Top + 4; ++y) {
      for (int x = row.Left; x < row.Left + 4; ++x) picture.At(x, y) = white;
    }
    picture.At(row.Left + 3, row.Top + 3) = row.Spoiled;
    const Vec2 seen = OpaqueCells(picture).WhitePoint();
    EXPECT_EQ(seen.x < 0 ? Vec2(-1) : seen, row.Expected) << row.Name;
  }
  EXPECT_LT(OpaqueCells().WhitePoint().x, 0);
}

// Plain colour in a batch of art multiplies the page's white, so that the batch keeps to the plain shader; where the
// page has no white, or the batch no page yet, it stays plain colour for the whole shader.
TEST(BatcherTest, PlainColourInABatchOfArtSamplesItsPageWhite) {
  Bitmap picture(16, 16, {10, 20, 30, 255});
  for (int y = 4; y < 8; ++y) std::fill_n(&picture.At(8, y), 4, Pixel{255, 255, 255, 255});
  const Texture page{.Painted = picture}, plainPage{.Painted = Bitmap(16, 16, {10, 20, 30, 255})};
  page.Opaque = OpaqueCells(picture);
  plainPage.Opaque = OpaqueCells(plainPage.Painted);
  const Vec2 white(10.0f / 16, 6.0f / 16);
  Batcher batcher;
  const auto add = [&](const Texture* texture, const Rect& area) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner(i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0);
      quad[i] = {.Position = area.Min + area.Size() * corner, .Uv = corner, .Multiply = {0.3f, 0.6f, 0.9f, 0.7f}};
    }
    batcher.Add(texture, quad, {{}, {540, 960}});
  };
  const auto solidVertices = [&] { return std::ranges::count(batcher.Vertices(), 1.0f, &Vertex::Solid); };

  batcher.Begin({540, 960});
  add(&page, {{0, 0}, {100, 100}});
  add(nullptr, {{50, 50}, {600, 150}});  // cut by the screen's edge
  ASSERT_EQ(batcher.Batches().size(), 1u);
  EXPECT_TRUE(batcher.Batches()[0].IsPlain());
  EXPECT_EQ(solidVertices(), 0);
  for (std::size_t i = 4; i < batcher.Vertices().size(); ++i) EXPECT_EQ(batcher.Vertices()[i].Uv, white) << i;

  for (const bool isPageFirst : {true, false}) {
    batcher.Begin({540, 960});
    if (isPageFirst) add(&plainPage, {{0, 0}, {100, 100}});
    add(nullptr, {{50, 50}, {150, 150}});
    if (!isPageFirst) add(&page, {{0, 0}, {100, 100}});
    ASSERT_EQ(batcher.Batches().size(), 1u);
    EXPECT_FALSE(batcher.Batches()[0].IsPlain()) << isPageFirst;
    EXPECT_EQ(solidVertices(), 4) << isPageFirst;
  }
}

// Through the plain shader and its page's white, plain colour must come out as the whole shader draws it.
TEST_F(DrawingTest, PlainColourLooksTheSameSampledFromWhite) {
  Bitmap picture(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) picture.At(x, y) = {std::uint8_t(x * 16), std::uint8_t(y * 16), 128, 255};
  }
  for (int y = 4; y < 8; ++y) std::fill_n(&picture.At(8, y), 4, Pixel{255, 255, 255, 255});
  const Texture page{.Painted = picture};
  Batcher batcher;
  const auto shot = [&] {
    batcher.Begin({108, 192});
    const Rgba colours[] = {{0.3f, 0.6f, 0.9f, 0.7f}, {1, 0.2f, 0, 1}, {0.01f, 0.99f, 0.5f, 0.25f}};
    for (int i = 0; i < 3; ++i) {
      const Rect area{Vec2(10 + 30 * i, 20), Vec2(60 + 30 * i, 170)};
      Vertex art[4], colour[4];
      for (int corner = 0; corner < 4; ++corner) {
        const Vec2 at(corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0);
        art[corner] = {.Position = Vec2(108, 192) * at, .Uv = at};
        colour[corner] = {.Position = area.Min + area.Size() * at, .Multiply = colours[i]};
      }
      batcher.Add(&page, art, {{}, {108, 192}});
      batcher.Add(nullptr, colour, {{}, {108, 192}});
    }
    return Screenshot::Of(batcher, 108, 192);
  };
  const Bitmap whole = shot();
  EXPECT_FALSE(batcher.Batches()[0].IsPlain());
  page.Opaque = OpaqueCells(picture);
  const Bitmap plain = shot();
  EXPECT_TRUE(batcher.Batches()[0].IsPlain());
  EXPECT_EQ(plain.Pixels, whole.Pixels);
  EXPECT_NE(plain.At(54, 96), whole.At(0, 0));
}

// A little sharp art that shares a draw call with mipmapped art of its page is sampled through the mipmap sampler,
// whose level bias must keep it on the first level up to the sharpest footprint: it must come out as it does alone.
TEST_F(DrawingTest, SharpArtLooksTheSameInACallWithMipmappedArt) {
  Bitmap checks(64, 64);  // texel by texel, so that any smaller level shows
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) checks.At(x, y) = (x + y) % 2 ? Pixel{250, 40, 90, 255} : Pixel{20, 200, 230, 255};
  }
  const std::string file = testing::TempDir() + "/checks.png";
  checks.SavePng(file);
  const Texture page{.File = file, .FileSize = {64, 64}};
  constexpr float kTexels = 20;  // some 900 pixels in all, few enough to share a call
  Batcher batcher;
  const auto add = [&](Vec2 at, float texelsAPixel) {
    Vertex quad[4];
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 along(corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0);
      quad[corner] = {.Position = at + kTexels / texelsAPixel * along, .Uv = kTexels / 64 * along};
    }
    batcher.Add(&page, quad, {{}, {540, 960}});
    return Rect{at, at + kTexels / texelsAPixel};
  };
  Rect mipmapped;
  const auto shot = [&](bool withMipmapped) {
    batcher.Begin({540, 960});
    float x = 10;
    for (const float texelsAPixel : {0.9f, 1.33f, 1.76f, 2.19f}) x = add({x, 500}, texelsAPixel).Max.x + 5;
    if (withMipmapped) mipmapped = add({10, 200}, 6);
    return Screenshot::Of(batcher, 540, 960);
  };
  const Bitmap alone = shot(false);
  ASSERT_EQ(batcher.Batches().size(), 1u);
  ASSERT_FALSE(batcher.Batches()[0].NeedsMipmaps);
  const Bitmap joined = shot(true);
  ASSERT_EQ(batcher.Batches().size(), 2u);  // one after the other, of one page: a single call
  ASSERT_TRUE(batcher.Batches()[1].NeedsMipmaps);
  ASSERT_EQ(batcher.Batches()[1].Source, batcher.Batches()[0].Source);
  int differing = 0, drawn = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      if (mipmapped.Contains(Vec2(x, 959 - y))) continue;
      const Pixel a = alone.At(x, y), b = joined.At(x, y);
      differing += a != b;
      drawn += a.r + a.g + a.b > 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 600);
}

// Cells of four texels: one texel short of full alpha takes out the cell that holds it (x 100 to 103, y 4 to 7).
TEST(BatcherTest, KnowsWhereAPictureIsOpaqueCellByCell) {
  Bitmap picture(130, 20, {0, 0, 0, 255});
  picture.At(100, 5).a = 254;
  const OpaqueCells cells(picture);
  const auto uv = [](float left, float top, float right, float bottom) {
    return Rect{{left / 130, top / 20}, {right / 130, bottom / 20}};
  };
  const struct {
    const char* Name;
    Rect Uv;
    float Reach;
    bool Expected;
  } kCases[] = {
      {"left of its cell", uv(1, 1, 98.9f, 19), 1, true},
      {"reaching it", uv(1, 1, 99.5f, 19), 1, false},
      {"right of its cell", uv(105, 1, 129, 19), 1, true},
      {"reaching its cell from further off", uv(105, 1, 129, 19), 2, false},
      {"in its cell beside it", uv(101.5f, 1, 129, 19), 0.1f, false},
      {"below its cell", uv(1, 9, 129, 19), 1, true},
      {"past the picture", uv(1, 1, 129.5f, 19), 1, false},
  };
  for (const auto& row : kCases) EXPECT_EQ(cells.Covers(row.Uv, row.Reach), row.Expected) << row.Name;
  EXPECT_FALSE(OpaqueCells().Covers(uv(1, 1, 2, 2), 1));
}

// An opaque rectangle drawn with no blending takes out what lies wholly under it, and nothing that shows.
TEST(BatcherTest, LeavesOutWhatAnOpaqueRectangleHides) {
  const Texture art{.File = "page.png", .FileSize = {540, 960}};
  art.Opaque = OpaqueCells(Bitmap(540, 960, {0, 0, 0, 255}));
  Batcher batcher;
  const auto add = [&](const Texture* texture, const Rect& area, float alpha = 1) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner(i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0);
      quad[i] = {.Position = area.Min + area.Size() * corner,
                 .Uv = corner * 0.5f + 0.25f,
                 .Multiply = Rgba::White().WithAlpha(alpha)};
    }
    batcher.Add(texture, quad, {{}, {540, 960}});
  };
  const auto drawn = [&] {
    std::size_t triangles = 0;
    for (const auto& batch : batcher.Batches()) {
      for (std::size_t i = 0; i < batch.Indices.size(); i += 3) triangles += batch.Indices[i] != batch.Indices[i + 1];
    }
    return triangles;
  };
  batcher.Begin({540, 960});
  add(nullptr, {{0, 0}, {500, 900}});
  add(&art, {{10, 10}, {50, 50}}, 0.5f);
  add(&art, {{500, 900}, {600, 1000}});  // only partly under what follows
  EXPECT_FALSE(batcher.Batches()[1].IsUntinted());
  add(&art, {{0, 0}, {520, 940}});
  EXPECT_EQ(drawn(), 4u);
  ASSERT_EQ(batcher.Batches().size(), 3u);
  EXPECT_TRUE(batcher.Batches()[2].IsOpaque);
  EXPECT_FALSE(batcher.Batches()[1].IsOpaque);
  EXPECT_TRUE(batcher.Batches()[1].IsUntinted());  // the translucent square went under it
  // The plain colour that it hid no longer holds its batch to the whole shader.
  add(&art, {{0, 0}, {540, 960}});
  EXPECT_TRUE(batcher.Batches()[0].IsOpaque);
  EXPECT_TRUE(batcher.Batches()[0].IsPlain());

  batcher.Begin({540, 960});
  add(nullptr, {{0, 0}, {540, 960}}, 0.99f);
  add(&art, {{0, 0}, {540, 960}}, 0.99f);
  EXPECT_EQ(drawn(), 4u);
  EXPECT_FALSE(batcher.Batches()[0].IsOpaque);
}

TEST_F(DrawingTest, TextShrinksToFitAndSaysWhenItCannot) {
  const struct {
    const char* Text;
    bool Wrap;
    Vec2 Box;
    int Lines;
    bool Shrinks, Overflows;
  } kCases[] = {
      {"Level up", false, {100, 20}, 1, false, false},
      {"Level up", false, {40, 20}, 1, true, false},
      {"Level up", false, {10, 20}, 1, true, true},
      {"Level\nup", false, {100, 20}, 2, true, false},
      {"Level up", true, {45, 40}, 2, false, false},
      {"Unbreakable", true, {60, 100}, 1, true, false},
      {"<color=#ff000080>Level</color> <color=#00FF00>up</color>", false, {70, 20}, 1, false, false},
      {"<color=#no>", false, {70, 20}, 1, true, false},
  };
  TextLayout layout;
  for (const auto& row : kCases) {
    layout.Set(row.Text, {.FontSize = 14, .Wrap = row.Wrap}, row.Box);
    EXPECT_EQ(layout.LineCount(), row.Lines) << row.Text << row.Box.x;
    EXPECT_EQ(layout.FontSize() < 14, row.Shrinks) << row.Text << row.Box.x;
    EXPECT_EQ(layout.Overflows(), row.Overflows) << row.Text << row.Box.x;
  }
}

// A wrapped text takes as many lines as at full width, but evens them out, whatever its alignment.
TEST_F(DrawingTest, WrappedTextBalancesItsLines) {
  const std::string kText =
      "Your time attack for stages 1601 to 1800 is under way.\nJumping to another stage will cancel it.";
  const TextStyle unbalanced{.FontSize = 14, .Wrap = true, .Balance = false, .BestFit = false};
  TextStyle centred = unbalanced, left = unbalanced;
  centred.Balance = left.Balance = true;
  left.Align = TextAlign::Left;
  TextLayout full, balanced;
  for (const float width : {260.0f, 274.0f, 300.0f}) {
    full.Set(kText, unbalanced, {width, 0});
    balanced.Set(kText, centred, {width, 0});
    EXPECT_EQ(balanced.LineCount(), full.LineCount()) << width;
    EXPECT_LE(balanced.Size().x, full.Size().x) << width;
    EXPECT_FALSE(balanced.Overflows()) << width;
  }
  // 274 is the time-attack popup's, where "it." stood alone.
  full.Set(kText, unbalanced, {274, 0});
  ASSERT_EQ(full.LineCount(), 4);
  EXPECT_EQ(full.LineStart(3), int(kText.find("it.")));
  for (const TextStyle& style : {centred, left}) {
    balanced.Set(kText, style, {274, 0});
    EXPECT_LT(balanced.LineStart(3), int(kText.find("cancel"))) << int(style.Align);
    EXPECT_LT(balanced.Size().x, full.Size().x * 0.9f) << int(style.Align);
  }

  // Each paragraph is balanced for itself: a full first line leaves the second paragraph room to even out.
  const std::string kTwo = "Your time attack for stages 1601 to\nJumping to another stage will cancel it.";
  full.Set(kTwo, unbalanced, {274, 0});
  balanced.Set(kTwo, centred, {274, 0});
  ASSERT_EQ(full.LineCount(), 3);
  EXPECT_EQ(full.LineStart(2), int(kTwo.find("it.")));
  EXPECT_EQ(balanced.LineCount(), 3);
  EXPECT_EQ(balanced.LineStart(1), int(kTwo.find("Jumping")));
  EXPECT_LT(balanced.LineStart(2), int(kTwo.find("cancel")));

  // One line, or a box with no width, stays as it is.
  balanced.Set("Jump stages?", centred, {274, 0});
  EXPECT_EQ(balanced.LineCount(), 1);
  balanced.Set("Jump\nstages?", centred, {0, 0});
  EXPECT_EQ(balanced.LineCount(), 2);
}

// Balancing breaks only where the language allows, like the full width does.
TEST_F(DrawingTest, BalancedLinesKeepEveryScriptsBreaks) {
  const std::pair<const char*, const char*> kSamples[] = {
      {"ja", "時間アタックが進行中です。ほかのステージへ移動すると中止されます。"},
      {"zh-CN", "第1601至1800关的计时挑战正在进行。跳到其他关卡会取消挑战。"},
      {"th", "การจับเวลาสำหรับด่าน 1601 ถึง 1800 กำลังดำเนินอยู่ การข้ามไปด่านอื่นจะยกเลิกการจับเวลา"},
      {"ko", "1601~1800 스테이지 타임 어택이 진행 중입니다. 다른 스테이지로 이동하면 취소됩니다."}};
  const TextStyle unbalanced{.FontSize = 14, .Wrap = true, .Balance = false, .BestFit = false};
  TextStyle balancing = unbalanced;
  balancing.Balance = true;
  TextLayout full, balanced;
  for (const auto& [language, text] : kSamples) {
    Fonts::SetLanguage(language);
    full.Set(text, unbalanced, {200, 0});
    balanced.Set(text, balancing, {200, 0});
    EXPECT_GT(full.LineCount(), 1) << language;
    EXPECT_EQ(balanced.LineCount(), full.LineCount()) << language;
    EXPECT_FALSE(balanced.Overflows()) << language;
    EXPECT_LE(balanced.Size().x, full.Size().x) << language;
  }
}

TEST_F(DrawingTest, EveryScriptHasGlyphsAndBreaksItsLines) {
  const std::pair<const char*, const char*> kSamples[] = {
      {"vi", "Hợp nhất quái thú để mạnh hơn"}, {"ru", "Объедини двух зверей"},
      {"ko", "괴수를 합쳐 도시를 부수세요"},   {"ja", "かいじゅうを合体させて街をこわそう"},
      {"zh-TW", "合併怪獸然後摧毀整座城市"},   {"th", "รวมสัตว์ประหลาดเพื่อทำลายเมือง"}};
  TextLayout layout;
  for (const auto& [language, text] : kSamples) {
    Fonts::SetLanguage(language);
    layout.Set(text, {.Wrap = true, .BestFit = false}, {100, 0});
    EXPECT_EQ(layout.MissingGlyphs(), 0) << language;
    EXPECT_GT(layout.LineCount(), 1) << language;
    EXPECT_FALSE(layout.Overflows()) << language;
  }
  layout.Set("\U0010FFF0", {}, {});
  EXPECT_EQ(layout.MissingGlyphs(), 1);
}

// A number shown again is shaped once; what comes back must be what shaping gives, in the language of the moment.
TEST_F(DrawingTest, ShapingAgainGivesTheSameGlyphsUntilTheLanguageOrFontChanges) {
  const std::string kNumber = "1,234Qa", kWords = "Merge two beasts to make a stronger one";
  const TextStyle plain, light{.Style = FontStyle::Normal}, other{.Font = "Noto Sans"};
  const ShapedText first = Fonts::Shape(kNumber, plain, 0);
  ASSERT_EQ(first.Lines.size(), 1u);
  EXPECT_EQ(Fonts::Shape(kNumber, plain, 0), first);
  EXPECT_NE(Fonts::Shape(kNumber, other, 0).Lines[0].Glyphs[0].Id, first.Lines[0].Glyphs[0].Id);
  EXPECT_NE(Fonts::Shape(kNumber, light, 0).Lines[0].Glyphs[0].Id, first.Lines[0].Glyphs[0].Id);
  EXPECT_EQ(Fonts::Shape(kNumber, plain, 0), first);
  EXPECT_EQ(Fonts::Shape(kWords, plain, 0).Lines.size(), 1u);
  EXPECT_GT(Fonts::Shape(kWords, plain, 6).Lines.size(), 1u);
  EXPECT_EQ(Fonts::Shape(kWords, plain, 0).Lines.size(), 1u);

  Fonts::SetLanguage("ja");
  const ShapedText japanese = Fonts::Shape(kNumber, plain, 0);
  EXPECT_NE(japanese.Lines[0].Glyphs[0].Id.Face, first.Lines[0].Glyphs[0].Id.Face);
  Fonts::SetLanguage("en");
  EXPECT_EQ(Fonts::Shape(kNumber, plain, 0), first);
}

TEST_F(DrawingTest, ALanguagesFacesAreOpenBeforeItsTextsAreShaped) {
  // U+1FA00 lies only in the last of the fallback faces, which nothing else here needs.
  const std::string rare = "\xF0\x9F\xA8\x80";
  const std::size_t before = Fonts::FacesOpen();
  Fonts::OpenFaces("Gold\n\xFF\xFE\xF0\x9F" + rare + "Gold" + rare);  // broken bytes are passed over
  const std::size_t opened = Fonts::FacesOpen();
  EXPECT_GT(opened, before);
  const TextStyle style;
  for (const std::string& text : {rare, "Gold " + rare, rare + " 12,345"}) {
    EXPECT_EQ(Fonts::Shape(text, style, 0).MissingGlyphs, 0) << text;
  }
  EXPECT_EQ(Fonts::FacesOpen(), opened);
}

// Numbers are put together from the shapes of their digits and words; that must give what Pango gives for the
// whole text in every language and face, also where a word kerns with the digit before it, and never for a text
// that is not such a number.

TEST_F(DrawingTest, NumbersPutTogetherShapeAsTheWholeTextDoes) {
  const char* const kLanguages[] = {"en", "de", "es", "fr", "id", "it",    "ja",
                                    "ko", "pt", "ru", "th", "vi", "zh-CN", "zh-TW"};
  const char* const kWords[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx", "aa", "zz", "AV", "Ty", "Wo", "fi", "ffl"};
  const TextStyle kStyles[] = {{}, {.Style = FontStyle::Normal}, {.Font = "Noto Sans"}};
  std::vector<std::string> texts = {"1", "1a2", "12 K", "-5", "1,2.3", ",5", "12Q7", "0.5k"};
  std::uint32_t seed = 12345;
  for (const char* word : kWords) {
    for (int digits = 0; digits < 10; ++digits) {
      // Each digit after each other one, with separators between some of them.
      std::string number = std::to_string(digits);
      for (int i = 0; i < 6; ++i) {
        seed = seed * 1664525u + 1013904223u;
        number += std::to_string(seed >> 28 & 7 ? (digits + i + 1) % 10 : seed >> 24 & 7);
        if ((seed >> 20 & 3) == 0) number += (seed >> 19 & 1) ? "," : ".";
      }
      texts.push_back(number + word);
      texts.push_back(number.substr(0, 1 + digits % 4) + word);
    }
  }
  for (const char* language : kLanguages) {
    Fonts::SetLanguage(language);
    for (const TextStyle& style : kStyles) {
      for (const std::string& text : texts) {
        EXPECT_EQ(Fonts::Shape(text, style, 0), Fonts::ShapeAfresh(text, style))
            << language << " " << text << " " << style.Font << int(style.Style);
      }
    }
  }
}

// A glyph painted once is found again, where it was put, however many come after it.
TEST_F(DrawingTest, TheGlyphAtlasFindsEveryGlyphWhereItPaintedIt) {
  const ShapedText shaped = Fonts::ShapeAfresh("abcdefghijklmnopqrstuvwxyz", {.FontSize = 12});
  ASSERT_EQ(shaped.Lines.size(), 1u);
  std::vector<GlyphAtlas::Key> keys;
  for (const auto& glyph : shaped.Lines[0].Glyphs) {
    for (const int size : {40, 48, 56, 64, 72}) {
      for (const int grow : {0, 4}) {
        for (int shift = 0; shift < GlyphAtlas::kStepsPerPixel; ++shift)
          keys.push_back({glyph.Id.Face, glyph.Id.Index, size, grow, shift});
      }
    }
  }
  ASSERT_GT(keys.size(), 1024u);  // more than the atlas first has room to look up
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  std::vector<GlyphAtlas::Entry> painted;
  for (const auto& key : keys) painted.push_back(atlas.Get(key));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const GlyphAtlas::Entry& found = atlas.Get(keys[i]);
    EXPECT_EQ(found.Page, painted[i].Page) << i;
    EXPECT_EQ(found.Uv, painted[i].Uv) << i;
    EXPECT_EQ(found.Area, painted[i].Area) << i;
  }
}

TEST(ShapeCacheTest, GivesOnlyWhatWasKeptUnderTheWholeKeyAndDropsTheLeastRecentlyUsed) {
  const auto shaped = [](float width) { return ShapedText{{ShapedText::Line{width, {}}}}; };
  const auto widthOf = [](const ShapedText* found) { return found ? found->Lines.at(0).Width : -1.0f; };
  const ShapeKey kept{"12Qa", "M PLUS 2", FontStyle::Bold};
  ShapeCache cache(3);
  cache.Keep(kept, shaped(1));
  EXPECT_EQ(widthOf(cache.Find(kept)), 1);
  for (const ShapeKey& near : {ShapeKey{"12Qb", kept.Font, kept.Style}, ShapeKey{"12Qa", "", kept.Style},
                               ShapeKey{"12Qa", kept.Font, FontStyle::Normal}}) {
    EXPECT_EQ(cache.Find(near), nullptr) << near.Text << near.Font << int(near.Style);
  }

  // Keeping a key again replaces its shape; a full cache drops the one found or kept longest ago.
  cache.Keep(kept, shaped(2));
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(widthOf(cache.Find(kept)), 2);
  const ShapeKey b{"b"}, c{"c"}, d{"d"}, e{"e"};
  cache.Keep(b, shaped(3));
  cache.Keep(c, shaped(4));
  EXPECT_EQ(widthOf(cache.Find(kept)), 2);
  cache.Keep(d, shaped(5));
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find(b), nullptr);
  cache.Keep(kept, shaped(6));
  cache.Keep(e, shaped(7));
  EXPECT_EQ(cache.Find(c), nullptr);
  EXPECT_EQ(widthOf(cache.Find(kept)), 6);
  EXPECT_EQ(widthOf(cache.Find(d)), 5);
  EXPECT_EQ(widthOf(cache.Find(e)), 7);

  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find(kept), nullptr);
  cache.Keep(kept, shaped(8));
  EXPECT_EQ(widthOf(cache.Find(kept)), 8);
}

}  // namespace
}  // namespace engine
