/*
 * Runs the shooting gallery with scripted clicks and checks its target order, scoring, crosshairs
 * and score popups. Gallery builds the puzzle and its targets, StartPuzzleSystem sets the targets
 * in motion one after another, and a click on a target's interactable counts as a shot. On a flat
 * screen the points go straight to the labels; in VR they travel through a popup to a board that
 * counts them up. The VR switch is global state, which the fixture turns off again after each
 * test. A smaller fixture drives one crosshair without a gallery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextTypes.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/shootinggallery/Crosshair.h"
#include "puzzles/shootinggallery/Highscore3D_Counter.h"
#include "puzzles/shootinggallery/Highscore3D_Popup.h"
#include "puzzles/shootinggallery/HighscorePopupTrigger.h"
#include "puzzles/shootinggallery/Shootable.h"
#include "puzzles/shootinggallery/ShootingGalleryPuzzleSystem.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPlayerChoicesController.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* GALLERY_SPAWN = "event:/gallery/spawn";
constexpr const char* GALLERY_SHOT = "event:/gallery/shot";

// Shared by targets and crosshair rings, so it holds the states of both. A move of 5 s outlasts
// the default 2 s between targets, so a target is still moving when the tests look at it.
std::shared_ptr<engine::AnimatorController> GalleryMoves() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.states.push_back({"Idle", 1.0f, true});
  base.states.push_back({"Move", 5.0f, false});
  base.states.push_back({"Crosshair_Hit", 0.5f, false});
  controller->layers = {base};
  return controller;
}

// The VR score popup: its text on its own node.
constexpr const char* GALLERY_POPUP = R"({"nodes": [
  {"id": 1, "name": "Popup", "components": [
    {"type": "engine.text.TextMesh"},
    {"type": "Roadmoor.Highscore3D_Popup", "fields": {"textField": {"ref": 1, "component": "engine.text.TextMesh"}}}]}
]})";

// A crosshair with its four rings.
constexpr const char* GALLERY_CROSSHAIR = R"({"nodes": [
  {"id": 1, "name": "Crosshair", "components": [
    {"type": "Roadmoor.Crosshair", "fields": {"ring": {"ref": 2}, "ringAim": {"ref": 3},
      "ringAim_NotHit": {"ref": 4}, "ringAim_Hit": {"ref": 5}}}]},
  {"id": 2, "name": "Ring", "parent": 1},
  {"id": 3, "name": "Aim", "parent": 1},
  {"id": 4, "name": "AimNotHit", "parent": 1},
  {"id": 5, "name": "AimHit", "parent": 1}
]})";

// The gallery on the ride root with its targets (each with a move, an emitter and an
// interactable below it), the two labels, the gallery's crosshair and the choice panel.
class GalleryTest : public CloseUpTest {
 protected:
  GalleryTest() {
    // The templates name the text component by its type string, so the type is registered before a
    // popup is made from them.
    engine::text::RegisterTextTypes();
    // The doubled braces are literal braces for fmt; only the two single pairs take the event
    // paths. Both events have to be in a bank for the test that expects a shot sound to be
    // playing.
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Gallery", fmt::format(R"({{"buses": ["bus:/"], "events": [
      {{"path": "{}", "bus": "bus:/", "length": 500}}, {{"path": "{}", "bus": "bus:/", "length": 500}}]}})",
                                                                                      GALLERY_SPAWN, GALLERY_SHOT));
    ui = &world.CreateWith<UIManager>("UI");
    panel = &world.CreateWith<UIPlayerChoicesController>("Choices");
    ui->playerChoicesController = panel;
    // The gallery is given no panel of its own. The panel is reachable through the game manager's
    // UI manager, so this chain is set up before a gallery starts.
    GameManager::Instance()->uiManager = ui;
  }
  // The flag is static and would otherwise leak from a VR test into the flat ones that run after
  // it.
  ~GalleryTest() override { VR::OXR::enabled = false; }

  // Creates one target for each entry in `points`, and their order in the list is the order in
  // which they come up. With the defaults, three targets in two passes give six appearances, 2 s
  // apart.
  ShootingGalleryPuzzleSystem& Gallery(std::vector<int> points, int iterations = 2, float interval = 2.0f) {
    engine::Node& root = world.CreateNode("ShootingGallery");
    root.SetActive(false);
    gallery = &root.AddComponent<ShootingGalleryPuzzleSystem>();
    gallery->iterations = iterations;
    gallery->intervalBetweenObjectSpawn = interval;
    gallery->_spawnSoundEvent = GALLERY_SPAWN;
    gallery->_shootSoundEvent = GALLERY_SHOT;
    engine::Node& sum = world.CreateNode("Sum");
    // The sum label starts hidden so that a test can see the first hit reveal it.
    sum.SetActive(false);
    gallery->scoreSumText = &sum.AddComponent<engine::text::TextMesh>();
    gallery->objectScore = &world.CreateWith<engine::text::TextMesh>("Hit");
    gallery->shootingCroshair = crosshair = &world.CreateNode("GalleryCrosshair");
    gallery->popupTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(GALLERY_POPUP));
    root.SetActive(true);
    for (std::size_t i = 0; i < points.size(); ++i) {
      engine::Node& node = world.CreateNode(fmt::format("Target{}", i));
      node.SetActive(false);
      // Each target gets a place of its own, which the reset after a shot has to restore.
      node.SetPosition({static_cast<float>(i), 0.0f, 10.0f});
      node.AddComponent<engine::Animator>().SetRuntimeAnimatorController(GalleryMoves());
      node.AddComponent<engine::audio::SoundEventEmitter>();
      // The interactable sits on a child node, made before the target is activated. Use reads it
      // from the target's own reference, which this fixture leaves to the target to fill.
      world.CreateNode(fmt::format("Target{}Use", i), &node).AddComponent<RegisteredInteractable>();
      auto& target = node.AddComponent<Shootable>();
      target.basePointValue = points[i];
      target.crosshairTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(GALLERY_CROSSHAIR));
      node.SetActive(true);
      gallery->movableObjectsInOrder.emplace_back(&target);
      targets.push_back(&target);
    }
    world.Step();
    return *gallery;
  }

  static RegisteredInteractable& Use(Shootable& target) { return *target.interactable.Get(); }
  static std::string Text(const engine::Ref<engine::text::TextMesh>& label) { return label->text(); }
  // A target that is switched off counts as not moving, whatever state its animator was last in.
  static bool Moving(const Shootable& target) {
    return target.node().activeSelf() && target.animator.Get()->GetCurrentAnimatorStateInfo(0).IsName("Move");
  }

  UIManager* ui = nullptr;
  UIPlayerChoicesController* panel = nullptr;
  ShootingGalleryPuzzleSystem* gallery = nullptr;
  engine::Node* crosshair = nullptr;
  std::vector<Shootable*> targets;
};

TEST_F(GalleryTest, TargetsComeUpInListOrderOverThePassesAndTheGalleryNeverSolves) {
  Gallery({50, 100, 10});
  for (Shootable* target : targets) {
    EXPECT_FALSE(target->node().activeSelf()) << "hidden until set in motion";
    EXPECT_FALSE(Use(*target).node().activeSelf());
  }
  struct Start {
    float at;
    std::size_t target;
  };
  std::vector<Start> starts;
  // The last count of appearances known for each target. A difference marks a new start, even when
  // the target has been hidden and reset in between.
  std::vector<int> seen(targets.size(), 0);
  const float begin = engine::Time::time();
  gallery->StartPuzzleSystem();
  EXPECT_FALSE(crosshair->activeSelf()) << "hidden at the start";
  // Fourteen seconds of frames. The sixth and last start is due at 5 * 2 = 10 s, so the remaining
  // four seconds would reveal a seventh.
  for (int frame = 0; frame < 72 * 14; ++frame) {
    // Checked before the step, so a target that StartPuzzleSystem sets in motion at once is timed
    // at 0 and not a frame late.
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (targets[i]->timesAppeared != seen[i]) {
        seen[i] = targets[i]->timesAppeared;
        starts.push_back({engine::Time::time() - begin, i});
        EXPECT_TRUE(Moving(*targets[i]));
        EXPECT_TRUE(Use(*targets[i]).node().activeSelf());
        EXPECT_EQ(targets[i]->_soundEmitter->eventPath, GALLERY_SPAWN);
        // Its move ends it, as the move's animation event would.
        targets[i]->OnDisappear();
      }
    world.Step();
  }
  ASSERT_EQ(starts.size(), 6u);
  for (std::size_t n = 0; n < starts.size(); ++n) {
    EXPECT_NEAR(starts[n].at, 2.0f * static_cast<float>(n), 2.0f / 72.0f) << n;
    // Two passes over three targets give 0, 1, 2, 0, 1, 2.
    EXPECT_EQ(starts[n].target, n % 3);
  }
  EXPECT_FALSE(gallery->IsPuzzleSolved());
  EXPECT_FALSE(targets[0]->node().activeSelf()) << "reset by the end of its move";
}

TEST_F(GalleryTest, FlatHitsShowTheTargetsPointsAndTheSumFromTheFirstHitOn) {
  Gallery({50, 100, 10});
  gallery->StartPuzzleSystem();
  Shootable& first = *targets[0];
  // Moved away from its starting point so that the reset after the shot has something to undo.
  first.node().SetPosition({4.0f, 2.0f, 12.0f});  // on its way
  Use(first).StartHighlight();
  EXPECT_TRUE(crosshair->activeSelf()) << "shown while a target is hovered";
  EXPECT_FALSE(gallery->scoreSumText->node().activeSelf());

  Use(first).HandleClick();
  EXPECT_EQ(Text(gallery->objectScore), "50");
  EXPECT_EQ(Text(gallery->scoreSumText), "50");
  EXPECT_TRUE(gallery->scoreSumText->node().activeSelf());
  EXPECT_FALSE(crosshair->activeSelf()) << "hidden by the shot";
  EXPECT_TRUE(first.wasShot);
  EXPECT_FALSE(first.node().activeSelf());
  EXPECT_FALSE(Use(first).node().activeSelf());
  EXPECT_EQ(first.node().position(), first.initialPosition);
  // The shot sound starts after the reset hid the target; it plays all the same.
  EXPECT_EQ(first._soundEmitter->eventPath, GALLERY_SHOT);
  world.Step();
  EXPECT_TRUE(first._soundEmitter->IsPlaying());

  // The next target is due one interval of 2 s after the first, and the extra frame stepped above
  // gives the check a little slack.
  world.StepSeconds(2.0);
  ASSERT_TRUE(Moving(*targets[1]));
  Use(*targets[1]).HandleClick();
  EXPECT_EQ(Text(gallery->objectScore), "100");
  // The hit label shows the last target alone, while the sum adds up: 50 + 100 = 150.
  EXPECT_EQ(Text(gallery->scoreSumText), "150");
  EXPECT_FLOAT_EQ(gallery->currentScore, 150.0f);
  EXPECT_EQ(engine::SceneManager::FindObjectOfType<Highscore3D_Popup>(true), nullptr) << "no popup on a flat screen";
}

TEST_F(GalleryTest, TheChoicePanelHidesTheCrosshairUntilTheGalleryIsGone) {
  Gallery({50});
  gallery->StartPuzzleSystem();
  gallery->StartPuzzleSystem();  // a second start listens once
  // Switched on by hand so that the panel's event has something to hide.
  crosshair->SetActive(true);
  panel->onPanelShown.Invoke();
  EXPECT_FALSE(crosshair->activeSelf());

  engine::Object::Destroy(&gallery->node());
  world.Step();
  panel->onPanelShown.Invoke();  // a listener left behind would call into the destroyed gallery
}

TEST_F(GalleryTest, InVRTheBoardGetsTheHitsPointsThreeSecondsLaterAndCountsThemUp) {
  VR::OXR::enabled = true;
  // The length of a frame sets how finely the board counts, and the scores listed at the end
  // belong to frames of 1/60 s.
  world.world().SetHeadlessStep(1.0 / 60.0);
  // The board is complete and active before the hit, so it is there to receive the points when the
  // popup hands them over.
  engine::Node& board = world.CreateNode("Board");
  board.SetActive(false);
  auto& counter = board.AddComponent<Highscore3D_Counter>();
  counter.textField = &world.CreateNode("BoardText", &board).AddComponent<engine::text::TextMesh>();
  board.SetActive(true);
  EXPECT_FALSE(counter.textField->node().activeSelf()) << "hidden until points come";

  Gallery({100});
  gallery->StartPuzzleSystem();
  Shootable& target = *targets[0];
  ASSERT_TRUE(target.crosshairInstance) << "a crosshair for the headset";
  EXPECT_EQ(target.crosshairInstance->node().name(), "crosshair_Target0");
  Use(target).HandleClick();
  auto* popup = engine::SceneManager::FindObjectOfType<Highscore3D_Popup>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textField->text(), "100");
  EXPECT_EQ(popup->node().position(), Use(target).node().position());
  // In VR the gallery's own score stays at zero, as the points belong to the popup and then to the
  // board.
  EXPECT_FLOAT_EQ(gallery->currentScore, 0.0f);
  EXPECT_TRUE(target.crosshairInstance->isHit);

  // The wait ends when points show up in either counter, so it would also notice a board that
  // began counting in the same frame. The five-second limit stops it if no points come.
  const float hit = engine::Time::time();
  while (counter.scoreToAdd == 0 && counter.currentScore == 0 && engine::Time::time() - hit < 5.0f) world.Step();
  EXPECT_NEAR(engine::Time::time() - hit, 3.0f, 2.0f / 60.0f);
  EXPECT_EQ(counter.scoreToAdd, 100);
  EXPECT_TRUE(counter.textField->node().activeSelf());
  std::vector<int> scores;
  while (counter.scoreToAdd > 0) {
    world.Step();
    scores.push_back(counter.currentScore);
  }
  // Each frame moves 16 points from scoreToAdd to the score. Six frames make 96, and the seventh
  // adds just the remaining 4, so the count can't run past 100.
  EXPECT_THAT(scores, ElementsAre(16, 32, 48, 64, 80, 96, 100));
  EXPECT_EQ(counter.textField->text(), "100");
  EXPECT_EQ(popup->textField->text(), "") << "cleared, the node stays";
}

// The popup hands over its points after 3 s, so 3.5 s of stepping takes it past that moment with
// no board to receive them. It must get through this and stay in the scene.
TEST_F(GalleryTest, APopupWithoutABoardDropsItsPoints) {
  VR::OXR::enabled = true;
  Gallery({100});
  gallery->StartPuzzleSystem();
  // The board is found through a static pointer, so it is cleared here in case another test left
  // one behind.
  Highscore3D_Counter::staticInstance = nullptr;
  Use(*targets[0]).HandleClick();
  world.StepSeconds(3.5);
  EXPECT_NE(engine::SceneManager::FindObjectOfType<Highscore3D_Popup>(true), nullptr);
}

// A crosshair made from the template, its rings' animators in place.
class GalleryCrosshairTest : public CloseUpTest {
 protected:
  // The template describes the rings as bare nodes. The two that a hit animates get their
  // animators here, before a test calls Hit.
  GalleryCrosshairTest() {
    engine::text::RegisterTextTypes();
    engine::Node* node =
        engine::SceneManager::Instantiate(engine::NodeTemplate(engine::Json::parse(GALLERY_CROSSHAIR)));
    aim = node->GetComponent<Crosshair>();
    aim->ringAim->AddComponent<engine::Animator>().SetRuntimeAnimatorController(GalleryMoves());
    aim->ringAim_Hit->AddComponent<engine::Animator>().SetRuntimeAnimatorController(GalleryMoves());
  }
  // Joins the names of the active rings in a fixed order, so one string comparison checks all
  // four. The names are those of the template's nodes: ringAim_NotHit, for example, appears as
  // AimNotHit. Only a ring's own switch is read, not its parent's.
  [[nodiscard]] std::string Shown() const {
    std::string shown;
    for (const auto* ring : {&aim->ring, &aim->ringAim, &aim->ringAim_NotHit, &aim->ringAim_Hit})
      if ((*ring)->activeSelf()) shown += (shown.empty() ? "" : " ") + (*ring)->name();
    return shown;
  }
  Crosshair* aim = nullptr;
};

TEST_F(GalleryCrosshairTest, AHitKeepsTheAimRingAfterTheHoverAndHidesTheCrosshairASecondLater) {
  EXPECT_EQ(Shown(), "AimNotHit") << "only what the creation leaves alone";
  aim->StartAim();
  EXPECT_EQ(Shown(), "Ring Aim AimNotHit");
  aim->StopAim();
  EXPECT_EQ(Shown(), "AimNotHit") << "not hit: the aim ring goes";

  aim->StartAim();
  aim->Hit();
  EXPECT_EQ(Shown(), "Aim AimHit");
  // A hit freezes the aim ring's animation at its current frame while the hit ring plays its own.
  EXPECT_EQ(aim->ringAim->GetComponent<engine::Animator>()->speed(), 0.0f);
  // The animator needs a frame before it reports the newly started state.
  world.Step();
  EXPECT_TRUE(aim->ringAim_Hit->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Crosshair_Hit"));
  aim->StopAim();
  EXPECT_EQ(Shown(), "Aim AimHit") << "the hit keeps the aim ring";
  // With the frame above this is a little over 0.9 s after the hit, so the crosshair must still be
  // there. Another 0.2 s takes it past the one second after which it hides.
  world.StepSeconds(0.9);
  EXPECT_TRUE(aim->node().activeSelf());
  world.StepSeconds(0.2);
  EXPECT_FALSE(aim->node().activeSelf());
  // Hiding also clears the hit and lets the aim ring's animation run again, so the same crosshair
  // can be used for another target.
  EXPECT_FALSE(aim->isHit);
  EXPECT_EQ(aim->ringAim->GetComponent<engine::Animator>()->speed(), 1.0f);
}

TEST_F(GalleryCrosshairTest, ItFollowsItsTargetFacesTheViewerAndKeepsItsSizeInView) {
  engine::Node& viewer = world.CreateNode("Viewer");
  engine::Node& carrier = world.CreateNode("Carrier");
  // The viewer stays at the origin, so the distance is 20 and the expected scale is 2, a tenth of
  // it. Growing with distance is what keeps the size in view the same.
  carrier.SetPosition({0.0f, 0.0f, 20.0f});
  aim->OrientTowards(&viewer);
  aim->MoveWith(&carrier);
  world.Step();
  EXPECT_EQ(aim->node().position(), carrier.position());
  EXPECT_NEAR(aim->node().localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(aim->node().forward().z, -1.0f, 1e-5f) << "turned to the viewer";
}

TEST_F(GalleryTest, TheScoreTriggerAimsUnderTheMouseAndShowsItsPointsWhenClicked) {
  // Makes the trigger's random score repeatable. The checks still allow each multiple of 100 from
  // 100 to 900, so they don't depend on the seed.
  engine::Random::Shared().InitState(3);
  engine::Node& node = world.CreateNode("Trigger");
  node.SetActive(false);
  // The trigger stands at the point the mouse is later sent to, and its box collider is what the
  // mouse can hit.
  node.SetPosition(AtPivot(Centre()));
  node.AddComponent<engine::BoxCollider>();
  auto& trigger = node.AddComponent<HighscorePopupTrigger>();
  trigger.cameraTransform = &camera.node();
  trigger.crosshair = std::make_shared<engine::NodeTemplate>(engine::Json::parse(GALLERY_CROSSHAIR));
  trigger.popupTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(GALLERY_POPUP));
  node.SetActive(true);
  EXPECT_EQ(trigger.score % 100, 0);
  EXPECT_GE(trigger.score, 100);
  EXPECT_LE(trigger.score, 900);
  Crosshair* aim = trigger.crosshairInstance.Get();
  ASSERT_NE(aim, nullptr);
  EXPECT_EQ(aim->node().position(), node.position());

  engine::InputScript::SetMousePosition(ScreenOf(Centre()));
  world.Step();
  EXPECT_TRUE(aim->ring->activeSelf()) << "the mouse over it aims";
  // A corner of the screen, away from the trigger, so that this frame ends the hover.
  engine::InputScript::SetMousePosition({1.0f, 1.0f});
  world.Step();
  EXPECT_FALSE(aim->ring->activeSelf()) << "leaving stops aiming";

  // The mouse goes back and gets a frame of hovering before the button is pressed.
  engine::InputScript::SetMousePosition(ScreenOf(Centre()));
  world.Step();
  engine::InputScript::Press(engine::KeyCode::Mouse0);
  world.Step();
  auto* popup = engine::SceneManager::FindObjectOfType<Highscore3D_Popup>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textField->text(), std::to_string(trigger.score));
  // The shot hides the trigger's node, while the crosshair stays marked as hit.
  EXPECT_FALSE(node.activeSelf());
  EXPECT_TRUE(aim->isHit);
}

}  // namespace
}  // namespace Roadmoor::testing
