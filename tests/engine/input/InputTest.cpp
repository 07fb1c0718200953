/*
 * Checks the polled Input calls against scripted keys, mouse motion and sticks. InputScript queues
 * changes for the current world, and a step applies them before components update, so a watcher
 * component can note what a frame looked like from inside Update. Tests that read Input directly
 * after a step see the state of that same frame. Key state belongs to a world, and some tests
 * create further worlds to show that nothing leaks between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What Update saw of one key, frame by frame: "D" down, "H" held, "U" up, "-" nothing,
// letters joined when several hold at once ("DH": went down and is held).
struct KeyWatcher : Component {
  KeyCode key = KeyCode::Space;
  std::vector<std::string> frames;
  void Update() override {
    std::string seen;
    if (Input::GetKeyDown(key)) seen += "D";
    if (Input::GetKey(key)) seen += "H";
    if (Input::GetKeyUp(key)) seen += "U";
    // A quiet frame still adds an entry, so the position in the list is the frame number.
    frames.push_back(seen.empty() ? "-" : seen);
  }
};

class InputTest : public ::testing::Test {
 protected:
  testing::HeadlessWorld headless;
  KeyWatcher& watcher = headless.CreateWith<KeyWatcher>("watcher");
};

TEST_F(InputTest, PressIsDownForOneFrameSeenByUpdateThenUp) {
  InputScript::Press(KeyCode::Space);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "queued until the next frame polls it";

  headless.Step(3);

  EXPECT_THAT(watcher.frames, ElementsAre("DH", "U", "-"));
}

TEST_F(InputTest, HeldKeyStaysDownUntilReleased) {
  InputScript::Hold(KeyCode::Space);
  headless.Step(3);
  InputScript::Release(KeyCode::Space);
  headless.Step(2);

  EXPECT_THAT(watcher.frames, ElementsAre("DH", "H", "H", "U", "-"));
}

TEST_F(InputTest, AKeyChangesOnceAFrameSoQueuedChangesWaitTheirTurn) {
  struct Case {
    const char* name;
    // The pointer type picks the KeyCode overloads of Press, Hold and Release when the table below
    // names them.
    std::vector<void (*)(KeyCode)> script;  // queued before the first frame
    std::vector<std::string> frames;
  };
  // A key takes one change per frame. Two presses queue down, up, down, up and so fill four
  // frames. A release after a press finds the key already up and adds nothing, hence the "-" in
  // the third frame.
  const std::vector<Case> cases = {
      {"two presses are two taps", {InputScript::Press, InputScript::Press}, {"DH", "U", "DH", "U"}},
      {"press then release", {InputScript::Press, InputScript::Release}, {"DH", "U", "-"}},
      {"hold then release", {InputScript::Hold, InputScript::Release}, {"DH", "U", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps keys and queued changes of the previous one out of it.
    testing::HeadlessWorld world;
    auto& w = world.CreateWith<KeyWatcher>("watcher");
    for (auto step : c.script) step(KeyCode::Space);
    world.Step(static_cast<int>(c.frames.size()));
    EXPECT_THAT(w.frames, ElementsAreArray(c.frames));
  }
}

TEST_F(InputTest, PressInTheFrameAfterATapGoesDownAgainAfterComingUp) {
  InputScript::Press(KeyCode::Space);
  headless.Step();
  // The key is still down from the first tap, so its up must come first: frame 2 is "U" and the
  // new press lands in frame 3.
  InputScript::Press(KeyCode::Space);
  headless.Step(3);

  EXPECT_THAT(watcher.frames, ElementsAre("DH", "U", "DH", "U"));
}

TEST_F(InputTest, AnyKeyDownOnlyOnTheFrameSomethingWentDown) {
  InputScript::Hold(KeyCode::Mouse0);
  headless.Step();
  EXPECT_TRUE(Input::anyKeyDown());
  headless.Step();
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  InputScript::Press(KeyCode::JoystickButton1);
  headless.Step();
  EXPECT_TRUE(Input::anyKeyDown());
  // The mouse button is still held, but it went down two frames ago; the joystick button alone
  // made anyKeyDown true.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Mouse0));
}

TEST_F(InputTest, KeysBelongToTheirWorld) {
  InputScript::Hold(KeyCode::Return);
  headless.Step();
  {
    // Input and InputScript now act on this world. When the block ends the outer one is current
    // again, with Return still held.
    testing::HeadlessWorld inner;  // current while it lives
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    InputScript::Hold(KeyCode::Escape);
    inner.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  }
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, ANewWorldStartsWithNoKeysEvenWhereAnOldOneLived) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // The world dies at the end of each pass, before the next is made, so state filed under a
    // world's address would show up here as a held key.
    auto world = std::make_unique<testing::HeadlessWorld>();  // often at the same address
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    InputScript::Hold(KeyCode::A);
    world->Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
  }
}

TEST_F(InputTest, MouseAxesReadThisFramesMotionAtATenthPerPixel) {
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no device yet";
  InputScript::MoveMouse({30.0f, -5.0f});
  headless.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  EXPECT_EQ(Input::GetAxis("Rudder"), 0.0f) << "an axis the engine does not have";
  headless.Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the motion lasted its frame";
}

TEST_F(InputTest, TheMoveAxesAddKeysAndTheLeftStickClampedToOne) {
  InputScript::Hold(KeyCode::D);
  InputScript::Hold(KeyCode::UpArrow);
  InputScript::Hold(KeyCode::S);
  headless.Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "up and down cancel";
  InputScript::AttachGamepad("Gamepad", "Gamepad", 3, 0);
  InputScript::MoveStick(GamepadStick::Left, {0.5f, -0.25f});
  InputScript::Release(KeyCode::UpArrow);
  headless.Step();
  // The key gives 1 and the stick 0.5, and the sum of 1.5 is clamped to 1. Vertically S gives -1
  // and the stick -0.25, so -1.25 becomes -1.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "the key and the stick clamped";
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
  InputScript::Release(KeyCode::D);
  InputScript::Release(KeyCode::S);
  InputScript::Hold(KeyCode::LeftArrow);
  headless.Step();
  // The stick keeps its position without being set again: -1 from the arrow plus 0.5 is -0.5, and
  // with no vertical key left the stick's -0.25 stands alone.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.25f);
}

}  // namespace
}  // namespace engine
