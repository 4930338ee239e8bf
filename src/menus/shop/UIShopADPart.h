#pragma once

#include <array>

#include "data/Kinds.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace skarn {

class UIShopADPartItem;
enum class eRewardVideoResult;

// The shop's page of rewards for videos. A buff lasts as long as its offer's cool time.
class UIShopADPart {
 public:
  struct Offer {
    eCoolTime Type;
    int NameID, ToastID;
    int Candy;  // 0 for a buff
    const char* Sound;
  };
  static const std::array<Offer, 4> ADList;  // in the page's order
  static const Offer* FindOffer(eCoolTime type);

  OrderedMap<eCoolTime, Ref<UIShopADPartItem>> ItemDic;

  void Initialize();
  void ReloadInfo();

  void RequestAD(eCoolTime type);  // ignored until the last one has been dealt with
  void OnCompleteRewardAD(eRewardVideoResult result);
  void OnSuccessRewardAD(eCoolTime type);
  void ShowADFailPopup(int titleID, int contentID, Action onClose);
  // Gives back to the running timers what the video took from them.
  void ReserveADTime();

 private:
  eCoolTime RequestedItem = eCoolTime::ADCandy;
  DateTime ADStartTime;
  bool isADProcess = false;
};

}  // namespace skarn
