// What the framework core gives the presentation, user interface, puzzles, VR and platform
// layers: one row per promise that the framework's own tests leave unshown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/pause/PauseManager.h"
#include "framework/events/FloatEvent.h"
#include "framework/quality/DeviceCapabilities.h"
#include "framework/references/CrossSceneObject.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/services/GameEventService.h"
#include "framework/settings/SettingsData.h"
#include "framework/updates/Hubs.h"
#include "vr/OXR.h"

namespace {

using engine::testing::HeadlessWorld;
using ::testing::ElementsAre;

// Records the frame in which InitService ran; the routine under test is the one inherited from the
// base class.
class StartingService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "Starting"; }
  void InitService() override { initFrame = engine::Time::frameCount(); }
  void Close() override {}
  std::int64_t initFrame = 0;
};

// The base start-up routine: end of frame, InitService, one frame, initFinished(true).
void BaseServiceRoutine() {
  HeadlessWorld world;
  auto& service = world.CreateWith<StartingService>("Service");
  // A list instead of a flag, so that a second raise of initFinished would show up in the size
  // check.
  std::vector<std::pair<Tarnwick::ServiceLoader::INeedInitService*, bool>> finished;
  service.initFinished.AddListener(engine::Delegate<void(Tarnwick::ServiceLoader::INeedInitService*, bool)>(
      [&](Tarnwick::ServiceLoader::INeedInitService* s, bool ok) { finished.emplace_back(s, ok); }));
  service.StartRoutine(service.InitServiceRoutine());
  EXPECT_EQ(service.initFrame, 0) << "not before the frame ends";
  world.Step();
  // Frame 1 shows that InitService ran inside the first step: a value of 0 would mean that it had
  // not run, or had run before the step.
  EXPECT_EQ(service.initFrame, 1);
  EXPECT_TRUE(finished.empty());
  world.Step();
  // An assert, because the lines below index the first entry and must not run on an empty list.
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].first, &service);
  EXPECT_TRUE(finished[0].second);
  service.AfterAllInitialized();  // empty in the base
  EXPECT_FALSE(service.IsBusy());
  EXPECT_FALSE(service.isWaitingForUserInput);
}

// Has no functions beyond the virtual destructor; the test only needs an interface type whose
// pointers the slot can hold.
class IPanel {
 public:
  virtual ~IPanel() = default;
};
// Joins the registering component and the interface in one object, so the component can be
// registered in the slot as an IPanel.
class Panel : public Cindervale::Utility::CrossSceneObject<IPanel>, public IPanel {};

// A registration that is no longer the slot's is refused at destruction, with its line.
void CrossSceneObjectDeregisterFailure() {
  HeadlessWorld world;
  auto slot = std::make_shared<Cindervale::Utility::CrossSceneReference<IPanel>>();
  slot->SetName("PanelSlot");
  auto& node = world.CreateNode("Panel");
  // The node is inactive while the component is added, so the slot reference can be set first.
  // Switching the node on afterwards is what registers the panel, as the first assert shows.
  node.SetActive(false);
  auto& panel = node.AddComponent<Panel>();
  panel._crossSceneReference = slot;
  node.SetActive(true);
  // The cast yields the address of the IPanel base, which can differ from the address of the Panel
  // itself.
  ASSERT_EQ(slot->Instance(), static_cast<IPanel*>(&panel));
  slot->OnEnable();  // loaded again: the slot forgets the registration
  IPanel other;
  // A second panel takes the emptied slot, so the first one finds a registration that is not its
  // own when it is destroyed.
  slot->Register(&other, nullptr);

  // The checks follow without a Step, so they rely on the panel deregistering inside this call.
  engine::Object::Destroy(&node);

  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains(
      "CROSS SCENE OBJECT: Failed to de-register from cross-scene reference: <i>'PanelSlot'</i>"));
  // The refused deregistration must leave the newer registration in place.
  EXPECT_EQ(slot->Instance(), &other);
}

// No option may be changed on this build; the quality range follows the VR flag.
void DeviceCapabilitiesOfThisBuild() {
  using Level = Tarnwick::Persistence::DeviceCapabilities::QualityLevelSettings;
  HeadlessWorld world;
  for (const bool vr : {false, true}) {
    // Adds the flag's value to any failure message, since both passes share the same checks.
    SCOPED_TRACE(vr);
    // The flag is static and outlives this test. It is set only while the record is constructed
    // and goes back to false before the checks, so a failed check cannot leave VR on for later
    // rows.
    Roadmoor::VR::OXR::enabled = vr;
    const Tarnwick::Persistence::DeviceCapabilities caps;
    Roadmoor::VR::OXR::enabled = false;
    EXPECT_EQ(caps.minQualityLevel, vr ? Level::VERYLOW : Level::LOW);
    EXPECT_EQ(caps.maxQualityLevel, Level::MEDIUM);
    // Collecting the flags in an array lets one matcher test them all; a failure then names the
    // index, so index 2 is supportsResolutionChanges.
    EXPECT_THAT((std::array{caps.supportsVideoSettingsTab, caps.supportsQualityChanges,
                            caps.supportsResolutionChanges, caps.supportsRenderResolutionChanges,
                            caps.supportsDisplayChanges, caps.supportsScreenModeChanges,
                            caps.supportsAutoDetect, caps.supportsShowFramerate}),
                ::testing::Each(false));
    // Even with resolution changes unsupported, the list has one entry and is not empty.
    EXPECT_EQ(caps.SupportsResolutions().size(), 1u);
  }
}

