/*
 * Runs a cutscene node in a small game world and checks it from entry to exit: interactions are
 * off while it plays, "Out" fires once when the video or sequence ends, and the progress value
 * rises and then drops back. The fixture sets up the services and the players; Node() then adds a
 * node, fills its ports, hooks a probe to "Out" and begins the graph. The tests enter the node,
 * step the world frame by frame and read the shared trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredDirector.h"
#include "narrative_nodes/CutsceneNarrativeNode.h"
#include "presentation/video/VideoService.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::NodeStatus;

// The ride with its video service (content: "Short", half a second) and the subtitle
// director; the node's "Out" records whether interactions were on when it fired.
class CutsceneNodeTest : public NodeTest {
 public:
  CutsceneNodeTest() {
    engine::RegisterEngineTypes();
    engine::RegisterVideoTypes();
    locator.Register(video);
    engine::Node& videoNode = world.CreateNode("Video");
    videoNode.AddComponent<engine::VideoPlayer>();
    videoNode.AddComponent<VideoPlayerSettings>();
    video.fullscreenVideoController = &videoNode.AddComponent<VideoController>();
    engine::Node& directorNode = world.CreateNode("SubtitleDirector");
    auto& timeline = directorNode.AddComponent<engine::PlayableDirector>();
    timeline.playOnAwake = false;
    timeline.extrapolationMode = engine::DirectorWrapMode::None;
    AddBeforeWaking<RegisteredDirector>(directorNode, [](RegisteredDirector&) {});
  }
  CutsceneNarrativeNode& Node(const std::string& file, bool withSequence) {
    auto& node = Add<CutsceneNarrativeNode>();
    node.GetValueIn<std::string>("Streaming File")->SetValue(file);
    if (withSequence)
      node.GetValueIn<engine::TimelineAssetPtr>("Sequence asset")
          ->SetValue(std::make_shared<engine::TimelineAsset>("Sequence", 0.5));
    // The probe writes the signal first and runs this callback after it, so one "Out" leaves two
    // entries, such as "Out@1" and "interactive".
    Probe(node, "Out", [this] { trace.push_back(Interactive() ? "interactive" : "muted"); });
    node.OnGraphBegin();
    return node;
  }
  bool Interactive() { return GameManager::Instance()->globalIsInteractablesEnabled(); }
  VideoController& controller() { return *video.fullscreenVideoController; }

  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/content"};
  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  // Reference members are initialised in the order they are declared and before the constructor
  // body runs, so services has to stay ahead of locator and video, which are components on it.
  engine::Node& services = world.CreateNode("Services");
  Tarnwick::Services::ServiceLocator& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  VideoService& video = services.AddComponent<VideoService>();
};

TEST_F(CutsceneNodeTest, ItEndsWithItsVideoOrSequenceMutedUntilThen) {
  struct Case {
    const char* name;
    const char* file;
    bool sequence;
    bool stop;  // "Stop" a few frames in
  };
  // All four cases run on the one world, so each also shows that the case before it left
  // interactions and the renderer flag ready for another run.
  for (const Case& c :
       {Case{"a file to its end", "Short", false, false}, Case{"a file stopped", "Short", false, true},
        Case{"a sequence", "", true, false}, Case{"a sequence with a file", "Short", true, false}}) {
    SCOPED_TRACE(c.name);
    trace.clear();
    auto& node = Node(c.file, c.sequence);
    Enter(node);
    EXPECT_FALSE(Interactive());
    EXPECT_TRUE(controller().keepRendererAlive);
    world.Step(4);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(node.Status(), NodeStatus::Running);
    if (c.stop) node.GetFlowIn("Stop")->Call(engine::graph::FlowSignal{});
    // Stops stepping at the first trace entry; 72 frames is only the upper bound for a half-second
    // clip or sequence.
    for (int i = 0; i < 72 && trace.empty(); ++i) world.Step();
    EXPECT_EQ(trace, (Trace{"Out@1", "interactive"}));
    EXPECT_EQ(node.Status(), NodeStatus::Resting);
    EXPECT_FALSE(controller().keepRendererAlive);
    // Steps on well past the end, so a second "Out" from the video or from the sequence would show
    // as more than two entries.
    world.Step(80);
    EXPECT_EQ(trace.size(), 2u);
  }
}

TEST_F(CutsceneNodeTest, WithNothingToPlayItLogsAndFiresOutWithinIn) {
  auto& node = Node("", false);
  Enter(node);
  EXPECT_EQ(trace, (Trace{"Out@1", "interactive"}));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(node.Status(), NodeStatus::Resting);
}

TEST_F(CutsceneNodeTest, WhileTheRideIsAbortingItUnmutesButFiresNoOut) {
  auto& node = Node("Short", false);
  Enter(node);
  // Set after the entry, so the cutscene starts as usual and meets the abort only when it ends.
  GameManager::Instance()->isAbortingRide = true;
  for (int i = 0; i < 72; ++i) world.Step();
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Interactive());
  EXPECT_EQ(node.Status(), NodeStatus::Resting);
}

TEST_F(CutsceneNodeTest, ProgressFollowsTheVideo) {
  auto& node = Node("Short", false);
  auto* progress = static_cast<engine::graph::ValueOutPort<float>*>(node.GetValueOut("Progress"));
  EXPECT_EQ(progress->Value(), 0.0f);
  Enter(node);
  float last = 0.0f;
  // Progress reads 0 again once the cutscene is over, so these 30 frames have to fall short of the
  // end; a reset inside the loop would fail against the larger last value.
  for (int i = 0; i < 30 && trace.empty(); ++i) {
    world.Step();
    EXPECT_GE(progress->Value(), last);
    last = progress->Value();
  }
  EXPECT_GT(last, 0.5f);
  for (int i = 0; i < 30 && trace.empty(); ++i) world.Step();
  EXPECT_EQ(progress->Value(), 0.0f);
}

}  // namespace
}  // namespace Roadmoor::testing
