// The interactable markers: which object the view selects, its marker and name panel, and
// the click on release of the interaction action.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/NodeTemplate.h"
#include "engine/render/Camera.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/xr/hands/UIInputModule.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/highlight/Highlight.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ui/UIInteractableController.h"
#include "ui/hud/UIInteractableMarkerController.h"
#include "vr/OXRInteractionContext.h"
#include "vr/OXR_InteractableCanvas.h"
#include "vr/VRTypes.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using UI::UIInteractable;
using UI::UIInteractableController;
using UI::UIInteractableMarkerConfig;

// Each ref pairs a node id with a component type, so the marker controller's image is the Image on
// its own node and the panel's nameText is the TextMesh on node 2. The panel is a child with a
// CanvasGroup of its own, which lets its alpha differ from the marker's.
constexpr const char* MARKER = R"({"nodes": [
  {"id": 1, "name": "Marker", "components": [
    {"type": "engine.RectTransform"}, {"type": "engine.CanvasGroup"}, {"type": "engine.Image"},
    {"type": "Roadmoor.UI.UIInteractableMarkerController", "fields": {"image": {"ref": 1, "component": "engine.Image"}}},
    {"type": "Roadmoor.UI.UIInteractableMarkerControllerHighlight", "fields": {
      "markerController": {"ref": 1, "component": "Roadmoor.UI.UIInteractableMarkerController"}}}]},
  {"id": 2, "name": "Panel", "parent": 1, "components": [
    {"type": "engine.CanvasGroup"}, {"type": "engine.text.TextMesh"},
    {"type": "Roadmoor.UI.UIInteractableTextController", "fields": {
      "nameText": {"ref": 2, "component": "engine.text.TextMesh"}, "fadeSeconds": 0.25}}]}
]})";

// The headset's marker: its canvas at the root, the marker and its button below.
constexpr const char* XR_MARKER = R"({"nodes": [
  {"id": 1, "name": "XRMarker", "components": [{"type": "engine.Canvas"}, {"type": "Roadmoor.VR.OXR_InteractableCanvas"}]},
  {"id": 2, "name": "Marker", "parent": 1, "components": [
    {"type": "engine.RectTransform"}, {"type": "engine.CanvasGroup"}, {"type": "engine.Button"},
    {"type": "Roadmoor.UI.UIInteractableMarkerController", "fields": {"oxrButton": {"ref": 2, "component": "engine.Button"}}}]}
]})";

