/*
 * Rolls a row's five numbers up to their targets in a routine. FindStats must come before
 * ShowStats, because it replaces all digits with new targets and a current value of zero.
 */
#include "menus/info/UIBeastInfoStatGroup.h"

#include "app/text/Localize.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {
namespace {

constexpr float kRollSeconds = 1, kStartSpeed = 7, kAcceleration = 8;

}  // namespace

void UIBeastInfoStatGroup::Declare(Fields& fields) { FIELDS(Basis, Equip, Research, Invent, Sum); }

Label& UIBeastInfoStatGroup::textOf(int column) const {
  return *std::array{Basis, Equip, Research, Invent, Sum}[column];
}

void UIBeastInfoStatGroup::ClearStat() {
  Digit = {};
  const Placeholders blanks = Blanks();
  for (int column = 0; column < kColumnCount; ++column) textOf(column).Text = blanks[column];
}

void UIBeastInfoStatGroup::ShowStats() {
  StopShowValueEvent();
  StartRoutine(rollUp());
}

Routine UIBeastInfoStatGroup::rollUp() {
  for (float elapsed = 0; elapsed < kRollSeconds;) {
    co_await NextFrame();
    // A share of the remaining gap that grows with time: a 0.02 s frame closes 0.14 of it at the
    // start and nearly 0.3 at the end.
    const float share = Time::RealDelta() * (kStartSpeed + kAcceleration * elapsed);
    elapsed += Time::RealDelta();
    for (int column = 0; column < kColumnCount; ++column) {
      DigitInfo& digit = Digit[column];
      // Lerp only approaches its target, so the last step sets it exactly.
      digit.Current = elapsed < kRollSeconds ? Lerp(digit.Current, digit.Target, share) : digit.Target;
      SetText(column);
    }
  }
}

void UIBeastInfoStatGroup::SetText(int column) {
  const DigitInfo& digit = Digit[column];
  // A column the row lacks keeps the placeholder from ClearStat.
  if (digit.Target < 0) return;
  textOf(column).Text = digit.IsUnit ? Localize::Unit(digit.Current) : Format(digit.TxtForm, digit.Current);
}

}  // namespace skarn
