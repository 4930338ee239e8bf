#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/BackKey.h"
#include "app/ui/UIWindowInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace skarn {

class UIBlocker;
class UIPopMsg;
class UISplash;
class UIWindowElement;

enum class ePopMsgMoveType { Up, Down, Stop };

// What lies above every screen: popups, toasts, floating numbers, the blocker and the mask; and the window fades.
class UIService : public Component {
 public:
  Ref<UISplash> Splash;
  Ref<UIPopMsg> PopMsg;
  Ref<UIWindowElement> PopupWindow;
  Ref<UIBlocker> Blocker;
  Ref<Node> ScreenMask;

  void Initialize();

  // Popups show one at a time, in the order they were asked for.
  void ShowPopupWindow(UIWindowInfo popupInfo);
  const UIWindowInfo* ShownPopup() const;  // null when there is none
  void ShowGameExitWindow(Action backAction);
  void CloseQuitGameWindow();
  // A held popup, and the blocker behind it, wait unseen and come back on release, to be answered. The ending holds
  // them, as it hides the world that they belong to and takes every touch.
  void HoldPopups(bool isHeld);
  void ShowOneButtonPopup(std::string title, std::string content, std::string button, Action onClose,
                          bool isShowButtonOnlyForAndroid = false, int width = 160, int height = 100);
  void ShowRatePopup();
  void ShowCheckDataPopup(Action onRetry);

  // Toasts.
  void ShowSplash(const std::string& spText, Sprite icon = {});
  void ShowPushConsentResult(bool forceAgree = false);

  // Floating numbers, at a world position. The last four are dropped when too many are showing.
  void ShowPopMsg(const std::string& msgText, float fontSize, Rgba fontColor, Vec2 popPos, ePopMsgMoveType moveType,
                  int layer = 5, float lifeTime = 1, float moveSpeed = 1);
  void ShowDmgPopMsg(float damage, Vec3 hitPos);
  void ShowCriDmgPopMsg(float damage, Vec3 hitPos);
  void ShowSkillDmgPopMsg(float damage, Vec3 hitPos);
  void ShowHealPopMsg(float healAmount, Vec3 hitPos);

  // Fades of a window's active images and labels, on real time; await or start them. They hold the back key and,
  // with `needBlock`, every widget, and let go however they end. A window that is inactive when its fade-in starts
  // just appears; a fade-in ignores its speed. A fade-out leaves the window inactive, with its colours restored.
  Routine FadeInWindow(Node& window, float speed = 16, bool needBlock = true);
  Routine FadeOutWindow(Node& window, float speed = 24, bool needBlock = true);
  // The same, started now. `onEnd` does not run if the window is destroyed first.
  RoutineHandle StartFadeIn(Node& window, Action onEnd = {}, bool needBlock = true);
  RoutineHandle StartFadeOut(Node& window, Action onEnd = {}, float speed = 24, bool needBlock = true);

  // The blocker swallows touches and the back key. It does not nest.
  void CallBlocker(bool useIndicator = true);
  void DismissBlocker();
  void MakeBlackOutScreen();
  void ClearBlackOutScreen();

  void SetUIRatio();
  void SetCameraFarClipCrop();
  void SetCameraFarClipRestore();

  void Declare(Fields& fields) override;

 private:
  void showFrontPopup();
  void answerPopup(Action action);

  std::deque<UIWindowInfo> popupWindowQueue;  // its front is on screen
  BackKeyStack::Entry popupBackEntry = 0;
  bool popupsHeld = false;
};

}  // namespace skarn