// Builds a world with one camera, a marker container and the controller under test. Tests add
// objects with Object(), let frames run with world.Step(), then read the outcome through Record(),
// Marker(), Selected() and Locked(). The clicks and stoppedHovering lists keep the order in which
// the callbacks came.
class MarkersTest : public UIManagerTest {
 protected:
  // The templates name their component types as strings, so the engine, text, UI and VR types are
  // all registered before the templates are made. Passing false leaves both templates unset, which
  // NoTemplateTest relies on.
  explicit MarkersTest(bool withTemplate = true) {
    engine::RegisterUITypes();
    engine::text::RegisterTextTypes();
    UI::RegisterUITypes();
    engine::Node& eye = world.CreateNode("PlayerCamera");
    // The node stays inactive until both components are on it, so the camera comes to life
    // complete and only then becomes the registered main camera.
    eye.SetActive(false);
    eye.AddComponent<engine::Camera>();
    auto& registered = eye.AddComponent<RegisteredCamera>();
    eye.SetActive(true);
    root->CameraManager()->SetRegisteredMainCamera(&registered);
    camera = &eye;

    engine::Node& hud = world.CreateNode("Markers");
    // Kept inactive until the container, templates and config are in place, because the controller
    // is to find its fields filled when it is created.
    hud.SetActive(false);
    container = &world.CreateNode("MarkerContainer", &hud);
    container->AddComponent<engine::RectTransform>();
    ui->markerContainer = container;
    markers = &hud.AddComponent<UIInteractableController>();
    VR::RegisterVRTypes();
    if (withTemplate) {
      markers->markerTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(MARKER));
      markers->XRmarkerTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(XR_MARKER));
    }
    xrContainer = &world.CreateNode("XRMarkerContainer");
    ui->OXR_markerContainer = xrContainer;
    markers->markerConfig.showInteractableMarkers = true;
    hud.SetActive(true);
    ui->interactableController = markers;
    // Init comes last, once the node is active and the UI manager knows both marker containers and
    // this controller.
    markers->Init();
  }

  // Selectable within 0.3 of the view's centre; its clicks and hover ends are recorded.
  RegisteredInteractable& Object(const std::string& name, engine::Vector3 position) {
    engine::Node& node = world.CreateNode(name);
    node.SetActive(false);
    node.SetPosition(position);
    auto& interactable = node.AddComponent<RegisteredInteractable>();
    interactable.selectionDistance = 0.3f;
    // Callbacks and the selection distance are set while the node is inactive, so they are in
    // place before the object becomes active and can get a marker.
    interactable.onClickedWithContext.Add(engine::Delegate<void(InteractionContext&)>(
        [this, name](InteractionContext& context) {
          const auto* vr = dynamic_cast<OXRInteractionContext*>(&context);
          // The entry shows how the click arrived. For an object A it is "A" with an ordinary
          // context, "A by RightHandPointer" when a headset context carries that pointer, and "A
          // by hand" when the headset context has no pointer.
          clicks.push_back(!vr ? name : vr->uiPointer ? name + " by " + vr->uiPointer->node().name() : name + " by hand");
        }));
    interactable.onStoppedHovering.AddListener(
        engine::Delegate<void()>([this, name] { stoppedHovering.push_back(name); }));
    node.SetActive(true);
    return interactable;
  }
  // For objects that should have a record. A test that expects none asks the controller directly,
  // as the headset test does for the highlighted object.
  UIInteractable& Record(const RegisteredInteractable& interactable) {
    UIInteractable* record = markers->GetUIInteractableForInteractable(interactable);
    EXPECT_NE(record, nullptr);
    return *record;
  }
  // Needs a marker made from a template; without templates the record exists but its
  // markerController is empty.
  UI::UIInteractableMarkerController& Marker(const RegisteredInteractable& interactable) {
    return *Record(interactable).markerController.Get();
  }
  // Null when nothing is selected. Tests compare the address with Record(), and look the record up
  // afresh each time because UpdateInteractable rebuilds it.
  [[nodiscard]] const UIInteractable* Selected() const {
    return markers->controllerUtil()->SelectedInteractable().get();
  }
  void LookAt(engine::Vector3 target) { camera->LookAt(target); }
  bool Locked() { return ui->ManagedCrosshair().IsLockedOnInteractable(); }

  engine::Node* camera = nullptr;
  engine::Node* container = nullptr;
  engine::Node* xrContainer = nullptr;
  UIInteractableController* markers = nullptr;
  std::vector<std::string> clicks, stoppedHovering;
};

// A and B mirror each other at x = 1 and x = -1, so both are equally far from the centre and only
// the order of registration decides. Far is the control that lies well off the centre.
TEST_F(MarkersTest, TheObjectNearestTheCentreIsSelectedAndItsMarkerSitsUnderIt) {
  auto& a = Object("A", {1, 0, 5});
  auto& b = Object("B", {-1, 0, 5});
  Object("Far", {0, 3, 5});
  world.Step(2);  // the markers are placed before the selection, so a selected one shows from the next frame
  EXPECT_EQ(Selected(), &Record(a)) << "on a tie the first registered wins";
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(Marker(a).selected());
  EXPECT_FALSE(Marker(b).selected());
  EXPECT_EQ(Record(a).markerParent->name(), "Marker_A");
  EXPECT_EQ(Record(a).markerParent->parent(), container);

  // The unselected marker is the one measured: its anchored position has to match the object's
  // projected screen point to within a thousandth.
  const engine::Vector3 screen = root->CameraManager()->MainCamera()->WorldToScreenPoint(b.node().position());
  const engine::Vector2 placed = Marker(b).GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_NEAR(placed.x, screen.x, 1e-3);
  EXPECT_NEAR(placed.y, screen.y, 1e-3);
  EXPECT_GT(Marker(b).Alpha(), 0.0f);
  EXPECT_EQ(Marker(a).Alpha(), 1.0f) << "a selected marker shows at full alpha";
}

