#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/BakeContext.h"
#include "data/tables/TableFiles.h"

namespace bake {

// One table's plain text, and where in the content its parts come from.
struct TableSheet {
  struct Column {
    std::string Name;
    int Line = 0;
  };

  int LineOf(std::string_view column) const;  // the table's own line when it has no such column

  fs::path File;
  int Line = 1;
  std::vector<Column> Columns;
  std::string Text;
};

using TableSheets = std::map<skarn::eTable, TableSheet>;

// Works out the rows of every table in content/tables/tables.yaml. One that fails is reported and left out.
TableSheets GenerateTables(BakeContext& context);

}  // namespace bake
