/*
 * Finds linked templates by name and reads the id that a name carries. Following an entry of
 * LinkList may build its template, and both lookups follow entries in list order, so LinkTable
 * builds them all while GetObjectByName stops at the first match.
 */
#include "app/resources/ResourceLinker.h"

#include <charconv>

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(ResourceLinker);

void ResourceLinker::Declare(Fields& fields) { FIELDS(LinkList); }

// Reads the number after the first underscore, which must run to the next underscore or the end:
// "Beast_12" and "Beast_12_b" give 12, while "Beast", "Beast_x" and "Beast_12b" fail.
int ResourceLinker::IdOf(const std::string& name) {
  const std::size_t separator = name.find('_');
  int id = 0;
  if (separator != std::string::npos) {
    const auto [end, error] = std::from_chars(name.c_str() + separator + 1, name.c_str() + name.size(), id);
    // At the end of the name this reads the terminating null of c_str(), so the access stays in
    // bounds.
    if (error == std::errc() && (*end == '\0' || *end == '_')) return id;
  }
  Fail("the name '" + name + "' carries no id");
}

OrderedMap<std::string, Ref<Node>> ResourceLinker::LinkTable() const {
  OrderedMap<std::string, Ref<Node>> table;
  for (const TemplateRef& linked : LinkList) {
    if (!table.Contains(linked->Name())) table.Add(linked->Name(), linked.Get());
  }
  return table;
}

Node* ResourceLinker::GetObjectByName(std::string_view objectName) const {
  for (const TemplateRef& linked : LinkList) {
    if (linked->Name() == objectName) return linked.Get();
  }
  return nullptr;
}

}  // namespace skarn