// Behind lies on the camera's axis, so its projection falls on the very centre of the view. Judged
// by distance from the centre alone it would beat Ahead, which is why the depth has to count as
// well. Ahead gets a wider selection distance because it stands 1.5 to the side.
TEST_F(MarkersTest, AnObjectBehindTheCameraIsNeverSelectedAndItsMarkerHides) {
  auto& behind = Object("Behind", {0, 0, -5});
  auto& ahead = Object("Ahead", {1.5f, 0, 5});
  ahead.selectionDistance = 1.0f;
  world.Step(3);
  EXPECT_EQ(Selected(), &Record(ahead));
  EXPECT_FALSE(Record(behind).isVisible);
  EXPECT_EQ(Marker(behind).Alpha(), 0.0f);
}

TEST_F(MarkersTest, MutedInteractionsHideEveryMarkerAndSelectNothing) {
  auto& a = Object("A", {0, 0, 5});
  auto& b = Object("B", {1, 0, 5});
  world.Step(3);
  ASSERT_EQ(Selected(), &Record(a));
  // One frame is enough to clear the selection, the crosshair lock and both markers, and one more
  // after unmuting brings the selection back.
  root->MuteInteractions();
  world.Step();
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Marker(a).Alpha(), 0.0f);
  EXPECT_EQ(Marker(b).Alpha(), 0.0f);
  EXPECT_FALSE(Marker(a).selected()) << "the locked object's panel closes with the selection";
  // B is absent because it was never selected, so it had no hover to end.
  EXPECT_THAT(stoppedHovering, ElementsAre("A"));
  root->UnmuteInteractions();
  world.Step();
  EXPECT_EQ(Selected(), &Record(a));
}

TEST_F(MarkersTest, AForcedPanelStaysOpenWhileOthersAreSelected) {
  auto& forced = Object("Forced", {0, 3, 5});
  auto& a = Object("A", {0, 0, 5});
  auto& b = Object("B", {0.5f, 0, 5});
  // Forced is opened before the first frame and stands too far from the centre to be selected, so
  // its panel is open only because of the flag.
  Record(forced).ForcePanelVisible(true);
  world.Step(3);
  LookAt(b.node().position());
  world.Step(3);
  EXPECT_EQ(Selected(), &Record(b));
  EXPECT_TRUE(Marker(forced).selected());
  EXPECT_FALSE(Marker(a).selected());
  // No frame runs between this call and the check, so the panel has to close inside
  // ForcePanelVisible itself.
  Record(forced).ForcePanelVisible(false);
  EXPECT_FALSE(Marker(forced).selected());
  // A ends when the view turns to B, and Forced ends when it is released. B is still selected and
  // so is not listed.
  EXPECT_THAT(stoppedHovering, ElementsAre("A", "Forced"));
}

