/*
 * Checks how banks are loaded and unloaded by name: which calls succeed, which names stay listed
 * and which exact error line a refusal leaves. The first test drives bare loader objects against
 * the shared runtime, with failures planted through FailCall; the second goes through the started
 * sound service, whose scene-set events trigger the loads and unloads. The log is cleared between
 * stages because the error lists are compared as a whole.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using engine::audio::Result;
using Tarnwick::Services::SceneSet;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(AudioTest, EachBankLoadThatFailsSaysWhyInOneLine) {
  struct Case {
    const char* name;
    const char* bank;
    bool disabled;
    const char* line;  // null: loads without a line
    bool loaded;
  };
  const Case cases[] = {
      {"empty name", "", false, nullptr, false},
      {"already loaded", "Master", false, "[Sound] Bank <i>'Master'</i> is already loaded!", false},
      {"loading disabled", "Ride", true, "[Sound] Can't load bank <i>'Ride'</i>: bank loading is disabled!",
       false},
      {"missing resource", "Nowhere", false, "[Sound] Failed to load bank <i>'Nowhere'</i> from TextAsset",
       false},
      {"bad description", "Broken", false,
       "[Sound] Failed to load bank <i>'Broken'</i>: ERR_FILE_BAD: event 'event:/Broken': its bus "
       "'bus:/Elsewhere' is "
       "not listed by the bank",
       false},
      {"failing load", "Extra", false,
       "[Sound] Failed to load bank <i>'Extra'</i>: AudioRuntime.LoadBank failed: ERR_INTERNAL", false},
      {"success", "Ride", false, nullptr, true},
  };
  // Loaded straight into the runtime rather than through a loader, so the "Master" row is refused
  // although that row's own loader still lists nothing.
  Runtime().LoadBankFromText("Master", "{}");
  Runtime().FailCall("AudioRuntime.LoadBank", Result::ERR_INTERNAL, "Extra");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.log().Clear();
    SoundService_BankLoader loader;
    loader.Init({}, c.disabled);
    EXPECT_EQ(loader.LoadBank(c.bank, false), c.loaded);
    // A null line demands an empty error list. It serves two opposite rows: the empty name, which
    // fails silently, and the success.
    if (c.line) {
      EXPECT_THAT(Errors(), ElementsAre(c.line));
    } else {
      EXPECT_THAT(Errors(), IsEmpty());
    }
    EXPECT_EQ(loader.LoadedBanks(), c.loaded ? std::vector<std::string>{c.bank} : std::vector<std::string>{});
    EXPECT_FALSE(Runtime().HasBankLoaded("Broken"));
  }

  // From a bank file by name, when the middleware imports bank files.
  w.log().Clear();
  Runtime().importType = engine::audio::BankImport::Files;
  SoundService_BankLoader files;
  EXPECT_FALSE(files.LoadBank("Extra2", false));
  // An assertion, because the next check indexes the first element.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0],
              ::testing::StartsWith("[Sound] Failed to load bank <i>'Extra2'</i>: ERR_FILE_NOTFOUND: "));
}

TEST_F(AudioTest, UnloadingASetUnloadsEveryBankButThePreloadedOnes) {
  StartUp({"Master"});
  auto first = std::make_shared<SceneSet>();
  first->rideBanks = {"Ride"};
  auto second = std::make_shared<SceneSet>();
  second->rideBanks = {"Extra", "Nowhere"};
  for (const auto& set : {first, second}) {
    sound.OnSceneSetAction(set.get());
    set->onSceneSetLoading.Invoke(*set);
  }
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master", "Ride", "Extra"));
  w.log().Clear();
  Runtime().FailCall("AudioRuntime.UnloadBank", Result::ERR_INTERNAL, "Ride");
  // The event of the second set also reaches "Ride", which came with the first one. That is why
  // the planted failure shows up here, while "Extra" is unloaded despite it.
  second->onSceneSetUnloading.Invoke(*second);
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master", "Ride"));  // a failed unload keeps its name
  EXPECT_THAT(Errors(),
              ElementsAre("[Sound] Failed to unload bank <i>'Ride'</i>: AudioRuntime.UnloadBank failed: "
                          "ERR_INTERNAL"));
  Runtime().ClearFailures();
  EXPECT_TRUE(sound.Banks.UnloadAllBanks());
  EXPECT_THAT(sound.Banks.LoadedBanks(), ElementsAre("Master"));
  EXPECT_FALSE(Runtime().HasBankLoaded("Ride"));

  w.log().Clear();
  // Two refusals but one line: a name that is not loaded is reported, an empty name only returns
  // false.
  EXPECT_FALSE(sound.Banks.UnloadBank("Ride"));
  EXPECT_FALSE(sound.Banks.UnloadBank(""));
  EXPECT_THAT(Errors(), ElementsAre("[Sound] Bank <i>'Ride'</i> is already unloaded!"));
}

}  // namespace
}  // namespace Roadmoor::testing
