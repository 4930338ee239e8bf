#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// One figure of a beast in five columns, whose numbers roll up from zero.
class UIBeastInfoStatGroup : public Component {
 public:
  static constexpr int kColumnCount = 5;
  static constexpr const char* kDash = "<color=#555555>-</color>";

  // The default is a column that the row lacks.
  struct DigitInfo {
    float Target = -1;
    const char* TxtForm = "";
    bool IsUnit = false;  // the short unit form, in place of TxtForm
    float Current = 0;
  };
  using Columns = std::array<DigitInfo, kColumnCount>;
  using Placeholders = std::array<const char*, kColumnCount>;

  Ref<Label> Basis, Equip, Research, Invent, Sum;

  void ClearStat();
  void FindStats(int beastID) { Digit = ColumnsOf(beastID); }
  void ShowStats();
  void StopShowValueEvent() { StopAllRoutines(); }

  void Declare(Fields& fields) override;

 protected:
  virtual Columns ColumnsOf(int beastID) const = 0;
  virtual Placeholders Blanks() const = 0;

 private:
  Routine rollUp();
  void SetText(int column);
  Label& textOf(int column) const;

  Columns Digit;
};

}  // namespace skarn