void FloatEventListenersAtRunTime() {
  Tarnwick::Utility::FloatEvent event{"FloatEvent"};
  std::vector<float> heard;
  // The key &heard gives the delegate an identity, by which RemoveListener can find it again.
  const auto listener = engine::Delegate<void(float)>::Keyed(&heard, [&](float v) { heard.push_back(v); });
  event.AddListener(listener);
  event.Invoke(0.5f);
  event.RemoveListener(listener);
  event.Invoke(2.0f);
  // Only the value sent between adding and removing arrives: 0.5 is heard and 2.0 is not.
  EXPECT_THAT(heard, ElementsAre(0.5f));
}

void GameEventServiceHoldsTheScreenEvent() {
  HeadlessWorld world;
  auto& service = world.CreateWith<Tarnwick::Services::GameEventService>("Events");
  EXPECT_EQ(service.Name(), "GameEventService");
  int raised = 0;
  service.onResolutionOrDPIChanged += engine::Delegate<void()>([&] { ++raised; });
  service.onResolutionOrDPIChanged.Invoke();
  EXPECT_EQ(raised, 1);
}

void FreshSettingsRecord() {
  using Tarnwick::Persistence::SettingsData;
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  // Nothing is loaded or applied, so every value read below is a default of the record.
  const SettingsData data;
  EXPECT_TRUE(data.languageSettings.subtitlesOn);
  EXPECT_EQ(data.languageSettings.languageCode, "");
  EXPECT_EQ(data.qualitySettings.qualityLevel, Level::MEDIUM);
  EXPECT_TRUE(data.qualitySettings.autoDetectPending);
  EXPECT_EQ(static_cast<int>(data.resolutionSettings.renderResolutionIndex), 0);
  EXPECT_TRUE(data.resolutionSettings.isFullscreen);
  // Index 0 is PERCENT_100, which is why the scale factor is 1.
  EXPECT_EQ(data.resolutionSettings.GetRenderResolutionScaleFactor(), 1.0f);
  EXPECT_EQ(data.fontSettings.FontScaleAdjustment(), 1.0f);
  EXPECT_THAT((std::array{data.audioSettings.master, data.audioSettings.music, data.audioSettings.sound,
                          data.audioSettings.voice}),
              ::testing::Each(1.0f));
  EXPECT_EQ(data.gameplaySettings.inputSensitivity, 1.0f);
  EXPECT_FALSE(data.gameplaySettings.invertYAxis);
  // Index 5 is the 1.0 entry of the font scale map, in agreement with the adjustment of 1 checked
  // above.
  EXPECT_EQ(SettingsData::DeviceScreenSettings{}.fontScaleIdx, 5);
}

