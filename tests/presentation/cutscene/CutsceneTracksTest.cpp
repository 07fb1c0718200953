/*
 * Plays short timelines through a director and checks which video runs and which subtitle shows at
 * given moments. Tracks and clips are built in code or loaded from content, the director advances
 * with the world's frames, and the tracks reach the video service and the subtitle line through
 * the locator and the ride root. A video counts only at full weight, while subtitles go by the
 * highest weight. Ended videos are counted through the controller's finish event, which catches a
 * stop that is missing or raised twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/AssetRegistrationAccess.h"
#include "presentation/PresentationTypes.h"
#include "presentation/cutscene/SubtitleClip.h"
#include "presentation/cutscene/SubtitleTrack.h"
#include "presentation/cutscene/VideoClip.h"
#include "presentation/cutscene/VideoTrack.h"
#include "presentation/video/VideoService.h"
#include "ui/UIManager.h"
#include "ui/hud/UIScreenTextController.h"

namespace Roadmoor {
namespace {

// The eases shorten the time at full weight: a clip from 0 to 1 with easeOut 0.5 has weight 1
// until 0.5 and falls from there.
struct Span {
  const char* name;  // the video or the subtitle key
  double start, duration, easeIn = 0.0, easeOut = 0.0;
};

// A ride root with its interface's subtitle line, the video service with its controller
// (content: "Long", ten seconds), and a director to play timelines built here.
class CutsceneTracksTest : public ::testing::Test {
 protected:
  // The types are registered first, since content can only create types it knows by name. The root
  // stays inactive until its references are filled in, so that the manager wakes with all of them
  // set; the interface gets its subtitle line before waking for the same reason.
  CutsceneTracksTest() {
    engine::RegisterEngineTypes();
    engine::RegisterVideoTypes();
    RegisterPresentationTypes();
    locator.Register(video);
    engine::Node& videoNode = w.CreateNode("Video");
    videoNode.AddComponent<engine::VideoPlayer>();
    videoNode.AddComponent<VideoPlayerSettings>();
    video.fullscreenVideoController = &videoNode.AddComponent<VideoController>();
    video.fullscreenVideoController->onFinished += engine::Delegate<void()>([this] { ++stops; });
    engine::Node& root = w.CreateNode("GameManager");
    root.SetActive(false);
    auto& live = root.AddComponent<AssetRegistrationAccess>();
    auto& integrity = root.AddComponent<AssetRegistrationAccess>();
    auto& manager = root.AddComponent<GameManager>();
    manager.assetRegistrationAccess = &live;
    manager.assetRegistrationAccessIntegrityCheck = &integrity;
    manager.uiManager = &engine::testing::AddBeforeWaking<UIManager>(
        w.CreateNode("UI"), [this](UIManager& ui) { ui.screenTextController = &subtitles; });
    root.SetActive(true);
    // Playback starts only from a test's own call to Play.
    director.playOnAwake = false;
  }

  // The two clip types keep the name in different fields. The choice is made at compile time
  // because the branch not taken would not compile for the other clip type.
  template <class Track, class Clip>
  std::shared_ptr<Track> AddTrack(const std::vector<Span>& spans) {
    auto track = std::make_shared<Track>();
    for (const Span& s : spans) {
      auto clip = std::make_shared<Clip>();
      if constexpr (std::is_same_v<Clip, VideoClip>) {
        clip->behaviourTemplate.videoPath = s.name;
      } else {
        clip->behaviourTemplate.SubtitleKey = s.name;
      }
      track->clips.push_back({s.start, s.duration, s.easeIn, s.easeOut, {}, clip});
    }
    timeline->tracks.push_back(track);
    return track;
  }
  // The video playing, "" when none.
  std::string Playing() const {
    const auto& path = video.fullscreenVideoController->videoPlayer->moviePath;
    return path ? *path : "";
  }
  // Steps whole frames, so the time reached may lie up to one frame past the one asked for. The
  // check of the play state ends the loop when the timeline runs out; without it, asking for a
  // time the director never reaches would loop forever. It only goes forward, so times must be
  // asked for in rising order.
  void StepTo(double seconds) {
    while (director.time() < seconds && director.state() == engine::PlayState::Playing) w.Step();
  }

  engine::testing::HeadlessWorld w;
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/video/content"};
  engine::Node& services = w.CreateNode("Services");
  Tarnwick::Services::ServiceLocator& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  VideoService& video = services.AddComponent<VideoService>();
  UI::UIScreenTextController& subtitles = w.CreateWith<UI::UIScreenTextController>("Subtitles");
  engine::PlayableDirector& director = w.CreateWith<engine::PlayableDirector>("Director");
  engine::TimelineAssetPtr timeline = std::make_shared<engine::TimelineAsset>("Cutscene", 4.0);
  int stops = 0;
};

// In the blend row both clips are below full weight between 0.5 and 1, so at 0.75 nothing plays.
// In the last row "Missing" is in charge, gives way to "Long" at 0.5 and takes over again at 1.5.
// That makes three spells and three finishes, although there are only two clips.
TEST_F(CutsceneTracksTest, TheVideoOfTheLastFullWeightClipPlays) {
  struct Case {
    const char* name;
    std::vector<Span> clips;
    std::vector<std::pair<double, std::string>> playingAt;
    int stopsBy3s;
  };
  const Case cases[] = {
      {"adjacent clips hand over",
       {{"Long", 0.0, 1.0}, {"Long", 1.0, 1.0}},
       {{0.5, "Videos/Long_low"}, {1.05, "Videos/Long_low"}, {2.5, ""}},
       2},
      {"a gap stops the video",
       {{"Long", 0.0, 1.0}, {"Long", 1.5, 1.0}},
       {{0.5, "Videos/Long_low"}, {1.25, ""}, {1.75, "Videos/Long_low"}},
       2},
      {"a blend below full weight counts for neither",
       {{"Long", 0.0, 1.0, 0.0, 0.5}, {"Long", 0.5, 1.0, 0.5, 0.0}},
       {{0.25, "Videos/Long_low"}, {0.75, ""}, {1.25, "Videos/Long_low"}},
       2},
      {"the later of two full-weight clips wins",
       {{"Missing", 0.0, 2.0}, {"Long", 0.5, 1.0}},
       {{0.25, ""}, {0.75, "Videos/Long_low"}, {1.75, ""}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh timeline for each row, because AddTrack appends and the previous row's track would
    // play along.
    timeline = std::make_shared<engine::TimelineAsset>("Cutscene", 3.0);
    AddTrack<VideoTrack, VideoClip>(c.clips);
    stops = 0;
    director.Play(timeline);
    for (const auto& [at, path] : c.playingAt) {
      StepTo(at);
      EXPECT_EQ(Playing(), path) << at;
    }
    StepTo(3.0);
    EXPECT_EQ(stops, c.stopsBy3s);
    director.Stop();
    EXPECT_TRUE(video.fullscreenVideoController->IsIdle());
  }
}

// The second clip would begin at 2.0, but the director is stopped at 0.5. One finish is expected
// at once, and the steps after it must not add another.
TEST_F(CutsceneTracksTest, TheGraphsStopAbortsThePlayingClipOnce) {
  AddTrack<VideoTrack, VideoClip>({{"Long", 0.0, 1.0}, {"Long", 2.0, 1.0}});
  director.Play(timeline);
  StepTo(0.5);
  ASSERT_EQ(Playing(), "Videos/Long_low");
  director.Stop();
  EXPECT_TRUE(video.fullscreenVideoController->IsIdle());
  EXPECT_EQ(stops, 1);
  w.Step(5);
  EXPECT_EQ(stops, 1);
}

TEST_F(CutsceneTracksTest, TheHighestWeightLineShowsAndAGapClearsIt) {
  // "B" overlaps "A" at equal weight first, then follows "C" directly, then a gap.
  AddTrack<SubtitleTrack, SubtitleClip>({{"Ride/A", 0.0, 1.0}, {"Ride/B", 0.5, 1.0}, {"Ride/C", 1.5, 0.5}});
  director.Play(timeline);
  StepTo(0.25);
  EXPECT_EQ(subtitles.Key(), "Ride/A");
  StepTo(0.75);
  EXPECT_EQ(subtitles.Key(), "Ride/A");  // equal weights: the earlier line stays
  StepTo(1.25);
  EXPECT_EQ(subtitles.Key(), "Ride/B");
  // Only shown lines are counted, not clearings: the count rises by one for "C" and stays there
  // when the gap empties the line.
  const int shown = subtitles.Count();
  StepTo(1.52);
  EXPECT_EQ(subtitles.Key(), "Ride/C");  // cleared and shown in the same frame
  EXPECT_EQ(subtitles.Count(), shown + 1);
  StepTo(2.25);
  EXPECT_EQ(subtitles.Key(), "");
  EXPECT_EQ(subtitles.Count(), shown + 1);
}

// Read from content: each track and clip as its registered type; a clip of an unknown type
// is one error and plays nothing.
TEST_F(CutsceneTracksTest, ATimelineFromContentPlaysItsTracks) {
  // The cast yields null for an asset of another type, and the assertion then ends the test before
  // the tracks are read.
  timeline = std::dynamic_pointer_cast<engine::TimelineAsset>(
      content.LoadAsset("Timelines/Cutscene.json", engine::AssetKind::Config));
  ASSERT_TRUE(timeline);
  ASSERT_EQ(timeline->tracks.size(), 2u);
  ASSERT_TRUE(std::dynamic_pointer_cast<VideoTrack>(timeline->tracks[0]));
  const auto& lines = timeline->tracks[1]->clips;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].easeInDuration, 0.25);
  // The clip with the unknown type keeps its place in the list but has no asset, so playback has
  // to cope with a null here.
  EXPECT_FALSE(lines[1].asset);
  EXPECT_TRUE(w.log().Contains("\"Engine.Nothing\" is not a registered type"));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  director.Play(timeline);
  StepTo(0.25);
  EXPECT_EQ(Playing(), "Videos/Long_low");
  EXPECT_EQ(subtitles.Key(), "");
  StepTo(0.6);
  EXPECT_EQ(subtitles.Key(), "Ride/Line");
  StepTo(1.75);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(subtitles.Key(), "");
}

// A video clip is named after its path alone. A subtitle clip gets its key, a line break and the
// translation; this key has none, so the placeholder takes that place.
TEST_F(CutsceneTracksTest, ClipNamesShowTheVideoOrTheKeyAndItsTranslation) {
  auto videos = AddTrack<VideoTrack, VideoClip>({{"Intro", 0.0, 1.0}});
  auto lines = AddTrack<SubtitleTrack, SubtitleClip>({{"Ride/Nowhere", 0.0, 1.0}});
  videos->RefreshClipNames();
  lines->RefreshClipNames();
  EXPECT_EQ(videos->clips[0].displayName, "Intro");
  EXPECT_EQ(lines->clips[0].displayName, "Ride/Nowhere\n<NO LOCA FOUND>");
}

}  // namespace
}  // namespace Roadmoor
