#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace skarn {

class UIStringController;

// Shows a random tip each time its node becomes active, once the tutorial is over.
class UIHelpMessage : public Component {
 public:
  Ref<UIStringController> HelpString;

  virtual void ShowMsg();
  int GetHelpText();  // a text id; tips on gear and inventions join as the account grows

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override { ShowMsg(); }

  std::vector<int> helpTextID;
  bool isAddEquipHelp = false, isAddInventHelp = false;
};

// A bar in the lobby through which one tip after another scrolls.
class UIHelpMessageBanner : public UIHelpMessage {
 public:
  Ref<Image> ParentImg;
  Ref<Node> ParentObj;
  Ref<Node> StartGuide, EndGuide;
  Ref<Node> SentenceGuide, SentenceEndGuide;  // these two move with the text

  void ShowMsg() override;

  void Declare(Fields& fields) override;

 private:
  void OnDisable() override { rewind(); }
  void Initialize();
  void ShowByLang(eLang lang);
  Routine HelpBanner();
  void rewind();

  bool isInitialized = false;
  Subscriptions subscriptions;
};

}  // namespace skarn
