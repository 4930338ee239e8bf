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
  Ref<Image> ParentImg;  // its alpha carries the fades, and is only a shade at its fullest
  // Drawn under the shade, fully opaque when the shade is at its fullest, so that the beasts that walk behind the bar
  // do not show through it. Optional.
  Ref<Image> Backing;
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
  void SetBarAlpha(float alpha);

  bool isInitialized = false;
  Subscriptions subscriptions;
};

}  // namespace skarn
