#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXRSubtitles.h"
#include "vr/OXR_Rig.h"

namespace {

using engine::testing::HeadlessWorld;
using namespace Roadmoor::VR;

constexpr int FRAMES_PER_SECOND = 72;  // the headless step

TEST(OXRBlackBackgroundBox, HideFadesOnUnscaledTimeAndDeactivatesAtZero) {
  HeadlessWorld world;
  auto& box = world.CreateWith<OXRBlackBackgroundBox>("Box");
  box.Show(0);
  box.Show(0);
  EXPECT_EQ(box.alpha(), 1.0f);
  EXPECT_EQ(box.showLocks(), 2);

  engine::Time::SetTimeScale(0);  // a paused game still fades
  box.HideResetingLock(0.5f);
  EXPECT_EQ(box.showLocks(), 0);
  world.Step(FRAMES_PER_SECOND / 4);
  EXPECT_NEAR(box.alpha(), 0.5f, 0.02f);
  EXPECT_TRUE(box.node().activeSelf());
  world.Step(FRAMES_PER_SECOND / 4 + 1);
  EXPECT_EQ(box.alpha(), 0.0f);
  EXPECT_FALSE(box.node().activeSelf());

  box.HideResetingLock(0.5f);  // already hidden: stays so, no routine on an inactive node
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
  box.Show(0.5f);
  EXPECT_TRUE(box.node().activeSelf());
  world.Step(FRAMES_PER_SECOND);
  EXPECT_EQ(box.alpha(), 1.0f);
}

TEST(OXRBlackBackgroundBox, AddObjectKeepsEachNodeOnce) {
  HeadlessWorld world;
  auto& box = world.CreateWith<OXRBlackBackgroundBox>("Box");
  auto& model = world.CreateNode("Model");
  box.AddObject(model);
  box.AddObject(model);
  box.AddObject(world.CreateNode("Other"));
  EXPECT_EQ(box.addedObjects().size(), 2u);
}

TEST(OXRScreenFader, FadesToOneUnlessALockIsHeld) {
  HeadlessWorld world;
  auto& fader = world.CreateWith<OXRScreenFader>("Fader");
  EXPECT_EQ(OXRScreenFader::instance.Get(), &fader);
  auto& lockOwner = world.CreateNode("Menu");

  fader.FadeToColor(1.0f, {0, 0, 0, 1}, &lockOwner);
  fader.FadeToColor(1.0f, {0, 0, 0, 1}, &lockOwner);
  EXPECT_EQ(fader.lockCount(), 1u);
  world.Step(FRAMES_PER_SECOND / 2);
  const float halfWay = fader.alpha();
  EXPECT_NEAR(halfWay, 0.5f, 0.02f);

  // Held: the running fade goes on, only colour and duration change.
  fader.FadeToColor(0.0f, {1, 0, 0, 1});
  EXPECT_EQ(fader.alpha(), halfWay);
  EXPECT_EQ(fader.fadeColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(fader.fadeDuration(), 0.0f);
  world.Step(FRAMES_PER_SECOND / 2 + 1);
  EXPECT_EQ(fader.alpha(), 1.0f);
}

TEST(OXR_Rig, RegistersOnlyInVrAndFadesHands) {
  HeadlessWorld world;
  OXR::enabled = false;
  world.CreateWith<OXR_Rig>("FlatRig");
  EXPECT_FALSE(OXR_Rig::staticRig);

  OXR::enabled = true;
  auto& rig = world.CreateWith<OXR_Rig>("Rig");
  OXR::enabled = false;
  EXPECT_EQ(OXR_Rig::staticRig.Get(), &rig);
  rig.FadeHandsActive(true, 1.0f);
  world.Step(FRAMES_PER_SECOND + 1);
  EXPECT_EQ(rig.handsAlpha(), 1.0f);
  engine::Object::Destroy(&rig.node());
  EXPECT_FALSE(OXR_Rig::staticRig);
}

TEST(OXRSubtitles, ResumeShowsOnlyVisibleText) {
  for (const float alpha : {0.0f, 0.7f}) {
    HeadlessWorld world;
    auto& subtitles = world.CreateWith<OXRSubtitles>("Subtitles");
    auto& canvas = world.CreateNode("Canvas");
    subtitles.subtitleCanvas = &canvas;
    subtitles.textAlpha = alpha;
    subtitles.OnPause();
    EXPECT_FALSE(canvas.activeSelf());
    subtitles.OnResume();
    EXPECT_EQ(canvas.activeSelf(), alpha != 0.0f);
  }
  OXRSubtitles unwired;  // no canvas: pause and resume do nothing
  unwired.OnPause();
  unwired.OnResume();
}

}  // namespace
