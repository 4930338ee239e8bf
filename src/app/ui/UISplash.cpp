/*
 * Shows toasts as a stack that grows upward: a new one starts at the base place, while the target
 * of each older one rises by a row and OnFrame glides it there. A routine for each toast fades it
 * in, waits and removes it. With sixteen in the list, the oldest goes early to admit the next. The
 * pool holds the idle toasts, the template among them.
 */
#include "app/ui/UISplash.h"

#include <algorithm>

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr int kBatch = 5;
constexpr std::size_t kMostShown = 16;
constexpr float kRowHeight = 41, kRiseSpeed = 500;
constexpr float kShortestLife = 1, kSecondsPerLetter = 0.02f, kSecondsPerIdeograph = 0.05f;
constexpr float kTextMargin = 10;

// As UTF-16 would count them.
int CountUnits(const std::string& utf8) {
  int count = 0;
  // Continuation bytes count 0, and a lead byte from 0xF0 up counts 2, as its character takes a
  // surrogate pair. "a가" is four bytes long and counts 2.
  for (const unsigned char byte : utf8) count += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
  return count;
}

float LifeTime(const std::string& text) {
  const float each = Localize::IsEastAsian(Localize::Current()) ? kSecondsPerIdeograph : kSecondsPerLetter;
  // At 0.02 s a letter, up to 50 units stay at the 1 s minimum and 100 units get 2 s; at 0.05 s
  // the minimum ends at 20 units. The current language picks the rate, not the text itself.
  return std::max(kShortestLife, each * static_cast<float>(CountUnits(text)));
}

}  // namespace

REGISTER_COMPONENT(UISplashElement);

void UISplashElement::Declare(Fields& fields) { FIELDS(Text, Icon); }

void UISplashElement::SetContent(const std::string& text, Sprite icon) {
  Text->Text = text;
  Icon->Picture = icon;
  Icon->Owner().SetActive(static_cast<bool>(icon));
  Node& label = Text->Owner();
  label.SetOffsets({icon ? Icon->Owner().OffsetMax().x : kTextMargin, label.OffsetMin().y}, label.OffsetMax());
}

void UISplashElement::PushUp() { ++pushUpRequestCount; }

void UISplashElement::OnEnable() { Owner().SetAsLastSibling(); }

// A reused toast must start with no pushes, or it would climb at once past the base place.
void UISplashElement::OnDisable() { pushUpRequestCount = 0; }

void UISplashElement::OnFrame() {
  // Worked out from the base each frame, so pushes that come during a glide add up: two give 82
  // above BaseHeight. One row takes about 0.08 s.
  const float targetHeight = BaseHeight + kRowHeight * static_cast<float>(pushUpRequestCount);
  const Vec3 at = Owner().LocalPosition();
  if (at.y >= targetHeight || App::Instance().IsPaused()) return;
  Owner().SetLocalPosition({at.x, std::min(targetHeight, at.y + kRiseSpeed * Time::RealDelta()), at.z});
}

REGISTER_COMPONENT(UISplash);

void UISplash::Declare(Fields& fields) { FIELDS(RefSplashObj); }

void UISplash::Initialize() {
  Owner().SetActive(true);
  RefSplashObj->Owner().SetActive(false);
  basePos = RefSplashObj->Owner().LocalPosition();
  splashPool = {kBatch, kBatch, [this] {
                  UISplashElement& toast = CloneOf(*RefSplashObj, &Owner());
                  toast.Owner().SetActive(false);
                  return Ref(&toast);
                }};
  splashPool.Push(RefSplashObj);
}

void UISplash::ShowSplash(const std::string& spText, Sprite icon) {
  UISplashElement& toast = *splashPool.Pop();
  toast.BaseHeight = basePos.y;
  toast.SetContent(spText, icon);
  toast.Owner().SetLocalPosition(basePos);
  if (activeList.size() >= kMostShown) {
    // Stopped first, or the routine would later remove this toast again, perhaps when it already
    // carries another text.
    activeList.front().Timer.Stop();
    remove(*activeList.front().Toast);
  }
  // The new toast is not in the list yet, so it stays at the base.
  for (const Shown& older : activeList) older.Toast->PushUp();
  PlayUISound("Lobby_WindowOpen");
  activeList.push_back({&toast, StartRoutine(live(&toast, LifeTime(spText)))});
}

Routine UISplash::live(Ref<UISplashElement> toast, float lifeTime) {
  // The toast is still inactive here; this call brings it into sight, and its life is counted only
  // afterwards.
  co_await App::Instance().UI->FadeInWindow(toast->Owner(), 16, false);
  co_await Wait(lifeTime);
  remove(*toast);
}

void UISplash::remove(UISplashElement& toast) {
  toast.Owner().SetActive(false);
  splashPool.Push(&toast);
  std::erase_if(activeList, [&toast](const Shown& shown) { return shown.Toast.Get() == &toast; });
}

std::vector<std::string> UISplash::ShownTexts() const {
  std::vector<std::string> texts;
  for (const Shown& shown : activeList) texts.push_back(shown.Toast->Text->Text);
  return texts;
}

}  // namespace skarn