TEST_F(MarkersTest, APointerOverAMarkerHoldsItsPanelOpen) {
  Object("A", {0, 0, 5});
  auto& b = Object("B", {0, 3, 5});
  world.Step(2);
  // The event goes to the marker's root node, not to the object. B lies outside the selection
  // distance, so the pointer alone opens its panel.
  engine::ExecutePointerEvent(*Record(b).markerParent, engine::PointerEvent::Enter);
  world.Step(2);
  EXPECT_TRUE(Record(b).ForceVisible);
  EXPECT_TRUE(Marker(b).selected());
  // Leaving closes the panel at once, without a frame in between. A stays selected throughout, so
  // only B's hover ends.
  engine::ExecutePointerEvent(*Record(b).markerParent, engine::PointerEvent::Exit);
  EXPECT_FALSE(Marker(b).selected());
  EXPECT_THAT(stoppedHovering, ElementsAre("B"));
}

TEST_F(MarkersTest, UpdatingTheSelectedObjectDropsTheSelectionAndRebuildsItsMarkerLast) {
  auto& a = Object("A", {0, 0, 5});
  Object("B", {2, 0, 5});
  world.Step(2);
  ASSERT_TRUE(Locked());
  // A Ref turns false once its node is destroyed, which lets the test see the old marker go after
  // the record has been replaced.
  engine::Ref<engine::Node> old = Record(a).markerParent;
  // The controller drops the object's record and appends a new one, so the count stays at 2 while
  // A moves from the front to the back. The selection, its lock and the crosshair have to be
  // released in the same call, since no frame runs before these checks.
  markers->UpdateInteractable(a);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(markers->controllerUtil()->SelectionLocked());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(markers->uiInteractables().back()->interactable.Get(), &a);
  EXPECT_EQ(markers->uiInteractables().size(), 2u);
  world.Step();
  EXPECT_FALSE(old) << "the old marker is destroyed";
  EXPECT_EQ(Record(a).markerParent->name(), "Marker_A");
}

TEST_F(MarkersTest, DestroyedObjectsLoseTheirMarkersAndLaterOnesGetOne) {
  auto& a = Object("A", {0, 0, 5});
  world.Step(2);
  ASSERT_TRUE(Locked());
  engine::Ref<engine::Node> marker = Record(a).markerParent;
  // The destroyed object is the selected one, so its lock has to be released as well. Otherwise B,
  // placed at the same spot afterwards, could not be selected and locked.
  engine::Object::Destroy(&a.node());
  world.Step(2);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(markers->uiInteractables().empty());
  auto& b = Object("B", {0, 0, 5});
  world.Step();
  EXPECT_EQ(Selected(), &Record(b));
  EXPECT_TRUE(Locked());
}

TEST_F(MarkersTest, AnOverriddenNameReplacesTheLabelAndIsKeptWithoutAMarker) {
  auto& sign = Object("StreetSign", {0, 0, 5});
  markers->OverrideInteractableMarkerName(sign, "ELM ROAD");
  EXPECT_EQ(Marker(sign).textController->nameText->text(), "ELM ROAD");
  EXPECT_TRUE(log.Contains("[Interactable] Override Marker Name from StreetSign to ELM ROAD"));

  engine::Node& node = world.CreateNode("Unmarked");
  // An object on an inactive node has no marker yet, so the override can only be kept on the
  // object, in overrideDisplayName. Activating the node creates the marker, and that marker reads
  // the stored name.
  node.SetActive(false);
  auto& unmarked = node.AddComponent<RegisteredInteractable>();
  markers->OverrideInteractableMarkerName(unmarked, "MILL LANE");
  EXPECT_EQ(unmarked.overrideDisplayName, "MILL LANE");
  node.SetActive(true);
  EXPECT_EQ(Marker(unmarked).textController->nameText->text(), "MILL LANE") << "its first marker takes the name";
}

TEST_F(MarkersTest, TheNamePanelFadesInWhenSelectedAndOutAfterwards) {
  auto& a = Object("A", {0, 0, 5});
  auto& panel = *Marker(a).textController;
  EXPECT_FALSE(panel.node().activeSelf());
  // Thirty frames outlast the 0.25 seconds of fadeSeconds in MARKER. The panel's node is switched
  // on for the fade and, after the fade out, off again.
  world.Step(30);
  EXPECT_TRUE(panel.node().activeSelf());
  EXPECT_EQ(panel.Alpha(), 1.0f);
  // Turning right round leaves A behind the camera, which ends the selection and starts the fade
  // out.
  LookAt({0, 0, -5});
  world.Step(30);
  EXPECT_EQ(panel.Alpha(), 0.0f);
  EXPECT_FALSE(panel.node().activeSelf());
}

