/*
 * Expands the template language: `use`, `with`, `params`, `each`, `let` and `if`. Define records
 * each entry under its final name with the scope it needs, and ExpandAll later turns the entries
 * without parameters into plain values. Expand and ForEachRepeat call each other down the tree,
 * and a `use` goes through Instantiate back into Expand, so the depth is handed along to stop
 * circles. All definitions must be in before ExpandAll, as entries may use each other in any
 * order.
 */
#include "bake/templates/Library.h"

#include <algorithm>

#include "bake/BakeContext.h"

namespace bake {
namespace {

// Grows by one with each template used inside another, so a circle fails once it passes 40.
constexpr int kDeepestUse = 40;
// Expand leaves these keys out of each map it builds, so no field of the output can bear one of
// these names.
constexpr std::string_view kDirectives[] = {"use", "with", "params", "each", "let", "if"};

// Takes over the place of the range, so that an error about the number still points at the source.
Value Numbered(const Value& place, std::int64_t number) {
  return {Value::Kind::Text, {}, std::to_string(number), {}, place.file, place.line};
}

std::string KeyOf(const Value& entry, const Scope& scope) { return Substitute(entry.KeyAsValue(), scope).AsText(); }

// Only what `base` held before takes part in the match, so that repeats of one name stay apart.
void Merge(Value& base, Value over) {
  if (!base.IsMap() || !over.IsMap()) {
    // Anything but two maps is replaced whole, lists too. Two maps join: {a: 1, b: 2} with {b: 3,
    // c: 4} gives {a: 1, b: 3, c: 4}.
    base = std::move(over);
    return;
  }
  const std::size_t inherited = base.items.size();
  for (Value& item : over.items) {
    bool merged = false;
    for (std::size_t i = 0; i < inherited; ++i) {
      if (base.items[i].key != item.key) continue;
      // The item is copied, not moved, as `base` may hold the name more than once and each of them
      // takes the change.
      Merge(base.items[i], item);
      merged = true;
    }
    if (!merged) base.items.push_back(std::move(item));
  }
}

// A scope that stands alone, with all that `scope` sees above `until`.
Scope Flattened(const Scope& scope, const Scope& until) {
  // `until` has to be `scope` itself or lie above it, or the walk outward would run off the end.
  // The copy is needed because the scopes of a repeat are gone by the time ExpandAll runs.
  if (&scope == &until) return until.Inner();
  Scope flat = Flattened(*scope.outer, until);
  flat.bindings.insert(flat.bindings.end(), scope.bindings.begin(), scope.bindings.end());
  flat.seed = scope.seed;
  return flat;
}

}  // namespace

void Library::Define(const Value& entry) {
  const auto define = [&](const Scope& scope) {
    // The name is substituted in the scope of the repeat, so one entry with `each` can define a
    // whole series. If two repeats arrive at the same name, the second fails.
    const auto [existing, added] =
        definitions.emplace(KeyOf(entry, scope), Definition{&entry, Flattened(scope, constants)});
    if (!added) entry.Fail("'" + existing->first + "' is already defined at " + existing->second.body->Place());
  };
  // A family's `let` waits for its parameters.
  if (entry.Find("params") && !entry.Find("each")) return define(constants);
  ForEachRepeat(entry, constants, define);
}

std::vector<Value> Library::ExpandAll() const {
  std::vector<std::pair<std::string, const Definition*>> members;
  for (const auto& [name, definition] : definitions) {
    // Entries with `params` are not output by themselves; they take effect only through `use`.
    if (!definition.body->Find("params")) members.emplace_back(name, &definition);
  }
  std::vector<Value> expanded(members.size());
  context.Parallel(members.size(), [&](std::size_t i) {
    expanded[i] = Expand(*members[i].second->body, members[i].second->scope);
    // Puts the final name in place of the key in the body, which may still hold variables.
    expanded[i].key = members[i].first;
  });
  // An entry with an empty body expands to null and gets no place in the archive.
  std::erase_if(expanded, [](const Value& value) { return value.IsNull(); });
  return expanded;
}

// Calls `visit` once for each repeat, or once in all without `each`. The order matters: repeat
// variables first, then `let`, which can use them, then `if`, which can use both. When the
// condition is false, `visit` is not called and that repeat leaves nothing behind.
void Library::ForEachRepeat(const Value& entry, const Scope& scope, const Visitor& visit) const {
  const auto finish = [&](const Scope& repeat) {
    Scope inner = repeat.Inner();
    if (const Value* let = entry.Find("let")) {
      for (const Value& item : let->AsMap()) inner.Bind(item.key, Expand(item, inner));
    }
    const Value* condition = entry.Find("if");
    if (!condition || IsTrue(Expand(*condition, inner))) visit(inner);
  };

  const Value* each = entry.Find("each");
  if (!each) return finish(scope);
  if (each->IsMap()) return Combine(*each, 0, scope, finish);
  const Value rows = Expand(*each, scope);
  // In this form `each` lists rows, and each row is a map whose keys become variables.
  for (const Value& row : rows.AsList()) {
    Scope inner = scope.Inner();
    for (const Value& item : row.AsMap()) inner.Bind(item.key, item);
    finish(inner);
  }
}

void Library::Combine(const Value& ranges, std::size_t index, const Scope& scope, const Visitor& visit) const {
  if (index == ranges.items.size()) return visit(scope);
  // Expanded anew at each level, so a range can depend on the variables of the ranges before it. A
  // text is a count, running from 0; otherwise the items themselves are taken. Ranges of 2 and 3
  // give 6 visits, the last one changing fastest.
  const Value range = Expand(ranges.items[index], scope);
  const std::int64_t count = range.IsText() ? range.AsInteger() : std::ssize(range.items);
  for (std::int64_t i = 0; i < count; ++i) {
    Scope inner = scope.Inner();
    // Gives the repeats of a range seeds that follow one another.
    inner.seed += static_cast<std::uint64_t>(i);
    inner.Bind(ranges.items[index].key, range.IsText() ? Numbered(range, i) : range.items[i]);
    Combine(ranges, index + 1, inner, visit);
  }
}

Value Library::Expand(const Value& value, const Scope& scope, int depth) const {
  if (value.IsText()) return Substitute(value, scope);
  Value own{value.kind, value.key, {}, {}, value.file, value.line};
  for (const Value& item : value.items) {
    if (value.IsMap() && std::ranges::count(kDirectives, item.key)) continue;
    ForEachRepeat(item, scope, [&](const Scope& inner) {
      const bool repeated = item.Find("each") || item.Find("if") || item.Find("let");
      // Directives need a map to stand in, so a repeated item that is not a map itself is put
      // under `value`: {each: 3, value: x} in a list gives x three times.
      const Value* plain = repeated ? item.Find("value") : nullptr;
      own.items.push_back(Expand(plain ? *plain : item, inner, depth));
      own.items.back().key = KeyOf(item, inner);
    });
  }

  const Value* use = value.Find("use");
  if (!use) {
    if (value.Find("with")) value.Fail("'with' needs 'use'");
    return own;
  }
  if (depth > kDeepestUse) use->Fail("templates use each other in a circle");
  const Value used = Expand(*use, scope);
  // `use` takes one name or a list of them.
  const std::vector<Value> names = used.IsText() ? std::vector{used} : used.AsList();
  const Value arguments = value.Find("with") ? Expand(value["with"], scope, depth) : Value();
  for (const Value& argument : arguments.AsMap()) {
    const auto takes = [&](const Value& name) {
      const Value* parameters = Find(name).body->Find("params");
      return parameters && parameters->Find(argument.key);
    };
    // With several names, it is enough that one of them takes the argument.
    if (std::ranges::none_of(names, takes)) argument.Fail("unknown parameter '" + argument.key + "'");
  }
  Value result{Value::Kind::Map, value.key, {}, {}, value.file, value.line};
  for (const Value& name : names) Merge(result, Instantiate(name, arguments, scope, depth + 1));
  // The names are merged in order, so later ones win over earlier ones, and the fields written
  // beside `use` win over them all.
  Merge(result, std::move(own));
  return result;
}

Value Library::Instantiate(const Value& name, const Value& arguments, const Scope& caller, int depth) const {
  const Definition& definition = Find(name);
  // Starts from the scope of the definition, not of the caller, so a template sees the caller's
  // variables only when they are passed through `with`. Just the seed carries over, so that uses
  // from different repeats can differ.
  Scope scope = definition.scope.Inner();
  scope.seed += caller.seed;
  if (const Value* parameters = definition.body->Find("params")) {
    for (const Value& parameter : parameters->AsMap()) {
      const Value* given = arguments.Find(parameter.key);
      // A parameter left empty in `params` has no default and must be given. A default can use the
      // parameters above it, as they are bound in order.
      if (!given && parameter.IsNull()) name.Fail("'" + name.text + "' needs the parameter '" + parameter.key + "'");
      scope.Bind(parameter.key, given ? *given : Expand(parameter, scope, depth));
    }
    // Only for entries with parameters, whose `let` may build on them; for others it was bound
    // when they were defined.
    if (const Value* let = definition.body->Find("let")) {
      for (const Value& item : let->AsMap()) scope.Bind(item.key, Expand(item, scope, depth));
    }
  }
  return Expand(*definition.body, scope, depth);
}

const Library::Definition& Library::Find(const Value& name) const {
  const auto found = definitions.find(name.AsText());
  // Fail throws, so the return below is reached only with a match.
  if (found == definitions.end()) name.Fail("nothing to use is named '" + name.text + "'");
  return found->second;
}

}  // namespace bake
