/*
 * Cross-fades two sets of graphics and the graphic of a button, and counts how often the fader
 * reports its end. BeginFade sets the starting alphas at once, later frames move them, and a wait
 * follows before onEnd. Passing true swaps the directions, and a skip signal can end everything
 * early. Without a signal the timing follows game time; with one the wait follows real time.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/faders/GraphicsFader.h"

namespace {

using Roadmoor::GraphicsFader;

class GraphicsFaderTest : public ::testing::Test {
 protected:
  GraphicsFaderTest() {
    engine::Node& root = world.CreateNode("Intro");
    fadeIn = &world.CreateNode("Logo", &root).AddComponent<engine::Image>();
    fadeOut = &world.CreateNode("Cover", &root).AddComponent<engine::Image>();
    auto& buttonNode = world.CreateNode("Start", &root);
    buttonImage = &buttonNode.AddComponent<engine::Image>();
    auto& button = buttonNode.AddComponent<engine::Button>();
    // The image is in neither graphics list, so it fades only because the button in
    // fadeInSelectables targets it.
    button.targetGraphic = buttonImage;
    fader = &root.AddComponent<GraphicsFader>();
    fader->fadeInGraphics = {fadeIn};
    fader->fadeOutGraphics = {fadeOut};
    fader->fadeInSelectables = {&button};
    fader->onEnd += engine::Delegate<void()>([this] { ++ended; });
  }
  // Reads the alpha of the canvas renderer, which is what the fader changes.
  static float Alpha(const engine::Graphic* g) { return g->canvasRendererColor().a; }

  engine::testing::HeadlessWorld world;
  engine::Image* fadeIn = nullptr;
  engine::Image* fadeOut = nullptr;
  engine::Image* buttonImage = nullptr;
  GraphicsFader* fader = nullptr;
  int ended = 0;
};

TEST_F(GraphicsFaderTest, CrossFadesInGameTimeThenWaitsAndEnds) {
  fader->BeginFade(false, nullptr);
  EXPECT_TRUE(fader->IsFading());
  EXPECT_EQ(Alpha(fadeIn), 0.0f);
  EXPECT_EQ(Alpha(fadeOut), 1.0f);
  world.StepSeconds(0.5);
  EXPECT_NEAR(Alpha(fadeIn), 0.5f, 0.03f);
  EXPECT_NEAR(Alpha(buttonImage), 0.5f, 0.03f);
  EXPECT_NEAR(Alpha(fadeOut), 0.5f, 0.03f);
  engine::Time::SetTimeScale(0);  // game time stops the cross-fade and the wait alike
  world.Step(100);
  EXPECT_NEAR(Alpha(fadeIn), 0.5f, 0.03f);
  EXPECT_EQ(ended, 0);
  engine::Time::SetTimeScale(1);
  // With the first half second this makes 1.1 s of game time, enough for the whole fade.
  world.StepSeconds(0.6);
  EXPECT_EQ(Alpha(fadeIn), 1.0f);
  EXPECT_EQ(Alpha(fadeOut), 0.0f);
  EXPECT_FALSE(fader->IsFading());
  EXPECT_EQ(ended, 1);
}

TEST_F(GraphicsFaderTest, AReceivedSkipSignalJumpsToTheSwappedEndValues) {
  Roadmoor::SimpleSignal skip;
  skip.SendSignal();
  // The signal was sent before the fade began, so the end comes inside this call and no frame is
  // needed.
  fader->BeginFade(true, &skip);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(fader->IsFading());
  EXPECT_EQ(Alpha(fadeIn), 0.0f);
  EXPECT_EQ(Alpha(buttonImage), 0.0f);
  EXPECT_EQ(Alpha(fadeOut), 1.0f);
}

TEST_F(GraphicsFaderTest, TheSkippableWaitRunsInRealTime) {
  Roadmoor::SimpleSignal skip;
  fader->BeginFade(false, &skip);
  engine::Time::SetTimeScale(0);
  world.Step(80);  // a second and more of real time
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Alpha(fadeIn), 1.0f);
  // The time scale is shared by the whole engine, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(GraphicsFaderTest, ARestartSuppressesTheFirstEndAndKeepsFading) {
  fader->BeginFade(false, nullptr);
  world.StepSeconds(0.7);
  fader->BeginFade(true, nullptr);
  world.StepSeconds(0.7);
  // 1.4 s after the first start its end would be due, but the restart dropped it. The second fade
  // is only 0.7 s old.
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(fader->IsFading());
  world.StepSeconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Alpha(fadeIn), 0.0f);
}

TEST_F(GraphicsFaderTest, AutoDetectionFillsOnlyEmptyListsWithActiveGraphics) {
  engine::Node& root = world.CreateNode("Panel");
  // Inactive until the flags and lists are set, because detection runs on activation.
  root.SetActive(false);
  auto& own = root.AddComponent<engine::Image>();
  world.CreateNode("Child", &root).AddComponent<engine::Image>();
  world.CreateNode("Hidden", &root).SetActive(false);
  root.Find("Hidden")->AddComponent<engine::Image>();
  auto& detecting = root.AddComponent<GraphicsFader>();
  detecting.autoDetectFadeInGraphics = detecting.autoDetectFadeOutGraphics = true;
  detecting.fadeOutGraphics = {&own};
  root.SetActive(true);
  // The panel's own image and the child's; the hidden node's image is left out.
  EXPECT_EQ(detecting.fadeInGraphics.size(), 2u);
  EXPECT_EQ(detecting.fadeOutGraphics.size(), 1u);
}

}  // namespace
