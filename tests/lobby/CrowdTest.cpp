// A full floor: what is drawn over its crowd, where a beast just made shows in it, and where no beast may stand.

#include <cmath>
#include <span>

#include "engine/input/Collider.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "menus/help/UIHelpMessage.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

class CrowdTest : public WorkshopTest {
 protected:
  // Beasts of the first kind that have stood there a while, close together about a place, as on a full floor.
  static void Crowd(Vec2 middle, int count = 40) {
    for (int i = 0; i < count; ++i) Put(kFirst, middle + Vec2(i % 8 - 3.5f, i / 8 - 2.0f) * 0.9f)->BlendIn();
  }
  static Vec2 Middle(const BeastSpirit& beast) { return beast.Coll2D()->Bounds().Center(); }
};

// A beast stands behind the tip bar as a tip scrolls through it, and behind each switch's word as it is said: neither
// shows through them.
TEST_F(CrowdTest, TheTickerAndTheSwitchesWordsHideTheBeastsBehindThem) {
  Enter([] {
    for (const eLobbyStatus machine : {eLobbyStatus::AutoCreate, eLobbyStatus::AutoUnion})
      UserProperty::LobbyFuncLevel[machine].SetValue(1);
    UserProperty::ActiveAutoCreate = UserProperty::ActiveAutoUnion = true;
  });
  const auto& ticker = *playtest::FindVisible("TipBar")->Get<UIHelpMessageBanner>();
  const struct {
    const char* What;
    const Graphic* Shade;  // its alpha is the fade
    float Fullest;
  } words[] = {{"the ticker", ticker.ParentImg.Get(), 0.35f},
               {"the summon's word", LobbyScene().AutoCreator->StateText.Get(), 1},
               {"the merge's word", LobbyScene().AutoUnion->StateText.Get(), 1}};
  for (const auto& word : words) {
    ASSERT_TRUE(RunUntil([&] { return word.Shade->Owner().IsActive() && word.Shade->Color.a >= word.Fullest; }, 60))
        << word.What;
    const Vec2 middle = word.Shade->Owner().WorldRect().Center();
    const Ref<BeastSpirit> beast = Put(kThird, middle - Vec2(0, 1.5f));
    Step();
    const std::optional<float> cover = CoverOver(*beast, middle);
    ASSERT_TRUE(cover) << "no beast behind " << word.What;
    EXPECT_GT(*cover, 0.99f) << word.What;
    Ruler().RemoveBeastBaby(*beast);
  }
}

// A beast made where others stand in front of it comes out over them, and the finger takes it there, until the player
// has touched it or it has strolled off of its own accord.
TEST_F(CrowdTest, ABeastJustMadeStandsOutOfTheCrowdUntilItIsTouchedOrStrolls) {
  Enter();
  const Vec2 middle = LobbyScene().LobbyFence.Center() + Vec2(4, 3);
  Crowd(middle);
  const Vec2 place = middle + Vec2(0.2f, 0.5f);  // just behind a row of the crowd
  const struct {
    const char* How;
    bool ByMerge;
    bool ByTouch;  // or by a stroll
  } cases[] = {{"a merge", true, true}, {"a summon", false, false}, {"a merge", true, false}};
  for (const auto& c : cases) {
    const Ref<BeastSpirit> made = [&] {
      if (!c.ByMerge) return Ref<BeastSpirit>(&Ruler().RequestBeastSummon(place));
      const auto first = Put(kThird, {-8, 22}), second = Put(kThird, {6, 22});
      Step();
      Ruler().RequestUnion(*first, *second, place, true, false);
      return Ruler().Babies.back();
    }();
    Run(0.2f);
    const Vec2 seen = Middle(*made);
    const std::optional<float> hidden = [&] {
      made->BlendIn();
      Step();
      const std::optional<float> cover = CoverOver(*made, seen);
      made->StandOut();
      Step();
      return cover;
    }();
    ASSERT_TRUE(hidden && *hidden > 0.99f) << "nothing stands in front of " << c.How << "'s beast";
    EXPECT_EQ(SeenAt(seen), made.Get()) << c.How;
    EXPECT_EQ(PressedAt(OnScreen(Vec3(seen, 0))), made.Get()) << c.How;
    EXPECT_EQ(CoverOver(*made, seen).value_or(1), 0.0f) << c.How;

    if (c.ByTouch) {
      finger.Press(OnScreen(Vec3(seen, 0)));
      Run(0.1f);
      finger.Release();
    } else {
      made->SetCurrentState(ePawnState::Lobby_Stroll);
    }
    Run(1);
    EXPECT_GT(CoverOver(*made, Middle(*made)).value_or(1), 0.5f)
        << c.How << ", after a " << (c.ByTouch ? "touch" : "stroll");
    Ruler().RemoveBeastBaby(*made);
  }
}

