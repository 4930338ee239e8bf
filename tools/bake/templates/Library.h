#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/templates/Scope.h"

namespace bake {

class BakeContext;

// Named definitions of one kind (templates, clips, machines) that may use each other. Expanding one resolves
// `use`, `with`, `params`, `each`, `let`, `if` and every parameter, and leaves plain data.
class Library {
 public:
  Library(BakeContext& context, const Scope& constants) : context(context), constants(constants) {}

  void Define(const Value& entry);
  // Every definition that is not a family, keyed by its name. One that fails is reported and left out.
  std::vector<Value> ExpandAll() const;
  Value Expand(const Value& value, const Scope& scope, int depth = 0) const;

 private:
  struct Definition {
    const Value* body;
    Scope scope;
  };
  using Visitor = std::function<void(const Scope&)>;

  void ForEachRepeat(const Value& entry, const Scope& scope, const Visitor& visit) const;
  void Combine(const Value& ranges, std::size_t index, const Scope& scope, const Visitor& visit) const;
  Value Instantiate(const Value& name, const Value& arguments, const Scope& caller, int depth) const;
  const Definition& Find(const Value& name) const;

  BakeContext& context;
  const Scope& constants;
  std::map<std::string, Definition> definitions;
};

}  // namespace bake
