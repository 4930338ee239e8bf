/*
 * Shows the refund notice in the player's language, filling the {0} of that language's text with
 * the name of what was paid. The search goes by Language, so the order of the rows is free, but a
 * second row for a language would show a second notice.
 */
#include "data/player/UpdateNotice.h"

#include "data/device/PhoneInfo.h"
#include "data/player/LoadingPopups.h"
#include "engine/core/Format.h"

namespace skarn {
namespace {

struct Wording {
  eLang Language;
  const char* Title;
  const char* Content;  // {0} is one of the three below
  const char* Both;
  const char* Candy;
  const char* Meat;
};

constexpr Wording updateGuideString[]{
    {eLang::KR, "업데이트 관련 안내",
     "게임 기능의 업데이트로\n가격/보상이 변경되었습니다.\n관련 기록에 따라 <color=#FABCBCFF>{0}</color>가 "
     "지급됩니다.\n감사합니다.",
     "고기 / 에그", "에그", "고기"},
    {eLang::EN, "Notice",
     "Some values(prices, rewards)\nhave been updated.\nAdded missing <color=#FABCBCFF>{0}</color> to users.\nThank "
     "you.",
     "Meat / Egg", "Egg", "Meat"},
    {eLang::JP, "案内",
     "ゲーム機能のアップデートで\n価格/補償が変更されました。\n影響を受けた方<color=#FABCBCFF>{0}</"
     "color>が支給されます。\nありがとうございます。",
     "肉 / エッグ", "エッグ", "肉"},
    {eLang::ZhHant, "信息",
     "價格，補償已經被遊戲功能的改變所修改。\n<color=#FABCBCFF>{0}</color>是根據記錄支付的。\n謝謝。", "肉，蛋", "蛋",
     "肉"},
    {eLang::ZhHans, "信息",
     "由于游戏功能的变化，价格/奖励已得到修复。\n<color=#FABCBCFF>{0}</color>是根据记录支付的。\n谢谢。", "肉/蛋", "蛋",
     "肉"},
};

}  // namespace

void showUpdateGuideWindow(bool paidCandy, bool paidMeat) {
  for (const Wording& wording : updateGuideString) {
    if (wording.Language != PhoneInfo::Language()) continue;
    // With both flags false this would name meat; Refund calls only when at least one is true.
    const char* paid = paidCandy && paidMeat ? wording.Both : paidCandy ? wording.Candy : wording.Meat;
    // The hold is taken only for a language that has a row, so the others do not keep the loading
    // waiting.
    ShowOkayNotice(wording.Title, Format(wording.Content, paid), {150, 130}, LoadingPopups::Hold());
  }
}

}  // namespace skarn