// How much of the beast's picture the controls' cover, as far as their boxes tell.
float ShareBehind(const BeastSpirit& beast, std::span<const Rect> controls) {
  Rect picture{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const auto& sprite : beast.SpriteRenderers()) {
    const Rect ink = sprite->InkBounds();
    if (!sprite->UnderGroup && ink.Min.x <= ink.Max.x) {
      picture = picture.Including(sprite->Owner().WorldTransform().Apply(ink));
    }
  }
  float behind = 0;
  for (const Rect& control : controls) {
    const Rect both = picture.Intersection(control);
    if (both.Width() > 0 && both.Height() > 0) behind += both.Width() * both.Height();
  }
  return behind / (picture.Width() * picture.Height());
}

// A small beast put down where a control hides it most walks off until the controls hide no more than a third of it;
// no summon lands where they would hide more.
TEST_F(CrowdTest, NoBeastStandsBehindTheFloorsControls) {
  Enter([] {
    for (const eLobbyStatus machine : {eLobbyStatus::AutoCreate, eLobbyStatus::AutoUnion, eLobbyStatus::CreatorUpgrade})
      UserProperty::LobbyFuncLevel[machine].SetValue(1);
  });
  constexpr float kMostHidden = 1.0f / 3;
  const std::string controls[] = {"BeastTrash/Bin", "AutoSummon/Switch", "AutoMerge/Switch", "BeastCreator/Selector"};
  std::vector<Rect> areas;
  for (const std::string& path : controls) {
    const Node* control = playtest::FindVisible(path);
    ASSERT_TRUE(control) << path;
    areas.push_back(control->WorldRect());
  }
  const Ref<BeastSpirit> probe = Put(kThird, {0, 22});  // of the smallest kinds
  probe->Owner().SetActive(false);
  const auto shareAt = [&](Vec2 feet, std::span<const Rect> hiding) {
    probe->Owner().SetPosition(Vec3(feet, 0));
    return ShareBehind(*probe, hiding);
  };

  const Rect& fence = LobbyScene().LobbyFence;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    Vec2 worst{};
    for (float x = fence.Min.x; x <= fence.Max.x; x += 0.25f) {
      for (float y = fence.Min.y; y <= fence.Max.y; y += 0.25f) {
        if (LobbyScene().IsOutsideCreator({x, y}) && shareAt({x, y}, {&areas[i], 1}) > shareAt(worst, {&areas[i], 1}))
          worst = {x, y};
      }
    }
    ASSERT_GT(shareAt(worst, {&areas[i], 1}), kMostHidden) << controls[i] << " hides no beast in the fence";
    // The control stands there when the beast arrives, or it is shown later, as a loaded floor's controls are.
    Node& control = *playtest::FindVisible(controls[i]);
    for (const bool isShownLater : {false, true}) {
      control.SetActive(!isShownLater);
      const Ref<BeastSpirit> beast = Put(kThird, worst);
      beast->BlendIn();
      Run(0.5f);
      control.SetActive(true);
      EXPECT_TRUE(RunUntil([&] { return ShareBehind(*beast, areas) <= kMostHidden; }, 8))
          << controls[i] << (isShownLater ? ", shown later" : "");
      Ruler().RemoveBeastBaby(*beast);
    }
  }

  int hidden = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    for (const float margin : {0.0f, 3.0f})
      hidden += shareAt(LobbyScene().GetRandomPosInsideFence(margin), areas) > kMostHidden;
  }
  EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace skarn
