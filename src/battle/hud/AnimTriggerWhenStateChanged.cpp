/*
 * Compares the label's text with a stored copy on every frame and sets the animator's trigger when
 * they differ. Without a label the component removes itself at the start.
 */
#include <optional>

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

// Fires a trigger whenever a label's text changes; the first text seen counts.
class AnimTriggerWhenStateChanged : public Component {
 public:
  void Declare(Fields& fields) override { FIELDS(targetText, targetAnimator, triggerName); }

 private:
  void OnStart() override {
    if (!targetText) DestroyComponent();
  }

  void OnFrame() override {
    if (!targetText || targetText->Text == lastSeen) return;
    lastSeen = targetText->Text;
    targetAnimator->SetTrigger(triggerName);
  }

  Ref<Label> targetText;
  Ref<Animator> targetAnimator;
  std::string triggerName = "Trigger";
  // Empty at first, which differs from every string, even "", so the first frame always fires.
  std::optional<std::string> lastSeen;
};

REGISTER_COMPONENT(AnimTriggerWhenStateChanged);

}  // namespace skarn