TEST_F(MarkersTest, InTheHeadsetMarkersStandAtTheirObjectsAndTheirButtonsClick) {
  // Set before the first object exists, because the choice between the two templates is made when
  // a marker is created.
  VR::OXR::enabled = true;
  auto& a = Object("A", {0.5f, 0, 5});
  engine::Node& highlighted = world.CreateNode("Highlighted");
  highlighted.SetActive(false);
  // The highlight is added while the node is inactive, so it is already there when the
  // interactable becomes active and the need for a canvas is decided.
  highlighted.AddComponent<Highlight>();
  auto& withHighlight = highlighted.AddComponent<RegisteredInteractable>();
  highlighted.SetActive(true);
  ASSERT_FALSE(withHighlight.NeedsCanvas());
  EXPECT_EQ(markers->GetUIInteractableForInteractable(withHighlight), nullptr) << "a highlight needs no marker";

  engine::Node& canvas = *Record(a).markerParent;
  EXPECT_EQ(canvas.parent(), xrContainer);
  EXPECT_EQ(canvas.name(), "Marker_A");
  EXPECT_EQ(canvas.GetComponent<VR::OXR_InteractableCanvas>()->Interactable(), &a);
  EXPECT_FALSE(canvas.activeSelf()) << "hidden until displayed";
  world.Step();
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_EQ(canvas.position(), a.node().position());
  Marker(a).oxrButton->Click();
  EXPECT_THAT(clicks, ElementsAre("A by hand")) << "no hand pointer pressed it: the context carries none";

  engine::Node& events = world.CreateNode("EventSystem");
  auto& module = events.AddComponent<engine::xr::hands::UIInputModule>();
  events.AddComponent<engine::EventSystem>();
  auto& pointer = world.CreateNode("RightHandPointer").AddComponent<engine::xr::hands::UIPointer>();
  module.pointers.emplace_back(&pointer);
  // The button sits on the same node as the marker controller, so this records the pointer as the
  // one that pressed it. The same Click() that gave "A by hand" before now passes the pointer on
  // in the context.
  pointer.pointerEvent.pointerPress = &Marker(a).node();
  Marker(a).oxrButton->Click();
  EXPECT_THAT(clicks, ElementsAre("A by hand", "A by RightHandPointer"));
}

class ClicksTest : public MarkersTest {};

