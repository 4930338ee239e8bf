// A full floor: what is drawn over its crowd.

#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "menus/help/UIHelpMessage.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

class CrowdTest : public WorkshopTest {};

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

}  // namespace
}  // namespace skarn
