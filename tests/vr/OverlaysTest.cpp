/*
 * Runs the headset's full-view overlays and head collision in a headless world, where tests step
 * whole frames and then read back alpha, materials, layers, lock counts and log lines. The fader
 * is driven by fades and by locks keyed by address, the black box by counted locks, and the head
 * by walls placed at known distances. The last group joins the parts: a head inside geometry makes
 * its controller take a lock on the box and mute interactions. Time scale, the current rig and the
 * headset switch are static state shared by the tests, so whoever changes them has to put them
 * back before the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "tests/vr/XRLayers.h"
#include "ui/UIManager.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRHeadCollisionController.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"
#include "vr/TriggerIntersector.h"

namespace Roadmoor::VR {
namespace {

using engine::Color;
using engine::Vector3;
using engine::testing::HeadlessWorld;

constexpr int FPS = 72;  // the headless step
// ---- the screen fader ----

class FaderTest : public ::testing::Test {
 protected:
  // The members are initialised before this body, so the fader already exists; 72 / 4 = 18 frames
  // make a quarter of a second.
  FaderTest() { world.Step(FPS / 4); }  // started, and its start's clear run out
  // The time scale outlives the fixture, so a test that froze time would otherwise freeze the next
  // one too.
  ~FaderTest() override { engine::Time::SetTimeScale(1); }

  [[nodiscard]] float DrawnAlpha() const { return fader.fadeMaterial()->color.a; }

  HeadlessWorld world;
  // Must stay below world, whose CreateWith makes it: members are initialised in the order they
  // are declared.
  OXRScreenFader& fader = world.CreateWith<OXRScreenFader>("Fader");
  // Only their addresses matter, as keys for two separate lock holders; the values are never read.
  int lockA = 0, lockB = 0;
};

TEST_F(FaderTest, StartsAsInstanceWithItsQuadAndLeavesNothingBehind) {
  EXPECT_EQ(OXRScreenFader::instance.Get(), &fader);
  const auto* filter = fader.node().GetComponent<engine::MeshFilter>();
  ASSERT_TRUE(filter && filter->sharedMesh);
  const engine::Mesh& quad = *filter->sharedMesh;
  // A 4 by 4 square one unit ahead on z. The two triangles share the edge between corners 1 and 2
  // and go round in the same direction.
  EXPECT_EQ(quad.vertices, (std::vector<Vector3>{{-2, -2, 1}, {2, -2, 1}, {-2, 2, 1}, {2, 2, 1}}));
  EXPECT_EQ(quad.triangles, (std::vector<int>{0, 2, 1, 2, 3, 1}));
  EXPECT_EQ(quad.normals, std::vector<Vector3>(4, Vector3(0, 0, 1)));
  EXPECT_EQ(quad.uv, (std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(fader.fadeMaterial()->shader, OXRScreenFader::FADE_SHADER);
  EXPECT_FALSE(fader.fadeRenderer()->enabled()) << "nothing covers the view";

  engine::Object::Destroy(&fader);
  world.Step();
  EXPECT_FALSE(OXRScreenFader::instance);
  EXPECT_FALSE(world.log().Count(engine::LogLevel::Error));
}

TEST_F(FaderTest, LocksHoldTheViewUntilTheLastOneIsReleased) {
  const auto starts = [&] { return world.log().Matching("[ScreenFader] START Fading from").size(); };
  // Starts are counted as a difference, so anything logged while the fixture was set up does not
  // matter.
  const std::size_t before = starts();
  fader.FadeToColor(1, Color(1, 0, 0, 1), &lockA);
  fader.FadeToColor(1, Color(0, 0, 0, 1), &lockB);
  // The same holder locks twice but is kept once, so two holders are left, and a single clear by B
  // will release it.
  fader.FadeToColor(1, Color(0, 0, 0, 1), &lockB);
  EXPECT_EQ(starts() - before, 1u) << "only the first starts a fade";
  EXPECT_EQ(fader.lockingObjects.size(), 2u);
  // One second is 72 frames; the two extra make sure that rounding in the summed frame times
  // cannot leave the fade just short of 1.
  world.Step(FPS + 2);
  EXPECT_EQ(fader.currentAlpha(), 1.0f);
  EXPECT_EQ(fader.fadeMaterial()->color, Color(0, 0, 0, 1)) << "the later colour shows from the next redraw";
  EXPECT_EQ(fader.fadeMaterial()->renderQueue, 5000);
  EXPECT_TRUE(fader.fadeRenderer()->enabled());

  fader.ClearFade(1, &lockA);
  world.Step(FPS + 2);
  EXPECT_EQ(fader.currentAlpha(), 1.0f) << "B still holds the view";
  fader.ClearFade(1, &lockB);
  // Half of a one-second clear: 1 - 36/72 = 0.5. A frame moves the alpha by 1/72, about 0.014, so
  // the tolerance of 0.03 allows two frames either way.
  world.Step(FPS / 2);
  EXPECT_NEAR(fader.currentAlpha(), 0.5f, 0.03f);
  world.Step(FPS / 2 + 2);
  EXPECT_EQ(fader.currentAlpha(), 0.0f);
  EXPECT_FALSE(fader.isFading);
  EXPECT_FALSE(fader.fadeRenderer()->enabled());
  EXPECT_FALSE(world.log().Matching("[ScreenFader] Fading alha: ").empty());

  fader.FadeToColor(0.2f, Color(0, 0, 0, 1), nullptr);
  world.Step(FPS / 4);
  fader.ClearFade(2, &lockA);  // a lock never held: released all the same
  // One second of a two-second clear gives 1 - 1/2 = 0.5; had the fade's own 0.2 s been used, the
  // alpha would be 0 by now.
  world.Step(FPS);
  EXPECT_NEAR(fader.currentAlpha(), 0.5f, 0.03f) << "a fade without lock clears over the clear's duration";
  // Takes a lock again so that the next call has one to drop. With a duration of 0 the view is
  // clear on return, without a frame in between.
  fader.FadeToColor(1, &lockA);
  fader.ClearFadeIgnoringLocks(0);
  EXPECT_TRUE(fader.lockingObjects.empty());
  EXPECT_EQ(fader.currentAlpha(), 0.0f);
}

TEST_F(FaderTest, DurationsThatEndAtOnceCoverOrClearWithinTheCall) {
  // NaN compares false with every number, so a test like duration <= 0 would let it through;
  // infinity would never get anywhere. Both have to act like 0, and no frame is stepped here, so
  // the result must stand when the call returns.
  for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(duration);
    fader.FadeToColor(duration, Color(0.2f, 0.3f, 0.4f, 1), nullptr);
    EXPECT_EQ(fader.animatedFadeAlpha, 1.0f);
    EXPECT_EQ(DrawnAlpha(), 1.0f);
    EXPECT_TRUE(fader.fadeRenderer()->enabled());
    fader.ClearFade(duration, nullptr);
    EXPECT_EQ(fader.animatedFadeAlpha, 0.0f);
  }
}

TEST_F(FaderTest, TheShownAlphaIsTheLargestCoveringAndStandsStillWithTimeFrozen) {
  // Three alphas are kept apart: explicit, animated and UI. The animated one runs down to 0 within
  // its 0.5 s, which leaves max(0, 0.5, 0) = 0.5 on view.
  fader.SetExplicitFade(0.5f);
  fader.FadeToColor(0, nullptr);
  fader.ClearFade(0.5f, nullptr);
  world.Step(FPS);
  EXPECT_EQ(fader.animatedFadeAlpha, 0.0f);
  EXPECT_EQ(fader.currentAlpha(), 0.5f);
  EXPECT_EQ(DrawnAlpha(), 0.5f);
  fader.SetUIFade(3);
  EXPECT_EQ(fader.uiFadeAlpha, 1.0f) << "clamped";
  EXPECT_EQ(DrawnAlpha(), 1.0f);
  // A UI fade below 0 must not pull the shown alpha under 0 once the other two are at 0.
  fader.SetUIFade(-1);
  fader.SetExplicitFade(0);
  EXPECT_EQ(fader.currentAlpha(), 0.0f);

  engine::Time::SetTimeScale(0);
  fader.FadeToColor(1, nullptr);  // its first step, within the call, is the last frame's
  // Read rather than assumed to be 0, since the call has already taken one frame's step of the
  // fade.
  const float frozen = fader.currentAlpha();
  world.Step(FPS);
  EXPECT_EQ(fader.currentAlpha(), frozen);
  engine::Time::SetTimeScale(1);
  world.Step(FPS / 2);
  EXPECT_NEAR(fader.currentAlpha(), 0.5f, 0.03f);
}

// ---- the black box ----

// A box around the head with its mesh, and the rig in use with one hand.
class BoxTest : public ::testing::Test {
 protected:
  BoxTest() {
    engine::LayerMask::Define(LAYER_2D, "XR2D");
    engine::LayerMask::Define(LAYER_3D, "XR3D");
    boxMaterial->color = Color(0.1f, 0.1f, 0.1f, 0.9f);
    boxMaterial->renderQueue = 3900;
    engine::Node& holder = world.CreateNode("Head");
    holder.SetActive(false);
    // The holder is still inactive here, so the box only comes alive once its renderer and
    // material are in place; it reads its first colour and queue from them.
    box = &world.CreateNode("Box", &holder).AddComponent<OXRBlackBackgroundBox>();
    auto& mesh = world.CreateNode("BoxMesh", &box->node()).AddComponent<engine::MeshRenderer>();
    mesh.sharedMaterials = {boxMaterial};
    box->Renderer = &mesh;
    holder.SetActive(true);

    rig = &world.CreateWith<OXR_Rig>("Rig");
    hand = &world.CreateNode("Hand", &rig->node()).AddComponent<OXR_GhostHand>();
    rig->hands.emplace_back(hand);
    rig->blackBackgroundBox = box;
    OXR_Rig::staticRig = rig;
  }
  ~BoxTest() override {
    // This body runs before the world is destroyed, so the static pointer never refers to a dead
    // rig.
    OXR_Rig::staticRig = nullptr;
    engine::Time::SetTimeScale(1);
  }
  // Looks at the mesh's node, not the box's own, which stays active even when nothing is drawn.
  [[nodiscard]] bool Shown() const { return box->Renderer->node().activeSelf(); }
  // A renderer whose slots share one material of queue 2000.
  engine::Renderer& Model(const char* name, int slots) {
    auto& renderer = world.CreateNode(name).AddComponent<engine::MeshRenderer>();
    // Sharing one material shows whether a change hit the renderer's own instance or leaked into
    // the shared asset. Nothing sets its queue, so 2000 is the default.
    renderer.sharedMaterials.assign(static_cast<std::size_t>(slots), modelMaterial);
    return renderer;
  }

  HeadlessWorld world;
  std::shared_ptr<engine::Material> boxMaterial = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> modelMaterial = std::make_shared<engine::Material>();
  OXRBlackBackgroundBox* box = nullptr;
  OXR_Rig* rig = nullptr;
  OXR_GhostHand* hand = nullptr;
};

TEST_F(BoxTest, IsCreatedShownWithOneLockInItsOwnMaterial) {
  // Being created shown counts as a lock. Tests that need a hidden box therefore start with
  // HideResetingLock(0), as a plain Show would bring the count to 2.
  EXPECT_EQ(box->LockCounter(), 1);
  EXPECT_EQ(box->currentAlpha(), 0.9f);
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(box->material);
  EXPECT_NE(box->material, boxMaterial) << "the renderer's own instance";
  EXPECT_EQ(box->material->color, Color(0.1f, 0.1f, 0.1f, 0.9f));
  EXPECT_EQ(box->renderQueue, 3900);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(BoxTest, ShowLocksCountAndOnlyTheLastHideFadesOutOnUnscaledTime) {
  // Drops the lock from creation; the calls below then count 0 + 1 + 1 - 1 = 1.
  box->HideResetingLock(0);
  EXPECT_FALSE(Shown());
  engine::Time::SetTimeScale(0);  // the game's time frozen: the box still fades

  box->Show(Color(0, 0, 0, 1), 0.5f);
  box->Show(0.5f);
  box->Hide(0.5f);
  EXPECT_EQ(box->LockCounter(), 1);
  world.Step(FPS);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(box->currentAlpha(), 1.0f);
  EXPECT_EQ(hand->node().layer(), LAYER_2D) << "the hands are drawn over the box while it shows";

  box->Hide(0.5f);
  EXPECT_EQ(box->LockCounter(), 0);
  // The hands go back to their layer as soon as the last lock is released, while the box is still
  // fading; no frame has run since Hide.
  EXPECT_EQ(hand->node().layer(), LAYER_3D);
  // 18 frames are 0.25 s of the 0.5 s fade, so 1 - 0.25 / 0.5 = 0.5 is left, with the game's time
  // still frozen.
  world.Step(FPS / 4);
  EXPECT_NEAR(box->currentAlpha(), 0.5f, 0.03f);
  EXPECT_NEAR(box->material->color.a, box->currentAlpha(), 1e-6f);
  world.Step(FPS / 4 + 2);
  EXPECT_EQ(box->currentAlpha(), 0.0f);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(box->node().activeSelf()) << "the box itself keeps following its camera";

  box->Hide(0.5f);
  EXPECT_EQ(box->LockCounter(), 0) << "never below 0";
  EXPECT_FALSE(world.log().Matching("[BlackBox] Hide duration: 0.5 currentAlpha: 0 ...").empty());

  box->Show(0);
  box->Show(0);
  box->Show(0);
  // One call drops all three locks, where Hide would take three.
  box->HideResetingLock(0);
  EXPECT_EQ(box->LockCounter(), 0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(world.log().Matching("[BlackBox] Show Color: RGBA(0.000, 0.000, 0.000, 1.000) duration: 0").empty());
}

TEST_F(BoxTest, AddedObjectsDrawInFrontUntilTheBoxHasFadedOut) {
  engine::Renderer& model = Model("Model", 3);
  engine::Renderer& child = Model("Child", 1);
  child.node().SetParent(&model.node());
  // Inactive on purpose: the child may be switched on while the box shows, so its material has to
  // be moved as well.
  child.node().SetActive(false);
  auto& handMesh = world.CreateNode("HandMesh", &hand->node()).AddComponent<engine::MeshRenderer>();
  handMesh.sharedMaterials = {modelMaterial};
  // Added first, so the hand is entry 0 and the model, looked at below, is entry 1.
  box->AddObject(hand->node());

  box->AddObject(model.node());
  box->AddObject(model.node());
  ASSERT_EQ(box->originalRenderQueues().size(), 2u) << "added once";
  const auto& mappings = box->originalRenderQueues()[1].mappings;
  ASSERT_EQ(mappings.size(), 4u) << "three slots, and the inactive child's one";
  for (const auto& mapping : mappings) {
    EXPECT_EQ(mapping.originalMaterial, modelMaterial);
    EXPECT_NE(mapping.newMaterial, modelMaterial);
    // One above the box's own 3900: a higher queue is drawn later, which puts the object over the
    // box.
    EXPECT_EQ(mapping.newMaterial->renderQueue, 3901);
  }
  EXPECT_EQ(model.drawnMaterial(2)->renderQueue, 3901);
  EXPECT_EQ(modelMaterial->renderQueue, 2000);

  // Taking an object out restores its queue within the call. It is added again afterwards so that
  // the fade-out has the hand to restore too.
  box->RemoveObject(hand->node());
  EXPECT_EQ(handMesh.drawnMaterial(0)->renderQueue, 2000);
  box->AddObject(hand->node());
  box->HideResetingLock(0.2f);
  // 36 frames are 0.5 s, well past the 0.2 s fade; the queues are given back when it has ended.
  world.Step(FPS / 2);
  EXPECT_TRUE(box->originalRenderQueues().empty());
  for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(model.drawnMaterial(slot)->renderQueue, 2000);
  EXPECT_EQ(handMesh.drawnMaterial(0)->renderQueue, 2000) << "the hands included";
  EXPECT_NE(model.drawnMaterial(0), modelMaterial.get()) << "the instances stay on the renderers";
}

TEST_F(BoxTest, FollowsItsCameraBeyondOneCentimetreWithoutTurning) {
  engine::Node& camera = world.CreateNode("Camera");
  box->SetCameraToFollow(&camera);
  // Half a centimetre is under the threshold, so the box stays at the origin. The quarter turn is
  // there to show that rotation is not copied.
  camera.SetPosition({0.005f, 0, 0});
  camera.SetLocalEulerAngles({0, 90, 0});
  world.Step();
  EXPECT_EQ(box->node().position(), Vector3(0.0f));
  camera.SetPosition({0.02f, 1.6f, 0});
  world.Step();
  EXPECT_EQ(box->node().position(), Vector3(0.02f, 1.6f, 0));
  // The dot product of two unit quaternions is 1 when they are the same rotation, so the box has
  // not turned.
  EXPECT_NEAR(glm::dot(box->node().rotation(), engine::QuaternionIdentity()), 1.0f, 1e-6f);
}

TEST_F(BoxTest, ThePlayerChoicePanelGoesOverTheBoxWhileItShows) {
  auto& gameManager = world.CreateWith<GameManager>("GameManager");
  // Takes the manager's type from what UIManager() returns, with the pointer removed.
  auto& ui = world.CreateWith<std::remove_pointer_t<decltype(gameManager.UIManager())>>("UI");
  gameManager.uiManager = &ui;
  auto& panel = world.CreateWith<Roadmoor::UIPlayerChoicesController>("Choices");
  // The panel serves as its own canvas, so a layer set on the canvas can be read from the panel's
  // node.
  panel.canvas = &panel.node();
  ui.playerChoicesController = &panel;
  box->HideResetingLock(0);
  box->Show(0);
  EXPECT_EQ(panel.node().layer(), LAYER_2D);
  box->Hide(0);
  EXPECT_EQ(panel.node().layer(), LAYER_3D);
}

// ---- head collision ----

// A head (a trigger sphere of 0.5 m with a rigid body) and the walls it may run into.
class HeadTest : public ::testing::Test {
 protected:
  HeadTest() {
    // Has to come before any head controller is added: with the switch off, the controller strips
    // its node, as the last test shows.
    OXR::enabled = true;
    world.world().AddPhaseHook(engine::FramePhase::FixedStep,
                               engine::Delegate<void()>::Keyed(this, [this] { ++physicsSteps; }));
    head.AddComponent<engine::SphereCollider>().isTrigger = true;
    head.AddComponent<engine::Rigidbody>();
    intersector = &head.AddComponent<TriggerIntersector>();
    // Keeps each reported change in order, so a repeated or missing event shows up as well as a
    // wrong final state.
    intersector->OnIsInTriggerChanged.AddListener(
        engine::Delegate<void(bool)>([this](bool inside) { changes.push_back(inside); }));
  }
  ~HeadTest() override { OXR::enabled = false; }
  // Physics steps at 50 Hz under 72 frames a second, so some frames have none (the first
  // among them): steps until a frame has run one, and says how many frames that took.
  // Until then `inside` must keep its old value.
  int StepToPhysics(const bool* inside = nullptr) {
    int frames = 0;
    // The count is taken once, before the first frame, so at least one frame runs and the loop
    // ends with the frame that raised it.
    for (const int before = physicsSteps; physicsSteps == before; ++frames) {
      // The caller passes the state it expects after the physics step; until then the intersector
      // must still report the opposite.
      if (inside) {
        EXPECT_EQ(intersector->isInTrigger(), !*inside) << "seen before a physics step found it";
      }
      world.Step();
    }
    return frames;
  }
  engine::BoxCollider& Wall(float x, bool trigger = false) {
    auto& wall = world.CreateNode("Wall").AddComponent<engine::BoxCollider>();
    wall.node().SetPosition({x, 0, 0});
    wall.isTrigger = trigger;
    return wall;
  }

  HeadlessWorld world;
  int physicsSteps = 0;
  engine::Node& head = world.CreateNode("Head");
  TriggerIntersector* intersector = nullptr;
  std::vector<bool> changes;
};

TEST_F(HeadTest, DepthIsTheDeepestPenetrationOfSolidCollidersOnly) {
  // Its near face is at 0.1, deep inside the sphere's 0.5 m, so only its being a trigger keeps it
  // from counting.
  Wall(0.6f, true);
  world.Step(2);
  EXPECT_FALSE(intersector->isInTrigger()) << "triggers are not geometry";
  struct Case {
    float wallAt;  // the wall's near face is 0.5 m before its centre
    float depth, normalized;
  };
  // The sphere reaches 0.5. A wall at 0.95 has its face at 0.45, so the depth is 0.05; at 0.7 the
  // face is at 0.2 and the depth 0.3. The normalized values fit a full scale of 0.1 m held at 1:
  // 0.05 / 0.1 = 0.5, while 0.3 / 0.1 = 3 becomes 1.
  for (const Case& c : std::vector<Case>{{0.95f, 0.05f, 0.5f}, {0.7f, 0.3f, 1.0f}}) {
    engine::BoxCollider& wall = Wall(c.wallAt);
    // One frame is enough only because of where it falls. Frame n ends at n/72 s and physics steps
    // come every 0.02 s, so frames 3, 6 and 9, which bring in the walls, each have a step. Frames
    // 4 and 7 have none, which is why the exits are given two. Adding a frame earlier in this test
    // shifts the pattern.
    world.Step();
    EXPECT_TRUE(intersector->isInTrigger());
    EXPECT_NEAR(intersector->intersectionDistance(), c.depth, 1e-4f);
    EXPECT_NEAR(intersector->normalizedIntersectionDistance(), c.normalized, 1e-3f);
    engine::Object::Destroy(&wall.node());
    world.Step(2);
    EXPECT_FALSE(intersector->isInTrigger());
    EXPECT_EQ(intersector->intersectionDistance(), 0.0f);
  }
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));

  Wall(0.9f);
  world.Step();
  // No frame follows, so the exit must be reported from within the call.
  intersector->SetEnabled(false);
  EXPECT_FALSE(intersector->isInTrigger());
  EXPECT_EQ(changes.back(), false) << "switching off leaves the geometry";
}

// Each entry and exit is seen in the frame of the physics step that finds it, at every
// phase of the two rates.
TEST_F(HeadTest, EntryAndExitAreSeenInTheFrameOfThePhysicsStep) {
  Wall(1.0f);
  for (int i = 0; i < 6; ++i) {
    const bool inside = i % 2 == 0;
    // The wall's face is at 0.5: a head at 0.2 reaches 0.7 and is 0.2 deep, while one at -5 is
    // well clear.
    head.SetPosition({inside ? 0.2f : -5.0f, 0, 0});
    StepToPhysics(&inside);
    EXPECT_EQ(intersector->isInTrigger(), inside) << i;
  }
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(HeadTest, BeingInsideGeometryHidesTheWorldAndMutesInteractions) {
  auto& gameManager = world.CreateWith<GameManager>("GameManager");
  auto& rig = world.CreateWith<OXR_Rig>("Rig");
  rig.blackBackgroundBox = &world.CreateWith<OXRBlackBackgroundBox>("Box");
  // Clears the lock from creation, so that the count of 1 further down can only come from the head
  // collision.
  rig.blackBackgroundBox->HideResetingLock(0);
  OXR_Rig::staticRig = &rig;
  auto& listener = world.CreateNode("Listener").AddComponent<OXRHeadCollisionController>();
  EXPECT_TRUE(listener.triggerIntersector);
  EXPECT_TRUE(world.log().Contains("Listener didn't have a TriggerIntersector. Adding one automatically."));

  // The head itself: its own controller wired to its intersector.
  engine::Node& head2 = world.CreateNode("Head2");
  // Kept inactive until the intersector is assigned, so the controller wakes with it and has no
  // reason to add another.
  head2.SetActive(false);
  head2.AddComponent<engine::SphereCollider>().isTrigger = true;
  head2.AddComponent<engine::Rigidbody>();
  auto& headIntersector = head2.AddComponent<TriggerIntersector>();
  head2.AddComponent<OXRHeadCollisionController>().triggerIntersector = &headIntersector;
  head2.SetActive(true);
  // Far from the fixture's head at the origin, so the wall at 20.9 touches this one alone: its
  // face is at 20.4 and the sphere reaches 20.5.
  head2.SetPosition({20, 0, 0});
  engine::BoxCollider& wall = Wall(20.9f);
  // The entry is seen in the frame of the first physics step that finds the head inside,
  // whatever frame that is: here the world's second, as its first has no step.
  EXPECT_EQ(StepToPhysics(), 2);
  EXPECT_TRUE(headIntersector.isInTrigger());
  EXPECT_EQ(rig.blackBackgroundBox->LockCounter(), 1);
  EXPECT_FALSE(gameManager.globalIsInteractablesEnabled());
  engine::Object::Destroy(&wall.node());
  world.Step(2);
  EXPECT_EQ(rig.blackBackgroundBox->LockCounter(), 0);
  EXPECT_TRUE(gameManager.globalIsInteractablesEnabled());
  // This fixture's destructor leaves the rig alone, so the test clears the pointer itself before
  // the world takes the rig with it.
  OXR_Rig::staticRig = nullptr;

  OXR::enabled = false;
  engine::Node& flatHead = world.CreateNode("FlatHead");
  flatHead.SetActive(false);
  flatHead.AddComponent<engine::BoxCollider>();
  flatHead.AddComponent<engine::Rigidbody>();
  flatHead.AddComponent<OXRHeadCollisionController>();
  flatHead.SetActive(true);
  world.Step();
  // The collider and the rigid body go too, not just the controller.
  EXPECT_TRUE(flatHead.components().empty()) << "a flat screen has no head collision";
}

}  // namespace
}  // namespace Roadmoor::VR