TEST_F(ClicksTest, OnlyAReleaseOnTheObjectThePressLockedOnClicksIt) {
  // Each operation is followed by one frame. LookBeside aims at x = -4, away from A at 0 and B at
  // 4, so nothing is locked there.
  enum class Op { LookA, LookB, LookBeside, Press, Release, Pause, Resume };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"press and release on the selected object", {Op::LookA, Op::Press, Op::Release}, {"A"}},
      {"press on A, turn to B, release", {Op::LookA, Op::Press, Op::LookB, Op::Release}, {}},
      {"a press with nothing locked", {Op::LookBeside, Op::Press, Op::LookA, Op::Release}, {}},
      {"a release without a press", {Op::LookA, Op::Release}, {}},
      {"paused", {Op::LookA, Op::Pause, Op::Press, Op::Release}, {}},
      {"after the pause", {Op::LookA, Op::Pause, Op::Resume, Op::Press, Op::Release}, {"A"}},
  };
  auto& a = Object("A", {0, 0, 5});
  auto& b = Object("B", {4, 0, 5});
  FakeButton& interaction = FakeActions::Of(actions.interaction);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    // Clears the remembered press and looks away for two frames, so that neither a press nor a
    // selection from the case before can decide this one.
    markers->SetLastPressedInteractable(nullptr);
    LookAt({0, 0, -5});
    world.Step(2);
    for (Op op : c.ops) {
      switch (op) {
        case Op::LookA: LookAt(a.node().position()); break;
        case Op::LookB: LookAt(b.node().position()); break;
        case Op::LookBeside: LookAt({-4, 0, 5}); break;
        // wasPressed and wasReleased stand for the frame of the change, while held lasts from
        // press to release.
        case Op::Press: interaction.wasPressed = interaction.held = true; break;
        case Op::Release: interaction.wasReleased = true; interaction.held = false; break;
        case Op::Pause: pause().EnterPause(PauseManager::PauseMode::HardPause); break;
        case Op::Resume: pause().ExitPause(); break;
      }
      world.Step();
      // The edge flags are cleared after their one frame; left set, the next operation would count
      // as another press or release.
      interaction.wasPressed = interaction.wasReleased = false;
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ClicksTest, HoldingTheActionFreezesTheSelection) {
  auto& a = Object("A", {0, 0, 5});
  auto& b = Object("B", {4, 0, 5});
  world.Step();
  FakeButton& interaction = FakeActions::Of(actions.interaction);
  // Only held is set, without wasPressed, so holding alone has to keep A selected although the
  // view is on B for three frames.
  interaction.held = true;
  LookAt(b.node().position());
  world.Step(3);
  EXPECT_EQ(Selected(), &Record(a));
  EXPECT_TRUE(Marker(a).selected());
  EXPECT_FALSE(Marker(b).selected());
  interaction.held = false;
}

// The same fixture with neither template set, for the case where no marker can be made.
class NoTemplateTest : public MarkersTest {
 protected:
  NoTemplateTest() : MarkersTest(false) {}
};

TEST_F(NoTemplateTest, ObjectsStaySelectableWithoutMarkersAfterOneError) {
  auto& a = Object("A", {0, 0, 5});
  Object("B", {3, 0, 5});
  world.Step();
  // Two objects ask for a marker, yet the error is logged once. Each still gets a record, so
  // selection works with markerController left empty.
  EXPECT_EQ(log.Matching("[UIInteractableController] No marker template").size(), 1u);
  EXPECT_FALSE(Record(a).markerController);
  EXPECT_EQ(Selected(), &Record(a));
}

// Speed is the number of seconds per unit of alpha, so at speed 2 each call of 0.5 seconds moves
// alpha by 0.25.
TEST(MarkerBlink, RunsBetweenTheOpacitiesAtOneUnitPerBlinkingSpeed) {
  struct Case {
    const char* name;
    float speed;
    int halfSeconds;
    float alpha;
    bool fadeIn;
  };
  // At speed 2 the values run 0.25, 0.5, 0.75, then 0.8, where the rise is cut off and fadeIn
  // turns false. They go on with 0.55 and 0.3, and the seventh call stops at 0.2 and turns again.
  // Speed 0 has no rate to divide by, so a single call goes to the upper end.
  const Case cases[] = {
      {"rising", 2, 2, 0.5f, true},
      {"held at the top and turned", 2, 4, 0.8f, false},
      {"falling", 2, 5, 0.55f, false},
      {"held at the bottom and turned", 2, 7, 0.2f, true},
      {"no speed jumps to an end", 0, 1, 0.8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIInteractableMarkerConfig config;
    config.markerBlinkingSpeed = c.speed;
    for (int i = 0; i < c.halfSeconds; ++i) config.CalculateMarkerAlpha(0.5f);
    EXPECT_NEAR(config.alpha, c.alpha, 1e-5);
    EXPECT_EQ(config.fadeIn, c.fadeIn);
  }
}

}  // namespace
}  // namespace Roadmoor::testing
