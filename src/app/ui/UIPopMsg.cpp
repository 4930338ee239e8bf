/*
 * Shows floating texts from a pool: each is taken out, filled in, placed, moved clear of the
 * others and animated by a routine that puts it back at the end. Battle numbers first pass
 * ShowNumber, which shortens or drops them by how many texts are active. Text, size and position
 * must be set before MakeRoom, which measures the text and shifts it from where it stands. The
 * routine alone returns an element, as a second return would put it into the pool twice.
 */
#include "app/ui/UIPopMsg.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/Layers.h"
#include "app/resources/UIElements.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/text/WorldText.h"

namespace skarn {

namespace {

constexpr int kFirstBatch = 30, kLaterBatch = 2;
constexpr float kWorldUnitsPerSize = 1.7f, kOutlinePerUnit = 0.12f;
constexpr float kGrowSeconds = 0.065f, kGrowRate = 10, kMostGrowth = 3, kShrinkSeconds = 0.09f, kHoldSeconds = 0.2f;
// How far a text may go from its place to keep clear of others, and the gap it keeps, in its own height and width.
constexpr float kMostLinesUp = 4, kMostWidthsAside = 1.5f, kGap = 0.1f;

// Rect::Intersection's area, written out: this runs some five hundred times for each number shown in a battle.
float Overlap(const Rect& a, const Rect& b) {
  const float width = std::min(a.Max.x, b.Max.x) - std::max(a.Min.x, b.Min.x);
  const float height = std::min(a.Max.y, b.Max.y) - std::max(a.Min.y, b.Min.y);
  // Both sides must be positive: for rectangles apart on both axes, two negative sides would
  // multiply into a false area.
  return width > 0 && height > 0 ? width * height : 0;
}

// The look of one kind of number and how it gives way in a crowd. For kSkill, with 16 to 20 texts
// already active LifeTime falls from 0.3 to 0.2 s, and from 21 on the number is not shown.
struct BattleForm {
  int DroppedAbove;
  Rgba Color;
  float Size, MoveSpeed, LifeTime;
  int HurriedAbove;
  float HurriedLifeTime;
};
constexpr Rgba criColor{0.87f, 0.335f, 0.335f, 1}, skillColor = Rgba::Hex(0x4bbcc6);
constexpr BattleForm kDamage{30, Rgba::White(), 0.75f, 1, 0.2f, 20, 0.1f};
constexpr BattleForm kCritical{30, criColor, 1, 0.5f, 0.2f, 20, 0.1f};
constexpr BattleForm kSkill{20, skillColor, 1, 1, 0.3f, 15, 0.2f};
constexpr BattleForm kHeal{30, {0, 1, 0, 1}, 0.75f, 1, 0.2f, 20, 0.1f};

void ShowNumber(UIService& ui, const BattleForm& form, float value, Vec2 at, bool isJittered) {
  const int count = ui.PopMsg->ActiveCount();
  if (count > form.DroppedAbove) return;
  if (isJittered) {
    // For a Value from 0 to 1 this shifts x by -1.08 to 0.72, and the next line lifts y by 1 to
    // 2.5.
    at.x += (Random::Value() - 0.6f) * 1.8f;
    at.y += Random::Value() * 1.5f + 1;
  }
  ui.ShowPopMsg(Localize::Unit(std::nearbyint(value)), form.Size, form.Color, at, ePopMsgMoveType::Up, kBattleLayer,
                count > form.HurriedAbove ? form.HurriedLifeTime : form.LifeTime, form.MoveSpeed);
}

// The extra frame before the return is left out while the pool is busy, so a crowd clears a little
// sooner.
Routine ShowAndReturn(Ref<UIService> ui, Ref<UIPopupMsgElement> element, ePopMsgMoveType moveType) {
  co_await element->TextShowEvent(moveType);
  // No window fade here: it would find nothing to fade in a world text, yet hold the back key through a busy battle.
  if (!ui->PopMsg->isBusy()) co_await NextFrame();
  ui->PopMsg->PushPopMsg(*element);
}

// Zero while the app is paused, so the loops that add it up stand still yet go on yielding frames.
float UnpausedDelta() { return App::Instance().IsPaused() ? 0 : Time::RealDelta(); }

}  // namespace

REGISTER_COMPONENT(UIPopupMsgElement);

void UIPopupMsgElement::Declare(Fields& fields) { FIELDS(MoveSpeed, LifeTime, PopText, ShadowText); }

// Area is relative to the node, so the result follows a drifting text without measuring it again.
// The swelling of the pop is not counted.
Rect UIPopupMsgElement::WorldArea() const {
  const Vec2 at(Owner().Position());
  return {Area.Min + at, Area.Max + at};
}

void UIPopupMsgElement::SetText(const std::string& text) { PopText->Text = ShadowText->Text = text; }
void UIPopupMsgElement::SetActiveShadow(bool isShown) { ShadowText->Owner().SetActive(isShown); }
void UIPopupMsgElement::SetLayer(int layer) { Owner().SetLayerOfTree(layer); }
void UIPopupMsgElement::SetFontColor(Rgba color) { PopText->Color = color; }
void UIPopupMsgElement::SetDisable() { Owner().SetActive(false); }

void UIPopupMsgElement::SetFontSize(float size) {
  for (WorldText* text : {PopText.Get(), ShadowText.Get()}) {
    text->Style.FontSize = size * kWorldUnitsPerSize;
    text->Style.Outline = text->Style.FontSize * kOutlinePerUnit;
  }
}

Routine UIPopupMsgElement::TextShowEvent(ePopMsgMoveType moveType) {
  Node& node = Owner();
  const Vec3 restScale = node.LocalScale();
  for (float elapsed = 0; elapsed < kGrowSeconds;) {
    elapsed += UnpausedDelta();
    // The growth is added to the scale, not multiplied. At 60 frames a second the loop ends with
    // its fourth frame, at 0.067 s and 0.67 added; the cap of 3 matters only if a long frame takes
    // elapsed past 0.3 s.
    node.SetLocalScale(restScale + std::min(elapsed * kGrowRate, kMostGrowth));
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < kShrinkSeconds;) {
    elapsed += UnpausedDelta();
    // The blend starts from the current scale, so without this check it would creep on toward the
    // rest scale during a pause, though elapsed stands still.
    if (UnpausedDelta() > 0) node.SetLocalScale(Lerp(node.LocalScale(), restScale, elapsed / kShrinkSeconds));
    co_await NextFrame();
  }
  // Makes the end exact. The element is reused, and its next run takes whatever scale it finds
  // here as its rest scale.
  node.SetLocalScale(restScale);
  for (float held = 0; held < kHoldSeconds; held += UnpausedDelta()) co_await NextFrame();

  if (moveType == ePopMsgMoveType::Stop) {
    co_await WaitReal(LifeTime);
    co_return;
  }
  const Vec3 velocity(0, moveType == ePopMsgMoveType::Up ? MoveSpeed : -MoveSpeed, 0);
  for (float elapsed = 0; elapsed < LifeTime;) {
    elapsed += UnpausedDelta();
    node.SetLocalPosition(node.LocalPosition() + velocity * UnpausedDelta());
    co_await NextFrame();
  }
}

REGISTER_COMPONENT(UIPopMsg);

void UIPopMsg::Initialize() {
  Owner().SetActive(true);
  msgPool = {kFirstBatch, kLaterBatch, [this] {
               Node& copy = App::Instance().UIElements->PopMsgElement->Clone(&Owner());
               copy.SetActive(false);
               return Ref(&copy.Require<UIPopupMsgElement>());
             }};
}

UIPopupMsgElement& UIPopMsg::ShowPopMsg(const std::string& spText) {
  UIPopupMsgElement& element = *msgPool.Pop();
  element.SetText(spText);
  // Set at each use, since a pooled element keeps the shadow state of its last one.
  element.SetActiveShadow(ActiveCount() <= kCrowded);
  element.Owner().SetActive(true);
  return element;
}

void UIPopMsg::PushPopMsg(UIPopupMsgElement& target) {
  target.SetDisable();
  // A reused element still listed in shown would count as measured, and MakeRoom would keep the
  // Area of its former text.
  std::erase(shown, &target);
  msgPool.Push(&target);
}

void UIPopMsg::KeepClearOf(const Node& widget) { widgets.emplace_back(&widget); }

// The widget must have been given to KeepClearOf and be active by now, or MakeRoom does not count
// its area as taken and may leave the texts where they are.
void UIPopMsg::MakeRoomFor(const Node& widget) {
  const Rect area = widget.WorldRect();
  // Walks a copy, so the loop does not depend on MakeRoom leaving shown alone.
  for (const Ref<UIPopupMsgElement>& element : std::vector(shown)) {
    if (element && Overlap(element->WorldArea(), area) > 0) MakeRoom(*element);
  }
}

void UIPopMsg::MakeRoom(UIPopupMsgElement& element) {
  const Vec2 wanted(element.Owner().Position());
  // Measured once, before the pop begins, so Area holds the size at rest. A later call from
  // MakeRoomFor may come in mid-pop and keeps it.
  if (std::ranges::count(shown, &element, &Ref<UIPopupMsgElement>::Get) == 0) {
    const Rect bounds = element.PopText->Bounds();
    element.Area = {bounds.Min - wanted, bounds.Max - wanted};
    shown.emplace_back(&element);
  }
  const Rect own = element.WorldArea();
  std::vector<Rect>& taken = scratchTaken;
  taken.clear();
  for (const auto& other : shown) {
    if (other && other.Get() != &element && other->Owner().IsActive()) taken.push_back(other->WorldArea());
  }
  for (const auto& widget : widgets) {
    if (widget && widget->IsActive()) taken.push_back(widget->WorldRect());
  }

  // Its own place, or beside or above one that is taken, as near as may be; a line up is nearer than a width aside,
  // since a text rises and so do those it dodges. Of the places that overlap the others the least, the nearest wins,
  // and of those equally near the first one made. Each is weighed as it is made: sorting them first cost more than
  // the few sums it spared.
  const Vec2 gap = own.Size() * kGap;
  // One height up costs 1 and one width aside 1.5. A text 2 wide and 0.5 high pays 1.1 to rise by
  // 0.55 and 1.65 to move aside by 2.2. Only y lacks abs, as downward shifts are never weighed.
  const auto distance = [&](Vec2 shift) { return std::abs(shift.x) / own.Width() * 1.5f + shift.y / own.Height(); };
  Vec2 best{};
  float leastOverlap = INFINITY, leastDistance = INFINITY;
  const auto weigh = [&](Vec2 shift) {
    const float nearness = distance(shift);
    const bool isNearer = nearness < leastDistance;
    // Once a free place is found only a nearer one can win, so the sum is spared.
    if (leastOverlap == 0 && !isNearer) return;
    const Rect area{own.Min + shift, own.Max + shift};
    // Overlaps are never negative, so a sum that has passed the least so far cannot win: it stops there.
    float overlap = 0;
    for (const Rect& other : taken) {
      overlap += Overlap(area, other);
      if (overlap > leastOverlap || (overlap == leastOverlap && !isNearer)) return;
    }
    best = shift;
    leastOverlap = overlap;
    leastDistance = nearness;
  };
  // At distance 0 nothing can be nearer, so if this place is free all later calls return at once.
  weigh(Vec2(0));
  for (const Rect& other : taken) {
    // Each shift clears the other by one gap: with own.Min.y at 2, the other's Max.y at 3 and a
    // gap of 0.05, above is 1.05. The level shift lines up the lower edges instead.
    const float above = other.Max.y + gap.y - own.Min.y, left = other.Min.x - gap.x - own.Max.x,
                right = other.Max.x + gap.x - own.Min.x, level = other.Min.y - own.Min.y;
    for (const Vec2 shift : {Vec2(0, above), Vec2(other.Center().x - own.Center().x, above), Vec2(left, 0),
                             Vec2(right, 0), Vec2(left, level), Vec2(right, level)}) {
      // Shifts down or out of reach are not weighed. If none is left, the text stays where it was,
      // overlapping or not.
      if (std::abs(shift.x) <= kMostWidthsAside * own.Width() && shift.y >= 0 &&
          shift.y <= kMostLinesUp * own.Height()) {
        weigh(shift);
      }
    }
  }
  element.Owner().SetPosition(Vec3(wanted + best, 0));
}

void UIService::ShowPopMsg(const std::string& msgText, float fontSize, Rgba fontColor, Vec2 popPos,
                           ePopMsgMoveType moveType, int layer, float lifeTime, float moveSpeed) {
  UIPopupMsgElement& element = PopMsg->ShowPopMsg(msgText);
  element.SetFontSize(fontSize);
  element.SetFontColor(fontColor);
  element.Owner().SetPosition(Vec3(popPos, 0));
  element.MoveSpeed = moveSpeed;
  element.LifeTime = lifeTime;
  element.SetLayer(layer);
  PopMsg->MakeRoom(element);
  // In a crowd the text stands still instead of drifting, which also keeps it where MakeRoom put
  // it.
  const bool isCrowded = PopMsg->ActiveCount() > UIPopMsg::kCrowded;
  StartRoutine(ShowAndReturn(this, &element, isCrowded ? ePopMsgMoveType::Stop : moveType));
}

void UIService::ShowDmgPopMsg(float damage, Vec3 hitPos) { ShowNumber(*this, kDamage, damage + 0.5f, hitPos, true); }

void UIService::ShowCriDmgPopMsg(float damage, Vec3 hitPos) {
  ShowNumber(*this, kCritical, damage + 0.5f, hitPos, true);
}

void UIService::ShowSkillDmgPopMsg(float damage, Vec3 hitPos) {
  ShowNumber(*this, kSkill, damage + 0.5f, hitPos, true);
}

// A heal below 1 is shown as 1. It starts right at hitPos, without jitter, though MakeRoom may
// still move it.
void UIService::ShowHealPopMsg(float healAmount, Vec3 hitPos) {
  ShowNumber(*this, kHeal, std::max(healAmount, 1.0f), hitPos, false);
}

}  // namespace skarn
