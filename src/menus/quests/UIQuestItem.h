#pragma once

#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "menus/quests/UIRewardItem.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace skarn {

// One quest's row. It rises to the top of the list when its goal is met, and sinks for good after the last goal.
class UIQuestItem : public UIRewardItem {
 public:
  bool IsCandy = true;  // otherwise it pays meat; set it before Initialize
  eQuest Type = eQuest::NewBeast;
  bool IsActiveQuest = false, IsQuestCompleted = false;

  Ref<Image> Icon, RewardIcon;
  Ref<Label> ProceedText;
  Ref<Slider> Progress;
  Ref<Node> HelpButton, NoQuestMask, EmphasisObj;

  void Initialize(eQuest quest);
  void ReloadInfo();
  void SetQuestComplete();
  void SetEnableButton() override;
  static int GetQuestValue(eQuest quest);  // the progress; inventions count in tenths of a percent

  void Declare(Fields& fields) override;

 private:
  void showProgress(int value);
  void collect();

  int cachedGoal = 0;
  Subscriptions canceler;
};

// Makes the button on its node explain how the lobby grows.
class UIQuestHelpBeastSpace : public Component {
 private:
  void OnStart() override;

  Ref<Button> SelfButton;
};

// The gleam over a row, which hides itself once it has been seen.
class UIQuestEmphasis : public Component {
 private:
  void OnEnable() override;
};

}  // namespace skarn
