/*
 * Bakes short template texts and builds the results in the engine, to check that families,
 * overrides, links and errors survive the whole way. Holder is a component made for these tests,
 * with a field for each kind of link under test. Built templates gather on the world's shelf and
 * each particle effect draws a seed from one shared stream, so the last test can tell from these
 * two what was built and when.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/resource/TemplateRef.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

// Target needs its node as soon as the holder is built, while Later keeps a name and builds the
// template when it is followed.
struct Holder : Component {
  Ref<Node> Target;
  TemplateRef Later;
  std::vector<int> Numbers;
  std::string Sound;
  int TextId = -1;

  void Declare(Fields& fields) override {
    FIELDS(Target, Later, Numbers);
    // Linking a field by its kind lets the bake check the value, so an unknown sound or text id is
    // refused like a dangling node.
    fields.Link(LinkKind::Sound, "Sound", Sound);
    fields.Link(LinkKind::Text, "TextId", TextId);
  }
};
// Templates name components by text, so Holder must be registered before a bake can accept it.
REGISTER_COMPONENT(Holder);

using TemplateBake = ContentTest;

TEST_F(TemplateBake, FamiliesRepeatsAndOverridesGiveOneTreeEach) {
  ASSERT_EQ(Bake(R"(
constants: {base: 100}
Row:
  params: {n: ~, gap: 2}
  at: [$(n * gap), 0]
  Holder: {Target: Label, Numbers: [{each: {i: $n}, if: $(i != 1), value: $(base + i)}]}
  children: {Label: {tag: plain}, Spare: {}}
List_$(count):
  each: {count: [1, 4]}
  children:
    Row:
      each: {n: $count}
      use: Row
      with: {n: $n}
      children: {Label: {at: [0, 1]}, Spare: ~}
)"),
            std::vector<std::string>());
  // The family gives one template for each count. Row itself is not among the names, although both
  // lists use it.
  EXPECT_EQ(Templates::Names(), (std::vector<std::string>{"List_1", "List_4"}));
  // List_4 repeats the row for n from 0 to 3, so the child at index 3 has n = 3.
  const Node& row = *Templates::Get("List_4").Children().at(3);
  const Holder& holder = row.Require<Holder>();
  // The numbers come from i = 0, 1 and 2, and the condition drops 1, which leaves 100 + 0 and 100
  // + 2.
  EXPECT_EQ(holder.Numbers, (std::vector{100, 102}));
  // Spare was set to nothing by the list, so Label is the one child left.
  EXPECT_EQ(row.Children(), std::vector{holder.Target.Get()});
  // The row stands at 3 * 2 = 6 across and the label's own place adds 1 up. The override sets the
  // place but keeps the tag from Row.
  EXPECT_EQ(holder.Target->Position(), Vec3(6, 1, 0));
  EXPECT_EQ(holder.Target->Tag, "plain");
}

TEST_F(TemplateBake, BadContentIsRefusedWithFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"Holder: {Traget: .}", "unknown field 'Traget'"},
      {"Holder: {Target: Nobody}", "dangling reference"},
      {"Holder: {Target: /Nothing}", "dangling reference"},
      {"Holder: {Later: /Nothing}", "dangling reference"},
      {"Holder: {Later: Label}", "expected a template"},
      {"Holder: {Numbers: [1.5]}", "whole number"},
      {"Holder: {Sound: Silence}", "missing sound"},
      {"Holder: {TextId: 5}", "missing text"},
      {"SpriteView: {Picture: nowhere}", "nowhere"},
      {"Hodler: {}", "unknown component"},
      {"use: Nothing", "nothing to use"},
      {"at: [$x, 0]", "unknown parameter"},
      {"ClipPlayer: {Clip: shout}", "nothing receives the event 'Shout'"},
  };
  for (const auto& [line, reason] : cases) {
    const auto errors =
        Bake(std::string("\nThing: {") + line + "}\n", "clips: {shout: {length: 1, events: {0: Shout}}}");
    ASSERT_EQ(errors.size(), 1u) << line;
    EXPECT_TRUE(errors[0].starts_with("content/templates/t.yaml:2: ")) << errors[0];
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
  }
}

// The order of the names is the order in which the templates were built.
std::vector<std::string> ShelfNames() {
  std::vector<std::string> names;
  for (const Node* node : World::Shelf().Children()) names.push_back(node->Name());
  return names;
}

std::uint64_t NextSeed() {
  // Works on a copy, so looking at the next seed does not use it up.
  RandomStream copy = ParticleEffect::Seeds();
  return copy.Next();
}

// A burst of two effects that names a spark of one: building the burst builds the spark too.
constexpr const char* kDeferred = R"(
Spark: {ParticleEffect: {}}
Burst:
  ParticleEffect: {}
  children: {Inner: {ParticleEffect: {}, Holder: {Target: /Spark}}}
Eager: {Holder: {Target: /Burst}}
Lazy: {Holder: {Later: /Burst}}
After: {ParticleEffect: {}}
)";

TEST_F(TemplateBake, ADeferredTemplateIsBuiltWhenFollowedFromThePlaceInTheSeedsItWouldHaveHad) {
  ASSERT_EQ(Bake(kDeferred), std::vector<std::string>());
  ParticleEffect::Seed(7);
  Templates::Get("Eager");
  // Eager names its target directly, so the burst is built with it, and the spark through the
  // burst. That takes three seeds: two for the burst and one for the spark.
  EXPECT_EQ(ShelfNames(), (std::vector<std::string>{"Eager", "Burst", "Spark"}));
  const std::uint64_t afterEager = NextSeed();

  // Starts again with nothing built and the same seed, so the two ways of building can be
  // compared.
  Restart();
  ParticleEffect::Seed(7);
  const TemplateRef& later = Templates::Get("Lazy").Require<Holder>().Later;
  EXPECT_EQ(ShelfNames(), std::vector<std::string>{"Lazy"});
  EXPECT_EQ(later.Name(), "Burst");
  EXPECT_EQ(NextSeed(), afterEager);  // as though the burst and its spark were built
  Templates::Get("After");            // made between, it takes the seed it took before

  EXPECT_EQ(later->Name(), "Burst");
  EXPECT_EQ(ShelfNames(), (std::vector<std::string>{"Lazy", "After", "Burst", "Spark"}));
  // Following the reference and asking for the template by name must lead to one shared node, not
  // to two copies.
  EXPECT_EQ(&*later, &Templates::Get("Burst"));
  EXPECT_NE(NextSeed(), afterEager);  // "After" took one, and the burst took none
  // Three seeds were set aside for the burst and its spark and "After" took the fourth, so the
  // stream must now stand at the fifth.
  RandomStream afterOne(7);
  for (int i = 0; i < 4; ++i) afterOne.Next();
  EXPECT_EQ(NextSeed(), afterOne.Next());

  // A template destroyed is built again when the reference is next followed.
  Node* first = later.Get();
  // The step lets the destruction take effect before the reference is followed again. From here on
  // the old pointer must not be used.
  first->Destroy();
  Step();
  ASSERT_NE(later.Get(), nullptr);
  EXPECT_EQ(later->Name(), "Burst");
  EXPECT_EQ(later.Get(), &Templates::Get("Burst"));
}

}  // namespace
}  // namespace engine
