/*
 * Drives widgets and colliders as a player would: it bakes one scene from text, feeds touches and
 * keys, runs frames and looks at what happened. Listeners write short words into a shared log, and
 * TakeLog hands over and empties it, so each comparison sees just the events since the last one.
 * Fed input is played out by frames, so a test steps the engine, or lets finger do it, before it
 * reads the log.
 */
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/resource/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"
#include "playtest/Gestures.h"
#include "playtest/Sight.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

// Beast stands right behind Ok, so that one touch there can reach both a widget and a collider.
// Popup starts inactive; its clear Dimmer fills the screen once a test shows it, and still blocks
// touches.
constexpr char kScene[] = R"(
Scene:
  children:
    Screen:
      Canvas: {Camera: Eye}
      Raycaster: {}
      children:
        Panel:
          size: [200, 100]
          at: [0, 200]
          Image: {}
          PointerTrigger: {}
          children:
            Ok: {size: [60, 40], Image: {}, Button: {}, PointerTrigger: {}}
        Volume:
          size: [100, 20]
          at: [0, 110]
          Slider: {Max: 10, Fill: Fill, Interactable: true}
          children:
            Fill: {stretch: 0}
        List:
          size: [200, 150]
          Clipper: {}
          ScrollList: {Content: Rows}
          children:
            Rows:
              size: [200, 0]
              anchor: top
              pivot: top
              Layout: {FitToContent: true}
              children:
                Row$(i): {each: {i: 20}, size: [200, 50], Image: {}, Button: {}, PointerTrigger: {}}
        Grid:
          size: [100, 0]
          at: [0, -200]
          Layout: {Direction: Grid, Columns: 2, Spacing: [4, 2], Padding: 5, Align: TopLeft, FitToContent: true}
          children:
            Cell$(i): {each: {i: 3}, size: [20, 10]}
    Popup:
      active: false
      Canvas: {ReferenceSize: [180, 320]}
      Raycaster: {}
      children:
        Dimmer: {stretch: 0, Image: {Color: "#00000000", Touchable: true}}
    Eye: {at: [0, 30, -10], Camera: {HalfHeight: 30}}
    Beast: {at: [0, 48.75], tag: Beast, CircleCollider: {Radius: 2}}
    Crate: {at: [10, 0], BoxCollider: {Size: 2}}
    Shot: {at: [40, 0], CircleCollider: {Radius: 1}}
    Barrel: {at: [50, 0], BoxCollider: {Size: 2}}
)";

class WidgetTest : public ContentTest {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running on a scene that did not bake; the
    // frame at the end lets the widgets settle before a test asks for their places.
    ASSERT_EQ(Bake(kScene), std::vector<std::string>());
    scene = &Scenes::LoadNow("Scene");
    Step();
  }

  Node& At(std::string_view name) { return *scene->FindDescendant(name); }
  Vec2 Middle(std::string_view name) { return playtest::UnclippedArea(At(name)).Center(); }
  std::string TakeLog() { return std::exchange(log, {}); }
  // Takes any arguments, so one listener fits pointer, click and collider events alike. It holds
  // its own copy of entry but points to the fixture, whose log it writes.
  auto Note(std::string entry) {
    return [this, entry](auto&&...) { log += entry + " "; };
  }
  void Listen(const std::string& name) {
    PointerTrigger& trigger = At(name).Require<PointerTrigger>();
    trigger.OnEnter.Add(Note(name + ".enter"));
    trigger.OnDown.Add(Note(name + ".down"));
    trigger.OnUp.Add(Note(name + ".up"));
    trigger.OnExit.Add(Note(name + ".exit"));
    // Clicks are noted from the Button, not the trigger, so a widget without a Button logs no
    // click.
    if (Button* button = At(name).Get<Button>()) button->OnClick.Add(Note(name + ".click"));
  }

  Ref<Node> scene;
  std::string log;
  playtest::Gestures finger{[this] { Step(); }, 60};
};

