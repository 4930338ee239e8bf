#pragma once

namespace skarn {

// The confirmations that lead to a cloud upload or download.
class UIOptionCloudPopup {
 public:
  void ShowPopupFirstCloudUpload() const;
  void ShowPopupFirstCloudDownload() const;
};

}  // namespace skarn
