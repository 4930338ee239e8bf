/*
 * Bakes small SVG drawings into atlas pages and reads them back through the engine's own sprite
 * and rig lookups, so writer and reader are checked together. In the bake tests, Draw writes the
 * source, Bake runs it and points Resources at the output, and lookups after that see the fresh
 * result. The last test skips the bake and feeds the reader an index written by hand.
 */
#include "bake/BakeContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ArtBakeTest : public testing::Test {
 protected:
  void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
    folder.Write("content/art/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' " +
                                                     attributes + ">\n" + body + "</svg>");
  }

  // The cache folder stays the same whatever the output folder is, so a second bake in one test
  // can reuse work from the first. Resources is switched to the new output before the errors are
  // returned.
  std::vector<std::string> Bake(const std::string& output = "/out") {
    bake::BakeContext context(folder.Path() + "/content", folder.Path() + output, folder.Path() + "/cache");
    bake::BakeArt(context);
    Resources::SetFolder(context.Output);
    return context.Errors();
  }

  // Uv runs from 0 to 1 across the page, so the centre is scaled by the page size and cut to a
  // whole pixel.
  static Pixel MiddleOf(const char* name) {
    const SpriteInfo& info = Sprite::Get(name).Info();
    const Bitmap page = Bitmap::LoadPng(info.Page->File);
    return page.At(int(info.Uv.Center().x * float(page.Width)), int(info.Uv.Center().y * float(page.Height)));
  }

  TemporaryFolder folder;
};

