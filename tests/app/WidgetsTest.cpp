/*
 * Checks the timing of two widgets, a list that slides out of a button and an emphasis that hides
 * itself, mainly when they are triggered again before they have finished. Each test builds its
 * nodes inactive, fills in the references and only then activates them, so that the widget wakes
 * with everything set.
 */
#include "app/widgets/UISlideButton.h"
#include "app/widgets/UIUnlockEmphasis.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace skarn {

namespace {

// The x position at which the closed list rests; open, it heads towards 0.
constexpr float kParked = 100;

class WidgetsTest : public GameTest {
 protected:
  void SetUp() override { OpenTitle(); }

  // Parts are set up on an inactive node, as a template would have them when it wakes.
  static Node& Asleep(const std::string& name) {
    Node& node = Node::Create(name);
    node.SetActive(false);
    return node;
  }
};

TEST_F(WidgetsTest, ASlidingListTurnsBackFromWhereItIsAndHidesOnlyOnceIn) {
  Node& host = Asleep("Slide");
  Node& list = Node::Create("List", &host);
  Node& rect = Node::Create("Rect", &list);
  rect.SetSize({40, 20});
  Button& button = host.Add<Button>();
  auto& slide = host.Add<UISlideButton>();
  slide.ButtonParent = &list;
  slide.ButtonRect = &rect;
  slide.ParkingPos = kParked;
  host.SetActive(true);
  Step();
  EXPECT_EQ(rect.AnchoredPosition().x, kParked);
  EXPECT_FALSE(list.IsActive());

  // Starts the list on its way from 100 towards 0, and after 0.05 it must be strictly between the
  // two.
  button.OnClick();
  Run(0.05f);
  EXPECT_TRUE(list.IsActive());
  const float halfway = rect.AnchoredPosition().x;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, kParked);

  // The second click comes in mid slide. The list has to move back from where it stands, and it
  // stays active until it has arrived, as hiding it earlier would cut the movement off.
  button.OnClick();
  Run(0.05f);
  EXPECT_TRUE(list.IsActive());
  EXPECT_GT(rect.AnchoredPosition().x, halfway);
  Run(1);
  EXPECT_FALSE(list.IsActive());
  EXPECT_NEAR(rect.AnchoredPosition().x, kParked, 0.1f);
}

TEST_F(WidgetsTest, AnEmphasisPlayedAgainLastsTwoSecondsFromTheLastPlay) {
  Node& node = Asleep("Emphasis");
  auto& fx = node.Add<ParticleEffect>();
  node.Add<UIUnlockEmphasis>().FX = &fx;
  node.SetActive(true);
  auto& emphasis = node.Require<UIUnlockEmphasis>();

  emphasis.Play();
  Run(1.5f);
  // At 1.5 + 1 = 2.5 a timer counted from the first play would have hidden the node already.
  // Counted from this call only 1 has passed, and the node goes after 1 + 1.1 = 2.1.
  emphasis.Play();
  Run(1);
  EXPECT_TRUE(node.IsActive());
  Run(1.1f);
  EXPECT_FALSE(node.IsActive());
}

}  // namespace

}  // namespace skarn
