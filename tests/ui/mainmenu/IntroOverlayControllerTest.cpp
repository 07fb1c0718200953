#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "ui/localization/LocalizationService.h"
#include "ui/mainmenu/IntroOverlayController.h"

namespace Roadmoor {
namespace {

using engine::loc::LocalizationPackage;

constexpr double FRAME = 1.0 / 72.0;

// An overlay of two panels, each fading in and out over half a second and held for one;
// a second of waiting before the first.
class IntroOverlayTest : public ::testing::Test {
 protected:
  IntroOverlayTest() {
    LocalizationPackage::SetLanguages({{"English", "en"}});
    LocalizationPackage::AddTerm("Intro.Headphones", {"Best played with headphones"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    locator.Register(world.CreateWith<Tarnwick::Services::LocalizationService>("Localization"));
    engine::Node& root = world.CreateNode("IntroOverlay");
    intro = &root.AddComponent<IntroOverlayController>();
    intro->panelHoldSeconds = 1.0f;
    for (const char* name : {"Headphones", "Warning"}) {
      auto& fader = world.CreateNode(name, &root).AddComponent<GraphicsFader>();
      fader.fadeInTime = 0.5f;
      intro->introFaders.emplace_back(&fader);
    }
    label = &world.CreateNode("Label", &root).AddComponent<engine::text::TextMesh>();
    intro->introTexts.push_back({label, "Intro.Headphones"});
  }
  ~IntroOverlayTest() override { LocalizationPackage::SetLanguages({}); }

  // Which panels were shown in each frame, until the intro called back.
  std::vector<std::string> Play(int skipFrame = -1) {
    intro->Init();
    bool done = false;
    intro->StartIntro([&] { done = !done; });
    std::vector<std::string> shown;
    for (frames = 0; !done && frames < 72 * 10; ++frames) {
      if (frames == skipFrame) intro->skipSignal.SendSignal();
      world.Step();
      for (const auto& fader : intro->introFaders)
        if (fader->node().activeSelf() && (shown.empty() || shown.back() != fader->node().name()))
          shown.push_back(fader->node().name());
    }
    EXPECT_TRUE(done);
    return shown;
  }

  engine::testing::HeadlessWorld world;
  IntroOverlayController* intro = nullptr;
  engine::text::TextMesh* label = nullptr;
  int frames = 0;
};

TEST_F(IntroOverlayTest, InitHidesThePanelsAndSetsTheTexts) {
  intro->Init();
  EXPECT_TRUE(intro->isInitialized);
  for (const auto& fader : intro->introFaders) EXPECT_FALSE(fader->node().activeSelf());
  EXPECT_EQ(label->text(), "Best played with headphones");
}

TEST_F(IntroOverlayTest, ShowsEachPanelInTurnAndASkipEndsTheIntroWhereItIs) {
  struct Case {
    const char* name;
    int skipFrame;
    std::vector<std::string> shown;
    double seconds;
  };
  const Case cases[] = {
      {"to its end", -1, {"Headphones", "Warning"}, 1.0 + 2 * 2.0},
      {"skipped in the wait", 36, {}, 0.5},
      {"skipped in the second panel", 72 * 4, {"Headphones", "Warning"}, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Play(c.skipFrame), c.shown);
    EXPECT_NEAR(frames * FRAME, c.seconds, 4 * FRAME);
    for (const auto& fader : intro->introFaders) EXPECT_FALSE(fader->node().activeSelf());
  }
}

TEST_F(IntroOverlayTest, NotInitialisedItCallsBackAtOnce) {
  int called = 0;
  intro->StartIntro([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(world.log().Contains("[Main] [IntroOverlay] Not initialized!"));
}

}  // namespace
}  // namespace Roadmoor