// Each font index gives its factor, and the event carries it.
void FontScaleMap() {
  using Tarnwick::Persistence::SettingsDataFont;
  // The factors rise by 0.08 up to 1.0 at index 5 and by 0.2 after it, so index 6 gives 1.2 and
  // index 10 gives 2.0.
  const std::array<float, 11> factors{0.6f, 0.68f, 0.76f, 0.84f, 0.92f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
  EXPECT_EQ(SettingsDataFont::FONT_SCALE_MAP, factors);
  HeadlessWorld world;  // the apply logs
  Tarnwick::Persistence::SettingsData data;
  std::vector<float> raised;
  data.OnApplyFontSettings += engine::Delegate<void(float)>([&](float scale) { raised.push_back(scale); });
  for (int index = 0; index < 11; ++index) {
    data.ApplyFontSizeSettings(index);
    EXPECT_EQ(data.fontSettings.FontScaleAdjustment(), factors[index]) << index;
  }
  // Comparing the whole list proves that each apply raised the event exactly once and in order,
  // with no extra calls.
  EXPECT_EQ(raised, std::vector<float>(factors.begin(), factors.end()));
}

void QualityAndRenderResolutionValues() {
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  using Render = Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex;
  // The position in the array is the expected number: LOW must be 1 and MAX 6. An enumerator
  // inserted in the middle would shift those after it and fail here.
  const std::array levels{Level::VERYLOW,  Level::LOW,   Level::MEDIUM, Level::HIGH,
                          Level::VERYHIGH, Level::ULTRA, Level::MAX};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(static_cast<int>(levels[i]), i);
  const std::array steps{Render::PERCENT_100, Render::PERCENT_87, Render::PERCENT_75,
                         Render::PERCENT_62,  Render::PERCENT_50, Render::MAX};
  // The render steps count downwards in percent as the index grows: 0 is 100 percent and 4 is 50
  // percent.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(steps[i]), i);
}

// The credits hub is an Updater like the others: a missing one logs the singleton's error.
void CreditsHubIsASingletonHub() {
  HeadlessWorld world;
  // IsInstantiated must answer without logging, which the empty log confirms; it is the Instance
  // call after it that logs the error.
  EXPECT_FALSE(Roadmoor::CreditsSceneUpdater::IsInstantiated());
  EXPECT_EQ(world.log().entries.size(), 0u);
  EXPECT_EQ(Roadmoor::CreditsSceneUpdater::Instance(), nullptr);
  ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("Singleton: instance not set. type Roadmoor.CreditsSceneUpdater"));
  // The hub is created after the failed lookup, so the earlier error must not keep it from
  // running.
  auto& hub = world.CreateWith<Roadmoor::CreditsSceneUpdater>("Credits");
  int calls = 0;
  hub.onUpdate += engine::Delegate<void()>([&] { ++calls; });
  world.Step();
  EXPECT_EQ(calls, 1);
}

// A hard pause freezes time; the general hub still calls its subscribers, with a frame time of 0.
void GeneralHubRunsThroughAPause() {
  HeadlessWorld world;
  auto& hub = world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
  auto& pause = world.CreateWith<Roadmoor::PauseManager>("PauseManager");
  // The time freeze is itself a pausable. It is registered here under HardPause so that entering
  // that mode reaches it and the frame time drops to 0.
  pause.RegisterPausable(&pause.pausableTime, Roadmoor::PauseManager::PauseMode::HardPause);
  std::vector<float> frameTimes;
  hub.onUpdate += engine::Delegate<void()>([&] { frameTimes.push_back(engine::Time::deltaTime()); });
  // The marker -1 cannot be mistaken for a frame time, so it shows where onAfterUpdate ran.
  hub.onAfterUpdate += engine::Delegate<void()>([&] { frameTimes.push_back(-1.0f); });
  world.Step();
  ASSERT_TRUE(pause.EnterPause(Roadmoor::PauseManager::PauseMode::HardPause));
  world.Step();
  // Leaves the pause before the remaining checks, so a failed assert below does not return with
  // time still frozen.
  pause.ExitPause();
  // Two steps with two calls each give four entries: a positive frame time, -1, 0, -1.
  ASSERT_EQ(frameTimes.size(), 4u);
  EXPECT_GT(frameTimes[0], 0.0f);
  EXPECT_EQ(frameTimes[2], 0.0f);
  EXPECT_EQ(frameTimes[3], -1.0f);
}

// One row of the table: the name becomes part of the test's name and the function is its body.
struct Line {
  const char* name;
  void (*check)();
};

// A check runs only if it is listed here. Names must be unique and use only letters, digits and
// underscores, because GoogleTest builds the test names from them.
const Line LINES[] = {
    {"AbstractNeedInitService_BaseRoutine", BaseServiceRoutine},
    {"CrossSceneObject_DeregisterFailureLine", CrossSceneObjectDeregisterFailure},
    {"DeviceCapabilities_NothingChangeableAndTheRangeByVr", DeviceCapabilitiesOfThisBuild},
    {"FloatEvent_ListenersAtRunTime", FloatEventListenersAtRunTime},
    {"GameEventService_ScreenEvent", GameEventServiceHoldsTheScreenEvent},
    {"SettingsData_Defaults", FreshSettingsRecord},
    {"SettingsDataFont_ScaleMapAndApply", FontScaleMap},
    {"Settings_EnumValues", QualityAndRenderResolutionValues},
    {"CreditsSceneUpdater_SingletonHub", CreditsHubIsASingletonHub},
    {"UpdateManager_RunsWhilePaused", GeneralHubRunsThroughAPause},
};

// The fixture holds no state; a check that needs a world builds its own, so worlds are not shared
// between rows.
class FrameworkContract : public ::testing::TestWithParam<Line> {};

// A failed ASSERT returns from the check function alone, which ends the row because nothing
// follows the call.
TEST_P(FrameworkContract, Holds) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Lines, FrameworkContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           // Replaces GoogleTest's default numbering, so a row appears as
                           // Lines/FrameworkContract.Holds/FloatEvent_ListenersAtRunTime.
                           return std::string(info.param.name);
                         });

}  // namespace
