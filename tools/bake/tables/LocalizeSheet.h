#pragma once

#include "bake/tables/TableSheet.h"

namespace bake {

// The Localize table, from content/text/<language>.txt; also fills the context's text ids.
// A language that has no file yet takes the English. One that has a file must match the English id for id.
TableSheet GenerateLocalizeTable(BakeContext& context);

}  // namespace bake