TEST_F(ArtBakeTest, RigGivesPartsAndVariantsAndFollowsItsLibrary) {
  Draw("kit", "data-kind='library'", "<style>.skin{fill:#f00}</style>");
  // The unit of 10 divides all lengths by ten, and the rig's pivot at 50 100 is the origin that
  // the joints are measured from.
  Draw("cast/imp", "data-kind='rig' data-uses='kit' data-unit='10' data-pivot='50 100'", R"(
    <style data-variant='mutant'>.skin{fill:#00f;fill-opacity:.2}</style>
    <g id='head' data-pivot='60 40'><rect class='skin' x='40' y='10' width='40' height='30'/></g>
    <g id='horn' data-pivot='60 10' data-parent='head' data-only='mutant'><rect width='9' height='9'/></g>)");
  ASSERT_EQ(Bake(), std::vector<std::string>());

  // The horn is marked for the mutant alone, so the plain rig has one part and the variant has
  // two.
  ASSERT_EQ(Rig::Find("cast/imp")->Parts.size(), 1u);
  const Rig::Part head = Rig::Find("cast/imp")->Parts[0];
  // The head's pivot at 60 40 lies 10 to the right of the rig's pivot and 60 above it. Divided by
  // 10 this gives (1, 6), with y turned to point up.
  EXPECT_EQ(head.Joint, Vec2(1, 6));
  // Bounds are taken from the part's own pivot. The rect spans x 40 to 80 and y 10 to 40 around 60
  // 40, which gives -2 to 2 across and 0 to 3 up.
  EXPECT_EQ(head.Picture.Bounds(), (Rect{{-2, 0}, {2, 3}}));
  EXPECT_EQ(Rig::Find("cast/imp@mutant")->Parts.at(1).Parent, "head");
  EXPECT_EQ(MiddleOf("cast/imp#head"), (Pixel{255, 0, 0, 255}));
  // The colour is stored multiplied by its opacity: 255 * 0.2 = 51 in both blue and alpha.
  EXPECT_EQ(MiddleOf("cast/imp@mutant#head"), (Pixel{0, 0, 51, 51}));
  // A rig is stored as its parts, so its bare name finds no sprite.
  EXPECT_FALSE(Sprite::Find("cast/imp"));

  // Only the library changes here. With the same cache, a rig whose reuse was judged by its own
  // file alone would come out red again.
  Draw("kit", "data-kind='library'", "<style>.skin{fill:#0f0}</style>");
  Bake("/second");
  EXPECT_EQ(MiddleOf("cast/imp#head"), (Pixel{0, 255, 0, 255}));
}

TEST_F(ArtBakeTest, SheetDrawsEachGroupAloneAndTrimsIt) {
  Draw("ui/kit", "data-kind='sheet'", R"(
    <g id='dot' data-box='0 0 90 60' data-density='2'><rect x='10' y='10' width='10' height='10' fill='#0f0'/></g>
    <g id='panel' data-slice='1 2 3 4'><rect width='30' height='30' fill='#f00'/></g>)");
  ASSERT_EQ(Bake(), std::vector<std::string>());
  // The size follows data-box and not the small square drawn in it: 90 by 60 becomes 30 by 20, a
  // third each way.
  EXPECT_EQ(Sprite::Get("ui/kit#dot").WidgetSize(), Vec2(30, 20));
  // Ink is the share of the box that is painted. The square takes 10 of 90, about 0.11, which
  // leaves some room for a margin under the limit of 0.2.
  EXPECT_LT(Sprite::Get("ui/kit#dot").Info().Ink.Width(), 0.2f);
  EXPECT_EQ(MiddleOf("ui/kit#dot"), (Pixel{0, 255, 0, 255}));
  // The low border takes the first and the last of the four slice numbers, the left and the bottom
  // edge.
  EXPECT_EQ(Sprite::Get("ui/kit#panel").Info().LowBorder, Vec2(1, 4));
}

TEST_F(ArtBakeTest, FaultsNameTheirFileAndLine) {
  const struct {
    const char *Attributes, *Body, *Error;
  } kCases[] = {
      {"", "\n<g></h>\n\n", "bad.svg:3: bad XML"},
      {"", "<text>Hi</text>", "bad.svg:2: pictures hold no <text>"},
      {"", "<use href='#gone'/>", "bad.svg:2: nothing has the id 'gone'"},
      {"data-uses='gone'", " ", "bad.svg:1: data-uses names 'gone'"},
      {"data-pivto='1 2'", "", "bad.svg:1: unknown attribute data-pivto"},
      {"data-pivot='1'", "", "bad.svg:1: data-pivot needs 2"},
      {"data-density='99'", "", "over the limit"},
      {"data-kind='rig'", "<g id='a' data-parent='b'/>", "bad.svg:2: data-parent names 'b'"},
      {"data-kind='rig'", "<g id='a' data-parent='a'/>", "bad.svg:2: data-parent leads in a circle"},
      {"data-kind='sheet'", "<g id='a'/>\n<g id='a'/>", "bad.svg:3: another group"},
      {"data-kind='sheet'", "<path d='M0 0h9'/>", "bad.svg:2: in a rig or a sheet"},
  };
  // The same file is written over each time, so no fault from an earlier case is left to be
  // counted.
  for (const auto& row : kCases) {
    Draw("bad", row.Attributes, row.Body);
    const auto errors = Bake();
    ASSERT_EQ(errors.size(), 1u) << row.Error;
    EXPECT_NE(errors[0].find(row.Error), std::string::npos) << errors[0];
  }
}

// The index as the bake writes it: sorted keys, whole numbers where a number is whole, no page for a sprite of no ink.
TEST(AtlasIndex, GivesEachSpriteAndRigAsWrittenAndRefusesDamage) {
  TemporaryFolder resources;
  resources.Write("Art/set/atlas.json", R"({"pages":[[8,4]],"rigs":{"doll":[{"at":[0.25,-1],"id":"arm","parent":""},
    {"at":[0,0.1],"id":"hand","parent":"arm"}]},"sprites":{"blank":{"box":[-1,-2,3,4],"slice":[1,2,1,1],"unit":10},
    "doll#arm":{"box":[0,0,2,2],"ink":[0,0,1,2],"page":0,"pixels":[2,0,4,4],"slice":[0,0,0,0],"unit":100},
    "doll#hand":{"box":[0,0,1,1],"ink":[0,0,1,1],"page":0,"pixels":[0,0,2,2],"slice":[0,0,0,0],"unit":100.5}}})");
  // This page size has one number where two are needed. Setting the folder does not complain; the
  // damage is reported when a name from that set is looked up.
  resources.Write("Art/broken/atlas.json", R"({"pages":[[8]],"rigs":{},"sprites":{}})");
  Resources::SetFolder(resources.Path());

  const SpriteInfo& blank = Sprite::Get("set/blank").Info();
  EXPECT_EQ(blank.Name, "set/blank");
  // The four numbers of a box are its low corner and its high corner, not a corner and a size.
  EXPECT_EQ(blank.Box, (Rect{{-1, -2}, {3, 4}}));
  EXPECT_EQ(blank.PerWorldUnit, 10);
  // The slice 1 2 1 1 is in the order left, top, right, bottom: low is left and bottom, high is
  // right and top, so the 2 ends up in the high border.
  EXPECT_EQ(blank.LowBorder, Vec2(1, 1));
  EXPECT_EQ(blank.HighBorder, Vec2(1, 2));
  EXPECT_EQ(blank.Page, nullptr);

  const SpriteInfo& arm = Sprite::Get("set/doll#arm").Info();
  ASSERT_NE(arm.Page, nullptr);
  EXPECT_EQ(arm.Page->File, resources.Path() + "/Art/set/page-0.png");
  EXPECT_EQ(arm.Page->FileSize, Vec2(8, 4));
  // Ink is given in the box's units and kept as a share of it: 1 of 2 across is 0.5, and 2 of 2 up
  // is 1.
  EXPECT_EQ(arm.Ink, (Rect{{0, 0}, {0.5f, 1}}));
  // The pixels 2 0 4 4 are a corner and a size on a page of 8 by 4. Across that is 2/8 to 6/8. The
  // low y is 1 and the high y is 0 because rows on the page count downwards while the box counts
  // up.
  EXPECT_EQ(arm.Uv, (Rect{{0.25f, 1}, {0.75f, 0}}));
  EXPECT_EQ(Sprite::Get("set/doll#hand").Info().PerWorldUnit, 100.5f);

  const Rig& doll = *Rig::Find("set/doll");
  ASSERT_EQ(doll.Parts.size(), 2u);
  EXPECT_EQ(doll.Parts[1].Name, "hand");
  EXPECT_EQ(doll.Parts[1].Parent, "arm");
  EXPECT_EQ(doll.Parts[1].Picture.Name(), "set/doll#hand");
  EXPECT_EQ(doll.Parts[0].Joint, Vec2(0.25f, -1));
  EXPECT_EQ(doll.Parts[1].Joint, Vec2(0, 0.1f));

  // A damaged index throws, while a set that is not there just finds nothing. Callers can thus
  // tell a broken bake from an unknown name.
  EXPECT_THROW(Sprite::Find("broken/any"), std::runtime_error);
  EXPECT_FALSE(Sprite::Find("missing/any"));
}

}  // namespace
}  // namespace engine
