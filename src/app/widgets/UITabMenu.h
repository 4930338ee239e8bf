#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace skarn {

// A row of tabs, of which one is selected. It wires its buttons itself.
class UITabMenu : public Component {
 public:
  // The lobby camera's clip planes while a tab is selected. The default cut hides the floor's beasts.
  struct CameraPlane {
    bool CutPlane = true;
    float NearPlane = 15, FarPlane = 50;

    void Declare(Fields& fields);
  };
  struct TabGroup {
    Ref<engine::Button> Button;
    std::vector<Ref<Node>> ActiveObjs, DeactiveObjs;  // shown while it is selected, and while it is not
    CameraPlane CameraInfo;
    std::string OnActiveSoundName;

    void Declare(Fields& fields);
  };

  std::vector<TabGroup> TabElements;
  Rgba SelectedColor = Rgba::White(), NoSelectedColor = Rgba::Clear();
  bool IsShopTab = false;

  void OnActiveTab(Button& bttn);
  void RequestActiveTab(int index);
  bool IsSelectedTabIndex(int index) const;
  Button& GetButtonIndex(int index) const;

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Button> currentButton;
};

}  // namespace skarn
