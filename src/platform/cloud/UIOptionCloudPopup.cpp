/*
 * Leads the player through a chain of questions, one popup at a time, before a cloud transfer
 * starts. Each confirmation asks the rest of the chain, and the last one calls the transfer on the
 * lobby's cloud component. Cancel and the back key end the chain at any question by dismissing the
 * blocker. The position in the chain lives only in the popup's handler.
 */
#include "platform/cloud/UIOptionCloudPopup.h"

#include <span>

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/core/Format.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/cloud/UICloudService.h"

namespace skarn {
namespace {

constexpr int kCancelText = 13, kCloudNameText = 82000940;

struct Question {
  int Title, Content, Confirm;  // text ids
  int Width, Height;
};

constexpr Question kUploadChain[]{{82000910, 82000911, 82000910, 155, 120}, {82000912, 82000913, 82000914, 170, 135}};
constexpr Question kDownloadChain[]{{82000960, 82000961, 82000960, 170, 130},
                                    {82000962, 82000963, 82000964, 165, 110},
                                    {82000965, 82000966, 82000967, 170, 150}};

// The last confirmation leaves the blocker up for the transfer.
void Ask(std::span<const Question> chain, void (UICloudService::*transfer)()) {
  // The chain must hold at least one question, as front() of an empty span is undefined.
  const Question& question = chain.front();
  UIWindowInfo popup;
  popup.WidthSize = question.Width;
  popup.HeightSize = question.Height;
  popup.Title = Localize::Word(question.Title);
  popup.Content = Format(Localize::Word(question.Content), Localize::Word(kCloudNameText));
  popup.LBttnText = Localize::Word(kCancelText);
  popup.RBttnText = Localize::Word(question.Confirm);
  popup.LBttnAction = popup.BackAction = [] { App::Instance().UI->DismissBlocker(); };
  // The download chain leaves 2 questions, then 1, then none, which starts the transfer. The span
  // is kept after Ask() returns, so it must point at arrays with static lifetime, as both chains
  // here do.
  popup.RBttnAction = [rest = chain.subspan(1), transfer] {
    if (rest.empty()) {
      (*LobbyScene().CloudExecuter.*transfer)();
    } else {
      Ask(rest, transfer);
    }
  };
  App::Instance().UI->CallBlocker(false);
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

}  // namespace

void UIOptionCloudPopup::ShowPopupFirstCloudUpload() const { Ask(kUploadChain, &UICloudService::UploadCloudData); }

void UIOptionCloudPopup::ShowPopupFirstCloudDownload() const {
  Ask(kDownloadChain, &UICloudService::DownloadCloudData);
}

}  // namespace skarn
