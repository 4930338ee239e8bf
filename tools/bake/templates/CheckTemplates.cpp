/*
 * Loads the baked output with the real engine and reports what is wrong in it: broken links to
 * sounds and texts, and components with gaps in their wiring. BakeTemplates must have written its
 * archives before. The error handler and the link checker are installed ahead of any loading, so
 * that what they catch ends up in the context.
 */
#include "bake/BakeContext.h"
#include "engine/Engine.h"
#include "engine/animation/Machine.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Errors.h"
#include "engine/resource/Archive.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"

namespace bake {
namespace {

using namespace engine;

void CheckLink(const BakeContext& context, LinkKind kind, const Value& value) {
  // An empty name means that no sound is set, which is allowed. A negative text number likewise
  // skips the test below.
  if (kind == LinkKind::Sound && !value.text.empty() && !SoundClip::Find("Sounds/Effects/" + value.text)) {
    value.Fail("missing sound '" + value.text + "'");
  }
  if (kind == LinkKind::Text && value.AsInteger() >= 0 &&
      !context.TextIds.contains(static_cast<int>(value.AsInteger()))) {
    value.Fail("missing text " + value.text);
  }
}

void CheckWiring(BakeContext& context, const Node& root, Archive& descriptions, const std::string& name) {
  for (const Component* component : root.GetAllInChildren<Component>(Search::All)) {
    for (const std::string& gap : component->Gaps()) {
      // The place is that of the whole template, so the path of the component is added to lead to
      // the exact spot.
      context.Error(descriptions.Find(name)->Place() + ": " + component->Owner().Path() + ": " + gap);
    }
  }
}

}  // namespace

void CheckTemplates(BakeContext& context) {
  const Engine engine({.ResourceFolder = context.Output});
  Errors::SetQuiet(true);
  Errors::OnError().Add([&](const std::string& error) { context.Error(error); });
  SetLinkChecker([&](LinkKind kind, const Value& value) { CheckLink(context, kind, value); });

  Machine::LoadAll();
  Archive descriptions("templates.bin");
  for (const std::string& name : Templates::Names()) {
    Guarded([&] { CheckWiring(context, Templates::Get(name), descriptions, name); });
  }
  // The checker refers to this call's context, so it must not outlive the function.
  SetLinkChecker(nullptr);
}

}  // namespace bake
