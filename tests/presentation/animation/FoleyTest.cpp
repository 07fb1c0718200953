/*
 * Checks how an animation clip leads to a sound. The first test covers the lookup table alone: it
 * is filled by Init and then asked with a clip pointer. The fixture adds a running audio service
 * and a rig whose controller holds the same table, so that playing a gesture goes from clip to
 * table entry to the service's emitter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/services/ServiceLocator.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "tests/interaction/RideRoot.h"
#include "tests/presentation/animation/DriverRig.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

TEST(CharacterAnimationFoleySoundsTest, TheFirstSoundOfAClipWinsAndEmptyEntriesAreSkipped) {
  const auto wave = Clip("Wave"), nod = Clip("Nod");
  CharacterAnimationFoleySounds foley;
  // The null clip must not stop the entry from loading. Wave stands in both entries, so it shows
  // which one wins.
  foley._foleySounds = {{"event:/Foley/Cloth", "Driver", {nullptr, wave}},
                        {"event:/Foley/Seat", "Driver", {wave, nod}}};
  EXPECT_EQ(foley.TryGetFoleySound(wave.get()), nullptr);  // before Init
  foley.Init();
  EXPECT_EQ(foley.TryGetFoleySound(wave.get())->soundEvent, "event:/Foley/Cloth");
  EXPECT_EQ(foley.TryGetFoleySound(nod.get())->soundEvent, "event:/Foley/Seat");
  EXPECT_EQ(foley.TryGetFoleySound(nullptr), nullptr);
  // If the second Init rebuilt the table from the emptied list, Nod would no longer be found.
  foley._foleySounds.clear();
  foley.Init();  // once per loaded asset
  EXPECT_NE(foley.TryGetFoleySound(nod.get()), nullptr);
}

class CharacterFoleyTest : public AudioTest {
 protected:
  CharacterFoleyTest() {
    w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator").Register(sound);
    StartUp({"Master", "Ride"});
    // This emitter shares the name "Driver" with the one below the service, so a test can tell
    // which of the two a gesture uses.
    registered = &Spawn<RegisteredSoundEmitter>(w, "Driver", [](RegisteredSoundEmitter& r) {
      r._soundEventEmitter = &r.node().AddComponent<SoundEventEmitter>();
    });
    foley->_foleySounds = {{"event:/VO/Ride1/Line01", "Driver", {wave, smile}}};
  }
  RegisteredCharacterAnimationController& Rig() {
    return Spawn<RegisteredCharacterAnimationController>(w, "Rig", [this](RegisteredCharacterAnimationController& c) {
      AddDriverAnimator(c.node());
      // The table is asked with a clip pointer, so the rig and the foley asset share the same Wave
      // and Smile objects. Nod is in no entry.
      c._bodyAnimationClips = {wave, Clip("Nod")};
      c._faceAnimationClips = {smile};
      c._foleySounds = foley;
    });
  }

  RideRoot ride{w};
  RegisteredSoundEmitter* registered = nullptr;
  engine::AnimationClipPtr wave = Clip("Wave"), smile = Clip("Smile");
  std::shared_ptr<CharacterAnimationFoleySounds> foley = std::make_shared<CharacterAnimationFoleySounds>();
};

TEST_F(CharacterFoleyTest, AGestureStartsItsSoundOnceOnTheServicesOwnEmitter) {
  RegisteredCharacterAnimationController& c = Rig();
  c.PlayBodyAnimation("Nod", true);  // no foley
  EXPECT_TRUE(Playing().empty());
  c.PlayBodyAnimation("Wave", false);
  EXPECT_THAT(Playing(), ElementsAre("event:/VO/Ride1/Line01"));
  EXPECT_TRUE(sound.Driver()->IsPlaying());
  EXPECT_FALSE(registered->SoundEmitter()->IsPlaying());
  // Count the starts: each one fails and is logged.
  Runtime().FailCall("SoundEventEmitter.Play", engine::audio::Result::ERR_INVALID_HANDLE, "Driver");
  const std::size_t before = Errors().size();
  // The single gestures add one error each, and the full-body call adds two, one for its body clip
  // and one for its face clip: 1 + 1 + 2 = 4.
  c.PlayBodyAnimation("Wave", true);
  c.PlayFacialAnimation("Smile", false);
  c.PlayFullBodyAnimation("Wave", "Smile", false);
  EXPECT_EQ(Errors().size() - before, 4u);
}

}  // namespace
}  // namespace Roadmoor::testing