TEST_F(WidgetTest, CanvasFillsItsCameraAtOnce) {
  At("Popup").SetActive(true);
  EXPECT_EQ(At("Dimmer").WorldRect(), (Rect{{0, 0}, {540, 960}}));
  At("Popup").Require<Canvas>().SetCamera(At("Eye").Get<Camera>());
  // Eye sits at y 30 and shows 30 up and down, so y runs from 0 to 60; the half width is 30 * 540
  // / 960 = 16.875.
  EXPECT_EQ(At("Dimmer").WorldRect(), (Rect{{-16.875f, 0}, {16.875f, 60}}));
  EXPECT_EQ(At("Dimmer").Position().z, 10);
}

TEST_F(WidgetTest, OneTouchReachesColliderAndWidgetsInOrder) {
  Listen("Ok");
  Listen("Panel");
  Collider& beast = At("Beast").Require<Collider>();
  beast.OnPress.Add(Note("press"));
  beast.OnRelease.Add(Note("release"));

  Input::FeedMove(Middle("Ok"));
  Step();
  EXPECT_EQ(TakeLog(), "") << "a finger does not hover";

  // Press and release arrive before the same frame, yet they are played out over two: the first
  // Step gives the down, the next the up and the click. Beast, disabled in between, still hears
  // the release of the press it took.
  Input::FeedPress(Middle("Ok"));
  Input::FeedRelease(Middle("Ok"));
  Step();
  EXPECT_EQ(TakeLog(), "press Ok.enter Panel.enter Ok.down ");
  beast.SetEnabled(false);
  Step();
  EXPECT_EQ(TakeLog(), "Ok.up Ok.click release Ok.exit Panel.exit ");

  // Ends outside Ok but inside Panel, hence Ok exits during the drag, Panel only when the finger
  // lifts, and no click follows. Beast is disabled by now, so its words are missing.
  finger.Drag(Middle("Ok"), Middle("Ok") + Vec2(100, 0));
  EXPECT_EQ(TakeLog(), "Ok.enter Panel.enter Ok.down Ok.exit Ok.up Panel.exit ");
  EXPECT_EQ(At("Ok").LocalScale(), Vec3(1));
}

// The floor's buttons stand among the beasts: there a press is the button's alone, and beside them the beast's.
TEST_F(WidgetTest, AHolderKeepsAPressOnItsWidgetsFromTheWorld) {
  Listen("Ok");
  auto& beast = At("Beast").Require<CircleCollider>();
  beast.Radius = 8;  // wider than the panel
  beast.OnPress.Add(Note("press"));
  // A press on a widget under the holder stays with the widgets, so "press" is missing from the
  // log until the holder is disabled.
  At("Panel").Add<TouchHolder>();
  finger.Tap(Middle("Ok"));
  EXPECT_EQ(TakeLog(), "Ok.enter Ok.down Ok.up Ok.click Ok.exit ");
  EXPECT_EQ(PointerRouter::ColliderFor(Middle("Ok"), PickWidget(Middle("Ok"))), nullptr);
  // The screen has 960 pixels for 60 world units, so 90 pixels are 5.625 units: past the panel's
  // edge, yet within the radius of 8.
  const Vec2 beside = Middle("Panel") + Vec2(0, 90);  // below the panel, still on the beast
  EXPECT_EQ(PointerRouter::ColliderFor(beside, PickWidget(beside)), &beast);

  At("Panel").Get<TouchHolder>()->SetEnabled(false);
  finger.Tap(Middle("Ok"));
  EXPECT_EQ(TakeLog(), "press Ok.enter Ok.down Ok.up Ok.click Ok.exit ");
}

