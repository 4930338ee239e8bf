#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteView.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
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

}  // namespace
}  // namespace engine
