/*
 * Loads the game's own banks into a headless world and resolves names through them: those a
 * default-constructed event configuration holds, and a few written out here. The loads come first,
 * since a name can only be found once its bank is in the runtime.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/SoundService_BankLoader.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor::testing {
namespace {

// The game's banks load, and between them hold every path the audio service's defaults name.
TEST(ContentBanksTest, TheGamesBanksLoadAndHoldTheDefaultPaths) {
  engine::testing::HeadlessWorld w;
  engine::Content content(w.world(), ROADMOOR_CONTENT_DIR);
  SoundService_BankLoader banks;
  banks.Init({"Master"}, false);
  // Stops the test on failure; otherwise every lookup below would fail too and hide the cause.
  ASSERT_TRUE(banks.LoadBanks({"Ride01"}, false));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);

  const SoundService_EventConfig events;
  for (const std::string* path : {&events.uiConfirmSound, &events.uiCancelSound, &events.uiHoverSound,
                                  &events.uiPlayerChoiceSound, &events.uiNewTaskSound})
    EXPECT_TRUE(AudioUtils::CheckEventName(*path)) << *path;
  for (const char* path :
       {"event:/ui/hard_pause", "event:/ui/soft_pause", "event:/Music/MainMenu", "event:/Ambience/OpenRoad"})
    EXPECT_TRUE(AudioUtils::CheckEventName(path)) << path;
  // Only the return value of each lookup counts, so one output object serves the whole loop.
  engine::audio::VCA vca;
  for (const std::string* path :
       {&events.masterVCAName, &events.musicVCAName, &events.soundVCAName, &events.voiceVCAName})
    EXPECT_TRUE(AudioUtils::GetVCA(*path, vca)) << *path;
  engine::audio::Bus bus;
  for (const std::string& path : events.unpausableBusNames)
    EXPECT_TRUE(AudioUtils::GetBus(path, bus)) << path;
  EXPECT_TRUE(AudioUtils::HasGlobalParameter("CarSpeed"));
}

}  // namespace
}  // namespace Roadmoor::testing
