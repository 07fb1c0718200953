/*
 * Checks how VR hands and rays reach flat interface elements, puzzle pieces and input actions.
 * Pointer tests write the hit straight into the UI pointer and step the world; the drawing
 * component then updates the line and the dot and sends enter and exit events, which the buttons
 * log. Piece tests switch the VR flag on, aim a ray interactor at three boxes and count clicks.
 * The remaining tests cover smaller helpers, partly by invoking action signals directly. The flag
 * is static, so the piece fixture clears it again for tests that expect a flat screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/xr/hands/PlayerController.h"
#include "engine/xr/hands/UIInputModule.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "ui/widgets/ButtonSetColors.h"
#include "vr/HandInputModuleHelper.h"
#include "vr/HandUIPointer_CVL.h"
#include "vr/OXR.h"
#include "vr/OXRRayInteractor.h"
#include "vr/OXRZetoSelectableElement.h"
#include "vr/OXR_InputQuery.h"
#include "vr/OXR_Interactable.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor::VR {
namespace {

using engine::Vector3;
using engine::xr::hands::UIPointer;

// A hand pointer at the origin with its camera, line and contact dot, and two buttons with
// button colours that log their pointer events.
class HandPointerTest : public ::testing::Test {
 protected:
  // The order matters: the pointer, its camera and the line with a material are on the hand before
  // the drawing component wakes there. That component is given only the dot, so it has to find the
  // pointer itself. The camera stands 1 m behind the hand, which adds 1 to distances measured from
  // it.
  HandPointerTest() {
    engine::Node& hand = world.CreateNode("Hand");
    camera = &world.CreateWith<engine::Camera>("HeadCamera");
    camera->node().SetPosition({0, 0, -1});
    pointer = &hand.AddComponent<UIPointer>();
    pointer->camera = camera;
    pointer->lineRenderer = &hand.AddComponent<engine::LineRenderer>();
    pointer->lineRenderer->sharedMaterials.push_back(std::make_shared<engine::Material>());
    engine::Node& dot = world.CreateNode("Dot");
    cvl = &engine::testing::AddBeforeWaking<HandUIPointer_CVL>(hand, [&](HandUIPointer_CVL& c) { c.ContactTransform = &dot; });
    first = &Button("First");
    second = &Button("Second");
    world.Step();
  }
  engine::Node& Button(const std::string& name) {
    engine::Node& node = world.CreateNode(name);
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &node.AddComponent<engine::Image>();
    auto& colors = node.AddComponent<ButtonSetColors>();
    colors.button = &button;
    // Logging is the only way these tests see pointer events; PointerEvents() reads them back from
    // the world's log.
    colors.log = true;
    return node;
  }
  // Stands in for a raycast by writing the hit into the pointer. The pointer component itself is
  // disabled by then, so these values stay until the next call. The step lets the change of
  // element be noticed; null means that nothing is hovered.
  void Hover(engine::Node* element, const Vector3& at = {0, 0, 2}) {
    pointer->currentUIElement = element;
    pointer->pointerEvent.pointerCurrentRaycast.worldPosition = at;
    pointer->pointerEvent.pointerCurrentRaycast.worldNormal = {0, 0, -1};
    world.Step();
  }
  // Returns the events since the world was made, in order, as the button's name followed by the
  // message. Order matters to the callers, and earlier entries are not cleared between hovers.
  [[nodiscard]] std::vector<std::string> PointerEvents() {
    std::vector<std::string> events;
    for (const auto& entry : world.log().Matching("OnPointer")) events.push_back(entry.context + " " + entry.message);
    return events;
  }
  [[nodiscard]] engine::Color LineColor() const {
    return pointer->lineRenderer->material()->GetColor(HandUIPointer_CVL::ColorHash);
  }

  engine::testing::HeadlessWorld world;
  engine::Camera* camera = nullptr;
  UIPointer* pointer = nullptr;
  HandUIPointer_CVL* cvl = nullptr;
  engine::Node* first = nullptr;
  engine::Node* second = nullptr;
};

TEST_F(HandPointerTest, MovingFromOneButtonToTheNextExitsThenEntersAndKeepsTheInteractionColour) {
  EXPECT_FALSE(pointer->enabled()) << "drawn here instead";
  EXPECT_EQ(LineColor(), cvl->NoInteractionColor);
  EXPECT_FALSE(cvl->ContactTransform->activeSelf());
  Hover(first);
  Hover(second, {0, 0, 3});
  // The exit of the old button has to come before the enter of the new one, and each occurs once.
  EXPECT_EQ(PointerEvents(), (std::vector<std::string>{"First OnPointerEnter", "First OnPointerExit",
                                                        "Second OnPointerEnter"}));
  EXPECT_EQ(LineColor(), cvl->InteractionColor);
  EXPECT_TRUE(cvl->ContactTransform->activeSelf());
  EXPECT_EQ(pointer->lineRenderer->GetPosition(1), Vector3(0, 0, 3));
  // The dot grows with its distance from the camera so that it looks equally large: the hit at z =
  // 3 is 4 m from the camera at z = -1, which gives a scale of 0.2.
  EXPECT_NEAR(cvl->ContactTransform->localScale().x, 4 * 0.05f, 1e-5f) << "4 m from the camera";
  Hover(nullptr);
  EXPECT_EQ(PointerEvents().back(), "Second OnPointerExit");
  EXPECT_EQ(LineColor(), cvl->NoInteractionColor);
  EXPECT_FALSE(cvl->ContactTransform->activeSelf());
}

TEST_F(HandPointerTest, TheIdleLineRunsMaxRayLengthOrAThousandWhenNotAboveZero) {
  struct Case {
    float maxRayLength;
    float drawn;
  };
  // Zero and negative lengths both mean no limit was given, so the line falls back to 1000 instead
  // of vanishing or running backwards.
  for (const Case c : {Case{10, 10}, Case{0, 1000}, Case{-5, 1000}}) {
    cvl->MaxRayLength = c.maxRayLength;
    world.Step();
    EXPECT_NEAR(glm::distance(pointer->lineRenderer->GetPosition(0), pointer->lineRenderer->GetPosition(1)), c.drawn,
                1e-2f)
        << c.maxRayLength;
  }
}

TEST_F(HandPointerTest, PressedObjectsAndGrabbersAreFoundThroughTheHandsToolkit) {
  engine::Node& pressed = world.CreateNode("Marker");
  EXPECT_EQ(OXR_Utils::GetHandPointerForPressedObject(&pressed), nullptr) << "no event system";
  engine::Node& events = world.CreateNode("EventSystem");
  auto& module = events.AddComponent<engine::xr::hands::UIInputModule>();
  events.AddComponent<engine::EventSystem>();
  auto& other = world.CreateWith<UIPointer>("Other");
  // The other pointer comes first in the list, so the lookup must compare the pressed object and
  // cannot simply take the first entry.
  module.pointers = {&other, pointer};
  EXPECT_EQ(OXR_Utils::GetHandPointerForPressedObject(&pressed), nullptr) << "nobody pressed it";
  pointer->pointerEvent.pointerPress = &pressed;
  EXPECT_EQ(OXR_Utils::GetHandPointerForPressedObject(&pressed), pointer);

  auto& player = world.CreateWith<engine::xr::hands::PlayerController>("Player");
  player.leftHandGrabber = &world.CreateWith<engine::xr::hands::HandGrabber>("LeftGrabber");
  player.rightHandGrabber = &world.CreateWith<engine::xr::hands::HandGrabber>("RightGrabber");
  // A side outside the enumeration, here 7, must give null and not one of the two grabbers.
  struct Case {
    engine::xr::hands::HandSide side;
    engine::xr::hands::HandGrabber* grabber;
  };
  for (const Case c : {Case{engine::xr::hands::HandSide::Left, player.leftHandGrabber.Get()},
                       Case{engine::xr::hands::HandSide::Right, player.rightHandGrabber.Get()},
                       Case{static_cast<engine::xr::hands::HandSide>(7), nullptr}}) {
    pointer->handSide = c.side;
    EXPECT_EQ(OXR_Utils::GetHandGrabberFromPointer(pointer), c.grabber);
  }
  // A null pointer is accepted and gives null, so callers may pass on a failed lookup directly.
  EXPECT_EQ(OXR_Utils::GetHandGrabberFromPointer(nullptr), nullptr);
}

TEST(HandInputModuleHelperTest, DestroyedCanvasesLeaveTheModulesList) {
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("Module");
  auto& module = node.AddComponent<engine::xr::hands::UIInputModule>();
  node.AddComponent<HandInputModuleHelper>();
  std::vector<engine::Canvas*> canvases;
  for (const char* name : {"A", "B", "C", "D"}) {
    canvases.push_back(&world.CreateWith<engine::Canvas>(name));
    module.canvases.emplace_back(canvases.back());
  }
  // The first, third and fourth go, so two destroyed entries sit side by side. Removing them while
  // walking forward by index would step over the second of the pair.
  engine::Object::Destroy(&canvases[0]->node());
  engine::Object::Destroy(&canvases[2]->node());
  engine::Object::Destroy(&canvases[3]->node());
  world.Step(2);
  // Only B is left, moved to the front of the list.
  ASSERT_EQ(module.canvases.size(), 1u);
  EXPECT_EQ(module.canvases[0].Get(), canvases[1]);
}

// Three puzzle pieces in a row ahead of a ray interactor, the close-up input's selection on.
class VRPieceTest : public ::testing::Test {
 protected:
  VRPieceTest() {
    OXR::enabled = true;
    input = &world.CreateWith<ZETOInputManager>("Input");
    input->selectionActive = true;
    // The pieces stand at z = 2, 3 and 4 and are 0.2 m thick, so from the origin the ray meets
    // their front faces at 1.9, 2.9 and 3.9.
    for (int i = 0; i < 3; ++i) pieces.push_back(&Piece("Piece" + std::to_string(i), 2.0f + i));
    interactor = &world.CreateWith<OXRRayInteractor>("Interactor");
  }
  ~VRPieceTest() override { OXR::enabled = false; }
  OXRZetoSelectableElement& Piece(const std::string& name, float z) {
    engine::Node& node = world.CreateNode(name);
    node.SetPosition({0, 0, z});
    node.AddComponent<engine::BoxCollider>().size = {1, 1, 0.2f};
    auto& selectable = node.AddComponent<ZETOSelectable>();
    selectable._interactable = true;
    // Clicks are recorded by name, so a test can tell which piece was hit and not only that one
    // was.
    selectable.onClicked.AddListener(engine::Delegate<void()>::Keyed(this, [this, name] { clicks.push_back(name); }));
    // The collider and the selectable are on the node before the VR element wakes, and the element
    // gets its selectable in the callback.
    return engine::testing::AddBeforeWaking<OXRZetoSelectableElement>(
        node, [&](OXRZetoSelectableElement& e) { e.selectable = &selectable; });
  }
  engine::testing::HeadlessWorld world;
  ZETOInputManager* input = nullptr;
  std::vector<OXRZetoSelectableElement*> pieces;
  OXRRayInteractor* interactor = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(VRPieceTest, TheRayInteractorKeepsOnlyTheNearestTarget) {
  std::vector<engine::xr::XRBaseInteractable*> targets;
  interactor->GetValidTargets(targets);
  EXPECT_EQ(targets, (std::vector<engine::xr::XRBaseInteractable*>{pieces[0]}));
  // From z = 3.5 the first two pieces lie behind the ray, so the third is the nearest ahead. The
  // vector is reused on purpose: the old entry must be replaced and not added to.
  interactor->node().SetPosition({0, 0, 3.5f});
  interactor->GetValidTargets(targets);
  EXPECT_EQ(targets, (std::vector<engine::xr::XRBaseInteractable*>{pieces[2]}));
}

TEST_F(VRPieceTest, SelectClicksOnlyWhileTheSelectionIsActiveAndThePieceInteractable) {
  // Hovering is worked out during a step and has to be there before a select can click anything.
  world.Step();
  EXPECT_TRUE(pieces[0]->isHovered());
  EXPECT_FALSE(pieces[1]->isHovered());
  interactor->selectActive = true;
  world.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Piece0"}));

  // The select is released first, so that raising it again further down is a new press. Otherwise
  // the missing click would prove nothing about the selection being off.
  interactor->selectActive = false;
  input->selectionActive = false;
  world.Step();
  EXPECT_FALSE(pieces[0]->isHovered()) << "not hoverable while the selection is off";
  interactor->selectActive = true;
  world.Step();
  EXPECT_EQ(clicks.size(), 1u);

  // The selection is back on, which leaves the piece's own flag as the only thing that can stop
  // the click.
  input->selectionActive = true;
  pieces[0]->selectable->_interactable = false;
  pieces[0]->OnInteract();
  EXPECT_EQ(clicks.size(), 1u) << "the pointer's use needs an interactable piece";
}

TEST_F(VRPieceTest, ItsCollidersFollowThePiecesFlagWhenAskedTo) {
  // The flag is per element. Piece 1 loses its interactable state too, but without the flag its
  // collider must stay on.
  pieces[0]->disableCollidersWhenNotInteractable = true;
  pieces[0]->selectable->_interactable = false;
  pieces[1]->selectable->_interactable = false;
  world.Step();
  EXPECT_FALSE(pieces[0]->node().GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(pieces[1]->node().GetComponent<engine::BoxCollider>()->enabled()) << "not asked to";
  pieces[0]->selectable->_interactable = true;
  world.Step();
  EXPECT_TRUE(pieces[0]->node().GetComponent<engine::BoxCollider>()->enabled());
}

// The proxy's collider is on exactly while the interactable's own flag is, followed while the
// proxy is enabled.
TEST(VRProxyTest, TheProxysColliderMirrorsTheInteractablesOwnFlag) {
  engine::testing::HeadlessWorld world;
  engine::Node& object = world.CreateNode("Object");
  // The object is kept off while the flag is set, so the interactable wakes with it already false
  // and the proxy finds that state when it is added.
  object.SetActive(false);
  auto& interactable = object.AddComponent<RegisteredInteractable>();
  interactable._localIsInteractable = false;
  object.SetActive(true);
  engine::Node& proxyNode = world.CreateNode("Proxy", &object);
  auto& collider = proxyNode.AddComponent<engine::BoxCollider>();
  auto& proxy = proxyNode.AddComponent<OXR_Interactable>();
  // Nothing assigns this reference; the proxy finds the interactable on its parent by itself.
  EXPECT_EQ(proxy.Interactable.Get(), &interactable);
  EXPECT_FALSE(collider.enabled());
  // No step is taken before the check, so the collider has to follow at once when the flag changes
  // and not on the next frame.
  interactable.SetIsInteractable(true);
  EXPECT_TRUE(collider.enabled());
  proxy.SetEnabled(false);
  interactable.SetIsInteractable(false);
  // The collider keeps the last state it was given: the change to false arrives while the proxy is
  // disabled.
  EXPECT_TRUE(collider.enabled()) << "not followed while the proxy is off";
}

TEST(VRPieceFlatTest, OnAFlatScreenThePieceDestroysItsNode) {
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("Piece");
  // VR is not switched on here, unlike in the piece fixture, and that is what makes the element
  // remove its node.
  node.AddComponent<OXRLockedBoxElement>();
  // The reference turns empty when the node is destroyed, so it can be tested afterwards where a
  // raw pointer would dangle.
  const engine::Ref<engine::Node> ref = &node;
  world.Step();
  EXPECT_FALSE(ref);
}

TEST(InputQueryTest, ItLogsAndRaisesEachPhaseWhileItLivesAndLetsGoWhenDestroyed) {
  engine::testing::HeadlessWorld world;
  auto asset = std::make_shared<engine::actions::InputActionAsset>();
  auto action = asset->AddActionMap("Hands")->AddAction("Grip");
  auto reference = std::make_shared<engine::actions::InputActionReference>();
  reference->asset = asset;
  reference->actionMap = "Hands";
  reference->actionName = "Grip";
  std::vector<std::string> raised;
  // The action reference is set before the query wakes, so the query can attach to the action at
  // that point.
  auto& query = engine::testing::AddBeforeWaking<OXR_InputQuery>(world.CreateNode("Query"), [&](OXR_InputQuery& q) {
    q.actionReference = reference;
    q.onActionPerformed.AddListener(engine::Delegate<void()>::Keyed(&raised, [&] { raised.push_back("performed"); }));
    q.onActionCanceled.AddListener(engine::Delegate<void()>::Keyed(&reference, [&] { raised.push_back("canceled"); }));
  });
  using Phase = engine::actions::InputActionPhase;
  action->performed.Invoke({action.get(), {}, Phase::Performed});
  action->canceled.Invoke({action.get(), {}, Phase::Canceled});
  // A performed signal carrying the Started phase is logged but raises nothing: the log line
  // follows the signal, the event follows the phase. Hence two performed entries in the log
  // against one raised.
  action->performed.Invoke({action.get(), {}, Phase::Started});
  EXPECT_EQ(raised, (std::vector<std::string>{"performed", "canceled"}));
  EXPECT_EQ(world.log().Matching("[OXR_Input] action 'Grip' performed!").size(), 2u);
  EXPECT_EQ(world.log().Matching("[OXR_Input] action 'Grip' canceled!").size(), 1u);

  // After this the action still exists and fires, so a handler left behind would add a third entry
  // or touch a destroyed query.
  engine::Object::Destroy(&query.node());
  world.Step();
  action->performed.Invoke({action.get(), {}, Phase::Performed});
  EXPECT_EQ(raised.size(), 2u);

  InputQueryConfig config;
  config.actionReference = reference;
  int called = 0;
  // The second registration takes the place of the first. Had both stayed, the count would be 11;
  // had the first been kept, it would be 1.
  config.Register([&] { ++called; });
  config.Register([&] { called += 10; });
  action->performed.Invoke({action.get(), {}, Phase::Performed});
  EXPECT_EQ(called, 10) << "registered once, the last callback";
}

}  // namespace
}  // namespace Roadmoor::VR
