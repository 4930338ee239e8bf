#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/resource/TemplateRef.h"
#include "engine/scene/Node.h"

namespace skarn {

// A list of templates, each named "<prefix>_<id>".
class ResourceLinker : public Component {
 public:
  std::vector<TemplateRef> LinkList;  // built as each is first followed

  static int IdOf(const std::string& name);

  OrderedMap<std::string, Ref<Node>> LinkTable() const;  // the first of each name
  template <class T>
  OrderedMap<std::string, Ref<T>> LinkGenericTable() const {
    OrderedMap<std::string, Ref<T>> table;
    for (const auto& [name, linked] : LinkTable()) table.Add(name, linked->template Get<T>());
    return table;
  }
  Node* GetObjectByName(std::string_view objectName) const;

  void Declare(Fields& fields) override;
};

}  // namespace skarn