// Two beasts in a crowd: the front one's shape is wide, the back one's picture is tall.
TEST_F(WidgetTest, APressTakesTheFrontmostPictureUnderTheFingerAndElseTheShape) {
  const auto picture = [](Node& owner, Vec2 at, Vec2 size) -> SpriteView& {
    Node& node = Node::Create("Picture", &owner);
    node.SetLocalPosition({at, 0});
    auto& view = node.Add<SpriteView>();
    view.Mode = SpriteView::Fit::Stretch;
    view.Size = size;
    return view;
  };
  Node& back = Node::Create("Back");
  back.SetPosition({0, 10, 0.5f});
  auto& backShape = back.Add<CircleCollider>();
  backShape.Radius = 1;
  picture(back, {0, 0}, {1, 8});  // x -0.5 to 0.5, y 6 to 14
  Node& front = Node::Create("Front");
  front.SetPosition({0, 10, 0});
  auto& frontShape = front.Add<CircleCollider>();
  frontShape.Radius = 3;
  picture(front, {2, 0}, {1, 1});
  picture(front, {0, 2}, {4, 1}).UnderGroup = true;  // a shadow, drawn behind every beast
  Step();

  // At (0, 12) the front circle wins by shape, but by picture the shadow is passed over and the
  // tall back picture is taken. At (0, 13.9) both circles end too early and just that picture
  // reaches. At (2.9, 10) no picture lies under the finger, so the front shape is the fallback.
  const struct {
    Vec2 Point;
    bool ByPicture;
    const Collider* Taken;
  } cases[] = {{{0, 12}, false, &frontShape}, {{0, 12}, true, &backShape},     {{2, 10}, true, &frontShape},
               {{0, 13.9f}, false, nullptr},  {{0, 13.9f}, true, &backShape},  {{2.9f, 10}, true, &frontShape},
               {{0, 15}, true, nullptr},      {{-2.5f, 10}, true, &frontShape}};
  for (const auto& c : cases) {
    backShape.ByPicture = frontShape.ByPicture = c.ByPicture;
    EXPECT_EQ(Collider::At(c.Point), c.Taken) << c.Point.x << ", " << c.Point.y << (c.ByPicture ? " by picture" : "");
  }
  front.SetLocalScale({-1, 1, 1});  // facing left, its picture is at x -2
  EXPECT_EQ(Collider::At({-2, 10}), &frontShape);
  // Zero width leaves Front nothing to hit; ByPicture is still on from the last case, so the back
  // picture answers.
  front.SetLocalScale({0, 1, 1});
  EXPECT_EQ(Collider::At({0, 12}), &backShape) << "a collapsed picture shows nothing";
}

// One search serves many presses from one measuring of the pictures. At every point it must find what the pictures
// themselves show, through a turned and mirrored stand and nested parts, and pass over the parts that are hidden,
// disabled, transparent or shadows; a new search sees what moved since.
TEST_F(WidgetTest, APressSearchFindsWhatThePicturesShowAtEveryPoint) {
  const auto part = [](Node& owner, Vec2 at, float turn, Vec2 size) -> SpriteView& {
    Node& node = Node::Create("Part", &owner);
    node.SetLocalPosition({at, 0});
    node.SetLocalRotation(turn);
    auto& view = node.Add<SpriteView>();
    view.Mode = SpriteView::Fit::Stretch;
    view.Size = size;
    return view;
  };
  const auto owner = [](std::string name, Node* parent, Vec3 at) -> Node& {
    Node& node = Node::Create(std::move(name), parent);
    node.SetLocalPosition(at);
    auto& shape = node.Add<CircleCollider>();
    shape.Radius = 0;  // only the pictures catch a press
    shape.ByPicture = true;
    return node;
  };
  Node& stand = Node::Create("Stand");
  stand.SetLocalPosition({500, 500, 0});
  stand.SetLocalRotation(30);
  stand.SetLocalScale({-1.5f, 0.75f, 1});
  Node& nested = owner("Nested", &stand, {1, 0, 0.5f});
  nested.SetLocalRotation(-10);
  Node& body = part(nested, {0, 1}, 20, {2, 3}).Owner();
  Node& head = part(body, {0.5f, 2}, -45, {1, 1}).Owner();
  part(nested, {-2, 0}, 0, {1, 1}).UnderGroup = true;
  part(nested, {2, 0}, 0, {1, 1}).SetEnabled(false);
  part(nested, {2, 2}, 0, {1, 1}).Color.a = 0;
  part(head, {1, 1}, 0, {1, 1}).Owner().SetActive(false);
  Node& loose = owner("Loose", nullptr, {505, 500, 0});
  loose.SetLocalScale({0.5f, 2, 1});
  part(part(loose, {0, 1}, 60, {2, 1}).Owner(), {1, 1}, 0, {1, 0.5f});

  // The slow, plain answer to compare with: it asks the pictures one by one. It tries Nested first
  // without regard to depth, so the pictures of the two owners must not overlap.
  const auto seenAt = [&](Vec2 point) -> const Collider* {
    for (const Node* node : {&nested, &loose}) {
      for (const Drawable* view : node->GetAllInChildren<Drawable>()) {
        if (view->Enabled() && view->Color.a > 0 && !view->UnderGroup && view->InksAt(point))
          return node->Get<Collider>();
      }
    }
    return nullptr;
  };
  const auto expectAllSeen = [&](const PressSearch& search) {
    int seen = 0;
    for (float x = 494; x <= 510; x += 0.125f) {
      for (float y = 494; y <= 506; y += 0.125f) {
        const Collider* expected = seenAt({x, y});
        seen += expected != nullptr;
        ASSERT_EQ(search.At({x, y}), expected) << x << ", " << y;
      }
    }
    // Guards against a scan that agrees only because it met no picture.
    EXPECT_GT(seen, 500);
  };
  expectAllSeen(PressSearch());
  const PressSearch before;
  loose.SetLocalPosition({505, 503, 0});
  expectAllSeen(PressSearch());
  int left = 0;  // points that the picture has left, where the old search still finds it
  for (float y = 494; y <= 506; y += 0.125f) left += before.At({505, y}) == loose.Get<Collider>() && !seenAt({505, y});
  EXPECT_GT(left, 0) << "a search holds what it measured";
}

