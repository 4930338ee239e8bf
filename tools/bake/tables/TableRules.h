#pragma once

#include "bake/tables/TableSheet.h"

namespace bake {

// Reads the sheets as the game would, then reports each rule that the game relies on and they break.
// The settings must be loaded.
void CheckTables(BakeContext& context, const TableSheets& sheets);

}  // namespace bake
