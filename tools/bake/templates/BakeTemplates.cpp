/*
 * Reads the YAML sources of scenes, templates, effects and animations and packs them, fully
 * expanded, into three archives. The files become trees of Value that remember file and line;
 * constants are gathered from all of them and bound first, then the other entries are defined in a
 * Library for templates, clips or machines, and at last each library is expanded and written. The
 * libraries point into the trees and share the one scope of constants, so both must stay alive and
 * in place until the end.
 */
#include <yaml-cpp/yaml.h>

#include <list>

#include "bake/BakeContext.h"
#include "bake/templates/Library.h"
#include "engine/resource/Archive.h"

namespace bake {
namespace {

// Map entries take the line of their key, and list items their own. A node that is none of the
// three kinds, such as an empty value, keeps the default kind and reads as null.
Value FromYaml(const YAML::Node& node, std::string_view file, int line) {
  Value value{.file = file, .line = line};
  if (node.IsScalar()) {
    value.kind = Value::Kind::Text;
    value.text = node.Scalar();
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    for (const YAML::Node& item : node) value.items.push_back(FromYaml(item, file, item.Mark().line + 1));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    for (const auto& item : node) {
      value.items.push_back(FromYaml(item.second, file, item.first.Mark().line + 1));
      value.items.back().key = item.first.Scalar();
    }
  }
  return value;
}

std::vector<Value> ReadFolders(BakeContext& context, std::initializer_list<const char*> folders) {
  std::vector<fs::path> files;
  for (const char* folder : folders) std::ranges::copy(context.Sources(folder, ".yaml"), std::back_inserter(files));
  // Sized beforehand so that each task writes only its own slot, and the result follows the order
  // of the files whichever task ends first. A file that fails to parse leaves a null document,
  // which ForEachEntry passes over.
  std::vector<Value> documents(files.size());
  context.Parallel(files.size(), [&](std::size_t i) {
    // Values keep just a view of the file name, so it cannot point at the temporary string made
    // here.
    const std::string_view name =
        Value::InternFile(files[i].lexically_proximate(context.Content.parent_path()).string());
    try {
      documents[i] = FromYaml(YAML::Load(ReadAll(files[i])), name, 1);
    } catch (const YAML::Exception& error) {
      context.Error(files[i], error.mark.line + 1, error.msg);
    }
  });
  return documents;
}

// Visits every entry of every map in `maps`; one that fails does not keep the others from being seen.
template <class Visit>
void ForEachEntry(BakeContext& context, const std::vector<Value>& maps, Visit visit) {
  for (const Value& map : maps) {
    if (!map.IsMap() && !map.IsNull()) context.Error(map.Place() + ": expected a map of names");
    for (const Value& entry : map.items) {
      try {
        visit(entry);
      } catch (const std::exception& error) {
        context.Error(error.what());
      }
    }
  }
}

// Constants may build on each other across files, so those that fail are tried again while others succeed.
void BindConstants(BakeContext& context, std::list<const Value*> waiting, const Library& library, Scope& constants) {
  std::vector<std::string> failures;
  const auto bind = [&](const Value* constant) {
    if (const Value* twin = constants.Find(constant->key)) {
      // Counts as done, so a repeated name leaves the list and is reported once instead of in
      // every round.
      context.Error(constant->Place() + ": '" + constant->key + "' is already defined at " + twin->Place());
      return true;
    }
    try {
      constants.bindings.push_back(library.Expand(*constant, constants));
      return true;
    } catch (const std::exception& error) {
      // Kept back for now, as the constant it lacks may still be bound later.
      failures.emplace_back(error.what());
      return false;
    }
  };
  while (waiting.remove_if(bind) > 0) failures.clear();
  // What is left here names something undefined, or constants that wait for each other.
  for (const std::string& failure : failures) context.Error(failure);
}

}  // namespace

void BakeTemplates(BakeContext& context) {
  const std::vector<Value> trees = ReadFolders(context, {"scenes", "templates", "effects"});
  const std::vector<Value> animations = ReadFolders(context, {"animations"});

  Scope constants;
  // Three separate libraries, so a `use` finds names of its own kind only, and a clip may share
  // its name with a template.
  Library templates(context, constants), clips(context, constants), machines(context, constants);
  std::list<const Value*> unbound;
  for (const auto* documents : {&trees, &animations}) {
    ForEachEntry(context, *documents, [&](const Value& entry) {
      if (entry.key != "constants") return;
      for (const Value& constant : entry.AsMap()) unbound.push_back(&constant);
    });
  }
  // Must come before the first Define, which already evaluates names and repeats with these
  // constants. No template is defined at this point, so a constant cannot `use` one.
  BindConstants(context, unbound, templates, constants);

  ForEachEntry(context, trees, [&](const Value& entry) {
    if (entry.key != "constants") templates.Define(entry);
  });
  ForEachEntry(context, animations, [&](const Value& section) {
    if (section.key == "constants") return;
    if (section.key != "clips" && section.key != "machines") section.Fail("expected clips, machines or constants");
    for (const Value& entry : section.AsMap()) (section.key == "clips" ? clips : machines).Define(entry);
  });

  context.Write("templates.bin", engine::Archive::Pack(templates.ExpandAll()));
  context.Write("clips.bin", engine::Archive::Pack(clips.ExpandAll()));
  context.Write("machines.bin", engine::Archive::Pack(machines.ExpandAll()));
}

}  // namespace bake