TEST_F(WidgetTest, DisabledButtonBlocksAndStillHearsThePointer) {
  Listen("Ok");
  // Shows that the press does not fall through to Panel when Ok cannot be clicked, not even once
  // the trigger of Ok is off too.
  At("Panel").Require<PointerTrigger>().OnClick.Add(Note("Panel.click"));
  At("Ok").Require<Button>().SetEnabled(false);
  finger.Tap(Middle("Ok"));
  EXPECT_EQ(TakeLog(), "Ok.enter Ok.down Ok.up Ok.exit ");
  At("Ok").Require<PointerTrigger>().SetEnabled(false);
  finger.Tap(Middle("Ok"));
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(WidgetTest, TouchSurvivesAFailingListenerAndTheEndOfItsWidget) {
  Listen("Panel");
  // The widget is destroyed before the error is raised, so the rest of the touch has no Ok to go
  // to. Panel still gets its exit, and the one error is counted.
  At("Ok").Require<PointerTrigger>().OnDown.Add([this](const PointerEvent&) {
    At("Ok").Destroy();
    Fail("on purpose");
  });
  finger.Tap(Middle("Ok"));
  EXPECT_EQ(TakeLog(), "Panel.enter Panel.exit ");
  EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(WidgetTest, PickingHeedsClippersOverlaysAndRaycasters) {
  EXPECT_EQ(PickWidget(Middle("Row2")), &At("Row2"));
  EXPECT_EQ(PickWidget(Middle("Row3")), nullptr);
  At("Popup").SetActive(true);
  EXPECT_EQ(PickWidget(Middle("Ok")), &At("Dimmer"));
  EXPECT_THROW(playtest::RequireTouchable("Panel/Ok"), std::runtime_error);
  At("Popup").Require<Raycaster>().SetEnabled(false);
  EXPECT_EQ(PickWidget(Middle("Ok")), &At("Ok"));
  At("Eye").SetActive(false);
  EXPECT_EQ(PickWidget(Middle("Ok")), nullptr);
}

TEST_F(WidgetTest, DraggingAListCancelsTheClickButATremorDoesNot) {
  Listen("Row1");
  finger.Drag(Middle("Row1"), Middle("Row1") + Vec2(0, 4));
  EXPECT_EQ(TakeLog(), "Row1.enter Row1.down Row1.up Row1.click Row1.exit ");
  // The 20 rows of 50 stand at least 1000 tall in a view of 150, so 850 or more can scroll. With 1
  // as the top, a position under 0.98 means more than 17 units moved, while the 4 pixels before
  // still passed as a tap.
  finger.Drag(Middle("Row1"), Middle("Row1") + Vec2(0, 60));
  EXPECT_EQ(TakeLog(), "Row1.enter Row1.down Row1.up Row1.exit ");
  EXPECT_LT(At("List").Require<ScrollList>().NormalizedPosition(), 0.98f);
}

TEST_F(WidgetTest, ListCoastsAndComesToRestWithinItsEnds) {
  ScrollList& list = At("List").Require<ScrollList>();
  const auto fling = [&](float way) {
    finger.Press(Middle("List"));
    finger.MoveTo(Middle("List") + Vec2(0, way), 0.1f);
    finger.Release();
    const float released = At("Rows").AnchoredPosition().y;
    Run(4);
    EXPECT_FALSE(list.IsMoving());
    return At("Rows").AnchoredPosition().y - released;
  };
  // Already at the top, the list can only be pulled past its end and must come back to 0; the
  // other way it coasts on by more than 100 after the release.
  fling(-100);
  EXPECT_NEAR(At("Rows").AnchoredPosition().y, 0, 0.01);
  EXPECT_GT(fling(100), 100);

  list.ScrollTo(At("Row10"));
  EXPECT_NEAR(Middle("Row10").y, Middle("List").y, 0.01);
  list.SetNormalizedPosition(0);
  // Two rows of 50 fit in the view of 150, so the list, left at its lower end, must return to the
  // top.
  for (int row = 2; row < 20; ++row) At("Rows").Children()[row]->SetActive(false);
  Step(2);
  EXPECT_NEAR(At("Rows").AnchoredPosition().y, 0, 0.01) << "a short list stays at the top";
}

TEST_F(WidgetTest, GridFollowsItsChildren) {
  // Height is 5 + 10 + 2 + 10 + 5 = 32. Measured from the middle, Cell1 is at x -50 + 5 + 20 + 4 +
  // 10 = -11 and y 16 - 5 - 5 = 6. Cell2 starts the second row at x -35, 12 lower.
  EXPECT_EQ(At("Grid").Size(), Vec2(100, 32));
  EXPECT_EQ(At("Cell1").LocalPosition(), Vec3(-11, 6, 0));
  EXPECT_EQ(At("Cell2").LocalPosition(), Vec3(-35, -6, 0));
  At("Cell0").SetActive(false);
  Step();
  EXPECT_EQ(At("Grid").Size(), Vec2(100, 20));
  EXPECT_EQ(At("Cell2").LocalPosition(), Vec3(-11, 0, 0));
}

TEST_F(WidgetTest, FittedLabelPushesTheRowsBelowInTheSameFrame) {
  Label& label = At("Row0").Add<Label>();
  label.Style.Wrap = true;
  label.Text = "One\nTwo\nThree\nFour\nFive";
  At("Row0").Add<SizeFitter>();
  // One frame must be enough for the text to size Row0 and for the layout to move Row1 down to
  // touch it.
  Step();
  EXPECT_GT(At("Row0").Size().y, 5 * label.Style.FontSize);
  EXPECT_NEAR(At("Row1").WorldRect().Max.y, At("Row0").WorldRect().Min.y, 0.001);
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndSurvivesNaN) {
  Slider& slider = At("Volume").Require<Slider>();
  finger.Tap(Middle("Volume"));
  EXPECT_NEAR(slider.GetValue(), 5, 0.01);
  finger.Drag(Middle("Volume"), Middle("Volume") + Vec2(200, 50));
  EXPECT_EQ(At("Fill").Size().x, 100);
  slider.SetValue(NAN);
  EXPECT_EQ(slider.GetValue(), 0);
  for (const float max : {0.0f, NAN}) {
    slider.Max = max;
    slider.SetValue(3);
    EXPECT_EQ(At("Fill").Size().x, 0);
  }
}

TEST_F(WidgetTest, CollidersBeforeTheNearPlaneTakeNoTouchButKeepTheirBounds) {
  Collider& beast = At("Beast").Require<Collider>();
  // Crate is now 9 from the camera and Beast 10, so a near plane at 9.5 cuts off just Crate.
  At("Crate").SetPosition({0, 48.75f, -1});
  EXPECT_EQ(Collider::UnderPointer(Middle("Ok")), At("Crate").Get<Collider>());
  At("Eye").Require<Camera>().Near = 9.5f;
  EXPECT_EQ(Collider::UnderPointer(Middle("Ok")), &beast);
  beast.SetEnabled(false);
  // The mirrored scale still gives a positive size: radius 2 * 2 = 4, a box of 8, and a disabled
  // collider keeps reporting it.
  At("Beast").SetLocalScale({-2, 2, 1});
  EXPECT_EQ(Collider::UnderPointer(Middle("Ok")), nullptr);
  EXPECT_EQ(beast.Bounds(), Rect::Around({0, 48.75f}, Vec2(8)));
}

TEST_F(WidgetTest, ContactIsSaidOncePerMeeting) {
  At("Crate").Require<Collider>().OnContact.Add(Note("contact"));
  const auto contactsAt = [&](Vec2 place) {
    At("Beast").SetPosition({place, 0});
    Step(3);
    return TakeLog();
  };
  // The crate's corner is at (11, 1), 1.8 away both ways or about 2.55 in all, more than the
  // radius of 2. At (12.8, 0) the gap is 1.8 and they touch, and three frames give a single
  // contact.
  EXPECT_EQ(contactsAt({12.8f, 2.8f}), "") << "only the bounds overlap";
  EXPECT_EQ(contactsAt({12.8f, 0}), "contact ");
  EXPECT_EQ(contactsAt({10, 0}), "");
  At("Beast").SetActive(false);
  At("Beast").SetActive(true);
  EXPECT_EQ(contactsAt({10, 0}), "contact ") << "a pooled object comes back as a new one";
}

// A tagged listener meets only that tag, and does not hide the other colliders from a listener that takes any.
TEST_F(WidgetTest, ContactTagChoosesWhomAListenerMeets) {
  const auto listen = [&](const std::string& name, std::string tag) {
    Collider& collider = At(name).Require<Collider>();
    collider.ContactTag = std::move(tag);
    collider.OnContact.Add([this, name](Collider& other) { log += name + "+" + other.Owner().Name() + " "; });
  };
  listen("Crate", "Beast");
  listen("Barrel", "");
  const auto contactsAt = [&](Vec2 beast, Vec2 shot) {
    At("Beast").SetPosition({beast, 0});
    At("Shot").SetPosition({shot, 0});
    Step(2);
    return TakeLog();
  };
  EXPECT_EQ(contactsAt({10, 0}, {10, 0}), "Crate+Beast ");
  EXPECT_EQ(contactsAt({50.5f, 0}, {49.5f, 0}), "Barrel+Beast Barrel+Shot ") << "in the colliders' order, not by x";
  // Beast never left the barrel, so it is not told again, and the crate ignores Shot for lack of
  // the tag.
  EXPECT_EQ(contactsAt({50, 0}, {10, 0}), "");
  EXPECT_EQ(contactsAt({10, 0}, {50, 0}), "Crate+Beast Barrel+Shot ");
  At("Crate").SetPosition({50, 0, 0});
  EXPECT_EQ(contactsAt({40, 0}, {50, 0}), "Barrel+Crate ") << "the barrel takes any, the crate only beasts";
}

// Shapes are sorted from the last frame's order and placed through the parent measured just before: what a listener
// meets must not depend on either. Colliders under two differently placed parents take turns in the colliders'
// order, overtake one another, drop out for a frame with a NaN scale, and trade places with a newcomer.
TEST_F(WidgetTest, ContactsHoldWhileShapesOvertakeAndChangeParents) {
  At("Crate").Require<Collider>().OnContact.Add([this](Collider& other) { log += other.Owner().Name() + " "; });
  Node& wide = Node::Create("Wide");  // a child's local x of -45 is a world x of 10, with twice the radius
  wide.SetLocalPosition({100, 0, 0});
  wide.SetLocalScale(2);
  Node& turned = Node::Create("Turned");  // a child's local y of -110 is a world x of 10
  turned.SetLocalPosition({-100, 0, 0});
  turned.SetLocalRotation(90);
  const auto add = [](const char* name, Node& parent) -> Node& {
    Node& node = Node::Create(name, &parent);
    node.Add<CircleCollider>();
    return node;
  };
  Node& a = add("A", wide);
  Node& b = add("B", turned);
  Node& c = add("C", wide);
  const auto contactsAt = [&](float ax, float by, float cx) {
    a.SetLocalPosition({ax, 0, 0});
    b.SetLocalPosition({0, by, 0});
    c.SetLocalPosition({cx, 0, 0});
    Step();
    return TakeLog();
  };
  // At 0 the shapes stand at world x 100 and -100, far from the crate at 10; the same call later
  // ends the old meetings so that the next one can report anew.
  EXPECT_EQ(contactsAt(0, 0, 0), "");
  EXPECT_EQ(contactsAt(-45, -110, -45.5f), "A B C ") << "left edges C, A, B";
  EXPECT_EQ(contactsAt(0, 0, 0), "");
  // World x is 10.8 for A, 8.8 for B and 10 for C; they overtook one another, yet the log keeps
  // the colliders' order.
  EXPECT_EQ(contactsAt(-44.6f, -108.8f, -45), "A B C ") << "left edges B, C, A";
  EXPECT_EQ(contactsAt(0, 0, 0), "");
  a.SetLocalScale(NAN);
  EXPECT_EQ(contactsAt(-45, -110, -45), "B C ");
  a.SetLocalScale(1);
  c.SetActive(false);
  // B is silent as it never stopped touching, and C is inactive, so just A, whose scale is a
  // number again, meets the crate.
  EXPECT_EQ(contactsAt(-45, -110, -45), "A ") << "back from a NaN as a later one leaves";
  b.SetActive(false);
  Node& d = add("D", turned);
  d.SetLocalPosition({0, -109.5f, 0});
  EXPECT_EQ(contactsAt(-45, -110, -45), "D ") << "a newcomer in place of one that left";
}

// Of canvases that rank alike, the later in the tree is on top, wherever they hang; one inside a disabled canvas
// is never reached.
TEST_F(WidgetTest, LikeCanvasesAreTouchedInTreeOrder) {
  At("Popup").SetActive(true);
  Node& holder = Node::Create("Holder");
  Node& second = At("Popup").Clone(&holder);
  // Both are looked up now, since Popup later moves out from under scene, where At would no longer
  // find it.
  const Node* firstDimmer = At("Popup").FindDescendant("Dimmer");
  const Node* secondDimmer = second.FindDescendant("Dimmer");
  const Vec2 place = Middle("Ok");
  EXPECT_EQ(PickWidget(place), secondDimmer);
  holder.SetAsFirstSibling();
  EXPECT_EQ(PickWidget(place), firstDimmer);
  At("Popup").SetParent(&second);
  EXPECT_EQ(PickWidget(place), firstDimmer) << "a canvas inside one comes after it";
  second.Require<Canvas>().SetEnabled(false);
  EXPECT_EQ(PickWidget(place), &At("Ok"));
}

TEST_F(WidgetTest, ShortestKeyStrokeIsSeen) {
  Input::FeedKey(Key::Escape, true);
  // Both edges arrive before one frame; the release waits for the next, so the press is not lost.
  Input::FeedKey(Key::Escape, false);
  Step();
  EXPECT_TRUE(Input::KeyPressed(Key::Escape));
  Step();
  EXPECT_TRUE(Input::KeyReleased(Key::Escape));
}

}  // namespace
}  // namespace engine
