#pragma once

#include "bake/tables/TableSheet.h"

namespace bake {

// The Localize table, from content/text/<language>.txt; also fills the context's text ids.
// Every language must match the English id for id.
TableSheet GenerateLocalizeTable(BakeContext& context);

}  // namespace bake
