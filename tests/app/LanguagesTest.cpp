/*
 * Walks the game's screens and judges the labels found there, once for each language and once
 * after a switch of language in the options. The shared walk hands labels to the replaceable
 * function inspect, so a test sets what counts as a fault by assigning it. One test looks for
 * missing glyphs, overflow, shrunken print and unfilled placeholders, the other for English left
 * behind. The walk counts on EnterWithEverythingFound having run first, since later steps use the
 * beast it puts in the first lane slot.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/device/PhoneInfo.h"
#include "data/save/SaveStore.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/equipment/UIEquipItemInfo.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/library/UIBossLibraryStoryWindow.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

// The value of eLang::Unknown serves as the count, so the languages must be numbered from 0
// without a gap and Unknown must follow the last of them.
constexpr int kLanguageCount = static_cast<int>(eLang::Unknown), kGradeCount = 35, kBossCount = 10, kSkillLevel = 100,
              kCancelText = 13, kLevelsThatUnlock = 200;
constexpr float kLegibleSize = 7.5f;  // on a screen 360 wide

// Messages that play brings up only now and then.
constexpr int kToasts[] = {1000001,  1000002,  1901130,  1901910,  50300076, 50609112, 51300010, 80000020,
                           80000021, 80000030, 89000001, 91000020, 91000022, 99003000, 99003010, 99999998};
// On loading a damaged save, and on a failed save by its cause.
constexpr int kSaveNotices[] = {71000002, 71000003, 71000004, 71000005, 71000006, 71000007};
// Text IDs for one popup. Button goes on the right button, while the left one gets kCancelText in
// every popup.
struct PopupTexts {
  int Title, Content, Button;
};
constexpr PopupTexts kPopups[] = {
    {71000001, 71000003, 10},       {82000980, 82000982, 10},       {82000965, 82000966, 82000967},
    {82000930, 82000936, 10},       {82000912, 82000913, 82000914}, {72000100, 72000101, 72000104},
    {91000010, 91000011, 91000012}, {93000000, 93000011, 93000002}, {50780000, 50785001, 50730000},
    {50790020, 50790021, 10},       {78000020, 78000021, 78000022}, {1901110, 1901106, 1901107},
    {1901400, 1901401, 1901402},    {1901200, 1901201, 1901200},    {88000010, 88000011, 10}};

// Walks through the game's screens and shows every label on them to `inspect`.
class LanguagesTest : public WorkshopTest {
 protected:
  // Does nothing until a test assigns it, so the walk can also be used just to open the screens.
  std::function<void(const Label&)> inspect = [](const Label&) {};

  void EnterWithEverythingFound() {
    Enter([] {
      UserProperty::MaxClearStage.SetValue(1999);
      for (int grade = 1; grade <= kGradeCount; ++grade) {
        UserProperty::SetBeastDiscovery(BeastIDOfGrade(grade));
        UserProperty::SetBeastDiscovery(MutantBeastID(BeastIDOfGrade(grade)));
        UserProperty::BeastLevel[BeastIDOfGrade(grade)].SetValue(kSkillLevel);
      }
      for (int pick = 0; pick < 500; ++pick) {
        // Set anew before each of the 500 picks, so that no pick depends on what the earlier ones
        // left.
        UserProperty::Candy.SetValue(kCandy);
        UserProperty::RequestInventPickUp();
      }
    });
    // VisitWindows later holds a finger on this slot and expects the beast's window, so the slot
    // must not stay empty.
    const Ref<BeastSpirit> fighter = Put(kFirst);
    Run(1);
    finger.Drag(OnScreen(*fighter), FirstLaneSlot());
  }

  static Vec2 FirstLaneSlot() { return *playtest::TouchPoint(playtest::RequireTouchable("LaneSlots/LaneSlot")); }

  // Rows that are scrolled out of sight count too.
  void Look(float secondsFirst = 0.5f) {
    // Play runs on before the labels are read, which gives what was just opened time to appear.
    Run(secondsFirst);
    for (const Label* label : World::FindAll<Label>()) {
      if (!label->Text.empty()) inspect(*label);
    }
  }

  // Expects the bottom tabs to be in reach. RewardsTab and ShopTab come before their own inner
  // tabs, which can be tapped only once the page is open, and LobbyTab comes last so that the next
  // steps begin in the lobby.
  void VisitPages() {
    for (const char* tab : {"GearTab", "UpgradeTab", "CreatorTab", "BattleTab", "InventionsTab", "RewardsTab",
                            "RewardTabs/QuestTab", "RewardTabs/BookTab", "RewardTabs/BossTab", "ShopTab",
                            "ShopTabs/GoodsTab", "ShopTabs/VideosTab", "ShopTabs/StoreTab", "LobbyTab"}) {
      Tap(tab);
      Look();
    }
  }

  void VisitWindows() {
    for (const char* opener : {"TopBar/Option", "MutantMachine/Help"}) {
      Tap(opener);
      LookAndClose();
    }
    Tap("GearTab");
    finger.Hold(FirstLaneSlot(), 1.5f);
    Run(0.5f);
    EXPECT_TRUE(IsVisible("BeastInfoWindow"));
    LookAndClose();
    Tap("LobbyTab");
    for (int boss = 0; boss < kBossCount; ++boss) {
      // Each boss has its own thousand: boss 0 shows 4100301 to 4100999 and boss 9 shows 4109301
      // to 4109999.
      LobbyScene().BossLibraryWindow->ShowWindow(4100301 + 1000 * boss, 4100999 + 1000 * boss);
      LookAndClose();
    }
    VisitTooltipsAndLevelUps();
    app().UI->ShowRatePopup();
    LookAndClose();
    for (int grade = 1; grade <= kGradeCount; ++grade) {
      for (const int id : {BeastIDOfGrade(grade), MutantBeastID(BeastIDOfGrade(grade))}) {
        // The 70 calls follow each other without a close between them, and the last window is
        // still open when the walk returns.
        LobbyScene().NewBeast->ShowWindow(id, 10, [] {});
        Look(0.05f);
      }
    }
  }

  void VisitTooltipsAndLevelUps() {
    Tap("GearTab");
    for (const auto& [id, item] : db().EquipItemDic) {
      // One frame and the window's own labels are enough here, which keeps a walk over all items
      // far shorter than a Look for each. Unlike Look, this loop and the next pass on empty labels
      // too, so inspect must cope with an empty Text.
      LobbyScene().EquipItemInfo->ShowItemInfo(LobbyScene().Floor->Position(), id, 10);
      Run(kFrame);
      for (const Label* label : LobbyScene().EquipItemInfo->Owner().GetAllInChildren<Label>()) inspect(*label);
    }
    Tap("LobbyTab");
    for (int level = 2; level <= kLevelsThatUnlock; ++level) {
      // No frame runs between the 199 levels, so this relies on ShowWindow filling its labels
      // before it returns.
      LobbyScene().AccountLevelUp->ShowWindow(level, 100, 100, [] {});
      for (const Label* label : LobbyScene().AccountLevelUp->Owner().GetAllInChildren<Label>()) inspect(*label);
    }
  }

  void VisitMessages() {
    // The same three sample values go to every text, filling {0}, {1} and {2} where a text uses
    // them. Without them the inspection would report the braces as unfilled.
    const auto filled = [](int id) { return Format(Localize::Word(id), 1900, 2000, 12.5); };
    for (const int id : kToasts) {
      app().UI->ShowSplash(filled(id));
      Look(0.1f);
    }
    for (const int text : kSaveNotices) {
      ShowSaveNotice(text, [] {});
      Look();
      // Each notice is dismissed and given half a second to go, so that the next one is not looked
      // at behind it.
      Tap("Popup/Right");
      Run(0.5f);
    }
    for (const PopupTexts& popup : kPopups) {
      app().UI->ShowPopupWindow({.Title = filled(popup.Title),
                                 .Content = filled(popup.Content),
                                 .LBttnText = filled(kCancelText),
                                 .RBttnText = filled(popup.Button),
                                 .RBttnAction = [] {}});
      Look();
      Tap("Popup/Right");
      Run(0.5f);
    }
  }

  void LookAndClose() {
    Look();
    PressBack();
    Run(0.5f);
  }
};

class EveryLanguageTest : public LanguagesTest, public testing::WithParamInterface<int> {
 protected:
  EveryLanguageTest() {
    // Looks at the text as it was set, so a brace is found even where the layout cuts the text
    // short.
    inspect = [this](const Label& label) {
      CheckFit(label);
      if (label.Text.find('{') != std::string::npos) Report(label, "has an unfilled placeholder");
    };
  }
  // The language is chosen before the test opens the title, so the very first screen already has
  // to come up in it.
  void SetUp() override { PhoneInfo::SetLanguage(static_cast<eLang>(GetParam())); }

  void CheckFit(const Label& label) {
    const TextLayout& shown = label.AsShown();
    if (shown.MissingGlyphs() > 0) Report(label, "lacks a glyph");
    if (shown.Overflows()) Report(label, "overflows");
    const float size = shown.FontSize() * UnitsOf(label.Owner());
    // Only text that the layout has shrunk below its style's size is judged, so print that is
    // small by design passes. On a canvas 180 wide a unit counts double: a shown size of 3.5 gives
    // 7 and is reported, while 4 gives 8 and passes.
    if (shown.FontSize() < label.Style.FontSize && size < kLegibleSize) Report(label, Format("is {0:0.0} high", size));
  }

  // The lobby's canvas is 360 wide and the others 180. Scaling by an animation does not count.
  static float UnitsOf(const Node& widget) { return 360 / widget.GetInParents<Canvas>()->Owner().Size().x; }

  void Report(const Label& label, const std::string& fault) {
    // A text is reported once per test, with the first fault and the first place found. A second
    // fault of the same text shows up only after the first is mended.
    if (reported.insert(label.Text).second) ADD_FAILURE() << label.Owner().Path() << ' ' << fault << ": " << label.Text;
  }

  // The fixed texts of the windows and states that the walk does not open.
  void CheckHiddenLabels(Node& root) {
    for (UIStringController* text : root.GetAllInChildren<UIStringController>(Search::All)) {
      // A negative ID means that no fixed text belongs to the label.
      if (text->StringID < 0) continue;
      // A label that was never shown may not have its text yet, so it is filled in here before
      // being measured.
      text->ForceInitialize();
      // A text with a placeholder gets its values only when it is shown, so its raw length would
      // say nothing about the fit.
      if (text->GetLabel().Text.find('{') == std::string::npos) CheckFit(text->GetLabel());
    }
  }

 private:
  std::set<std::string> reported;
};

TEST_P(EveryLanguageTest, EveryLabelIsWholeAndLegible) {
  OpenTitle();
  ASSERT_EQ(Localize::Current(), static_cast<eLang>(GetParam()));
  Look();
  // The first press on the title brings up what LookAndClose then inspects and closes with a
  // second press.
  PressBack();
  LookAndClose();
  for (const TemplateRef& consent : {app().UIElements->AgreementEU, app().UIElements->AgreementKR}) {
    // Both consent windows are built by hand, so that each is seen in every language. They are
    // destroyed afterwards, lest they cover the title.
    Node& window = consent->Clone(&app().UI->Owner());
    window.SetActive(true);
    Look();
    CheckHiddenLabels(window);
    window.Destroy();
  }

  EnterWithEverythingFound();
  VisitPages();
  VisitMessages();
  // Goes after the other walks because it leaves a window open at its end.
  VisitWindows();
  CheckHiddenLabels(World::Root());
  CheckHiddenLabels(app().UIElements->Ending->Clone(&app().UI->Owner()));

  // Texts that only rare events show must at least have their glyphs.
  TextLayout layout;
  for (const auto& [id, row] : db().LocalizeDic) {
    // Only the glyphs matter here, so the layout gets neither a style nor a size of its own.
    layout.Set(Localize::Word(id), {}, {});
    EXPECT_EQ(layout.MissingGlyphs(), 0) << id;
  }
  // The names of all languages are tried under each language, since a player must be able to read
  // their own from any other.
  for (const auto& [language, name] : App::LanguageWord()) {
    layout.Set(name, {}, {});
    EXPECT_EQ(layout.MissingGlyphs(), 0) << name;
  }
}

// Range leaves out its end, so Unknown is not run. Each run is named after its language, which
// lets a filter pick one.
INSTANTIATE_TEST_SUITE_P(, EveryLanguageTest, testing::Range(0, kLanguageCount),
                         [](const auto& test) { return std::string(EnumName(static_cast<eLang>(test.param))); });

// Three small Latin letters in a row, outside colour tags and the words that every language keeps.
bool HasLatinWord(std::string text) {
  for (const std::string kept : {"Skarnholt", "fps", "color"}) {
    // The search starts afresh after each erasure, and the text shrinks every time, so the loop
    // ends.
    for (std::size_t at = text.find(kept); at != std::string::npos; at = text.find(kept)) text.erase(at, kept.size());
  }
  const auto isSmall = [](char letter, bool) { return letter >= 'a' && letter <= 'z'; };
  // The value true merely fills the predicate's unused second parameter. "Max 3" has two small
  // letters in a row and passes, while "Gold" has three and counts as a word.
  return std::search_n(text.begin(), text.end(), 3, true, isSmall) != text.end();
}

TEST_F(LanguagesTest, ASwitchInTheOptionsLeavesNoEnglishAndSurvivesARestart) {
  EnterWithEverythingFound();
  ASSERT_EQ(Localize::Current(), eLang::EN);
  // Opens the pages in English first, with nothing inspected, so that the switch has to renew
  // labels that already exist.
  VisitPages();
  Tap("TopBar/Option");
  Tap("Language/Left");

  std::map<std::string, std::string> english;
  inspect = [&](const Label& label) {
    // Keyed by path, so a label seen on several visits fails once, with its latest text. The
    // device's ID is no translated text and may hold letters in a row.
    if (label.Owner().Name() != "DeviceID" && HasLatinWord(label.Text)) english[label.Owner().Path()] = label.Text;
  };
  ASSERT_EQ(Localize::Current(), eLang::KR);
  // Looks without letting time pass, so the open options window must have changed its texts at
  // once.
  Look(0);
  Tap("OptionWindow/Close");
  VisitPages();
  VisitWindows();
  for (const auto& [path, text] : english) ADD_FAILURE() << path << " still says: " << text;

  // Starting over from the title shows that the choice was stored and not just held by the running
  // game.
  OpenTitle();
  EXPECT_EQ(Localize::Current(), eLang::KR);
}

}  // namespace
}  // namespace skarn
