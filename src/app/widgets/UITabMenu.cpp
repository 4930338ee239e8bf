/*
 * Keeps one tab of a row selected. Clicks and RequestActiveTab both lead to OnActiveTab, which
 * updates every tab's colour and objects, then applies the selected tab's camera planes and sound.
 * currentButton remembers the choice, and OnStart reads it to see whether a default is still
 * needed.
 */
#include "app/widgets/UITabMenu.h"

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "data/device/PhoneInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr float kUncutNear = 0.3f, kUncutFar = 50;

}  // namespace

REGISTER_COMPONENT(UITabMenu);

void UITabMenu::CameraPlane::Declare(Fields& fields) { FIELDS(CutPlane, NearPlane, FarPlane); }

void UITabMenu::TabGroup::Declare(Fields& fields) {
  FIELDS(Button, ActiveObjs, DeactiveObjs, CameraInfo);
  fields.Link(LinkKind::Sound, "OnActiveSoundName", OnActiveSoundName);
}

void UITabMenu::Declare(Fields& fields) { FIELDS(TabElements, SelectedColor, NoSelectedColor, IsShopTab); }

void UITabMenu::OnCreate() {
  for (const TabGroup& tab : TabElements) {
    tab.Button->OnClick.Add(WhileAlive(this, [this, button = tab.Button] { OnActiveTab(*button); }));
  }
}

// A tab that was asked for before the menu started stays selected.
void UITabMenu::OnStart() {
  // A shop menu opens on its second tab while online, so it needs at least two.
  if (!currentButton && !TabElements.empty()) RequestActiveTab(IsShopTab && PhoneInfo::IsEnableNetwork() ? 1 : 0);
}

void UITabMenu::OnActiveTab(Button& bttn) {
  for (const TabGroup& tab : TabElements) {
    const bool isSelected = tab.Button.Get() == &bttn;
    if (Image* face = tab.Button->Face()) face->Color = isSelected ? SelectedColor : NoSelectedColor;
    // Tabs are applied in list order, so for a node listed under several of them the last one
    // decides.
    for (const Ref<Node>& shown : tab.ActiveObjs) shown->SetActive(isSelected);
    for (const Ref<Node>& hidden : tab.DeactiveObjs) hidden->SetActive(!isSelected);
    if (!isSelected) continue;
    Camera& camera = *App::Instance().LobbyCamera;
    camera.Near = tab.CameraInfo.CutPlane ? tab.CameraInfo.NearPlane : kUncutNear;
    camera.Far = tab.CameraInfo.CutPlane ? tab.CameraInfo.FarPlane : kUncutFar;
    // This also plays for the default tab chosen in OnStart and when the selected tab is clicked
    // again.
    PlayUISound(tab.OnActiveSoundName.empty() ? "Lobby_WindowOpen" : tab.OnActiveSoundName);
  }
  currentButton = &bttn;
}

void UITabMenu::RequestActiveTab(int index) { OnActiveTab(GetButtonIndex(index)); }

bool UITabMenu::IsSelectedTabIndex(int index) const { return currentButton.Get() == &GetButtonIndex(index); }

// An index past the end throws, and so does a negative one, which the cast turns into a huge
// value.
Button& UITabMenu::GetButtonIndex(int index) const { return *TabElements.at(static_cast<std::size_t>(index)).Button; }

}  // namespace skarn
