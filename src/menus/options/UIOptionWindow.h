#pragma once

#include "data/Kinds.h"
#include "engine/core/Math.h"
#include "menus/UIMenuWindow.h"
#include "platform/cloud/UIOptionCloudPopup.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIStringController;

// The options. A change takes effect at once, and is written to the options file when the window closes, or when the
// game goes to the background with the window open: the game may be ended there, and it reads the file back on its
// return.
class UIOptionWindow : public UIMenuWindow {
 public:
  Ref<Node> WindowRect;
  Ref<Button> Close;
  Rgba ColorEnable, ColorDisable;
  Ref<Slider> BGM, SFX;
  Ref<Button> ChangeLangLeft, ChangeLangRight;
  Ref<Label> LangText;

  // Of each pair, the left button turns the option off and the right one on.
  Ref<Button> FrameLeft, FrameRight, PreventSleepLeft, PreventSleepRight;
  Ref<Button> PushNoticeLeft, PushNoticeRight, AllowHapticLeft, AllowHapticRight;
  Ref<UIStringController> FrameText, PreventSleepText, PushNoticeText, AllowHapticText;
  Ref<Node> AllowHapticObj;

  Ref<Button> AgreementEU, CloudUpload, CloudDownload;
  Rgba CloudUploadEnableColor, CloudDownloadEnableColor;
  Ref<Node> CloudLoginMask;
  Ref<UIStringController> CloudName, CloudLoginMaskText;

  void OpenWindow();
  void closeWindow() override;
  bool IsOpen() const;

  // From the world page, while the options window may be open.
  void OnApplicationFocusOut();
  void OnApplicationWakeUp();  // after the options file has been read back

  void Declare(Fields& fields) override;

 private:
  void Initialize();
  void wireVolumes();
  void wireSwitch(Button& left, Button& right, void (*apply)(bool isOn));
  void stepLanguage(int step);
  void changeLang(eLang lang);
  void SetVisualStates();
  void showUsable(Button& button, bool isUsable, Rgba color) const;
  Routine HideUnder(Ref<Node> consent);  // the window stays open, its panel hidden until the consent window goes

  UIOptionCloudPopup CloudPopup;
};

}  // namespace skarn
