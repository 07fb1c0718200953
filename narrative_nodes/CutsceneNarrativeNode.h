#pragma once
// CutsceneNarrativeNode ("Cutscene"): plays a cutscene while it runs, with interactions
// muted from the graph and the video renderer kept alive. A "Sequence asset" plays on the
// director "SubtitleDirector" and its end exits the node; a "Streaming File" (the old way)
// plays as a full-screen video, whose first frame starts the voice and the sequence and
// whose stop, at its end or by "Stop", exits the node. An "Audio event" starts the line's
// voice on the cutscene emitter. On exit interactions are unmuted and "Out" fires, unless
// the ride is being aborted. A node with neither a file nor a sequence logs and exits
// within "In".
// Ports: "In", "Streaming File", "Audio event", "Sequence asset", "Show Video After Out",
//   "Restrict Performance Cleanup", "Progress", "Stop", "Out".
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/timeline/TimelineAsset.h"
#include "interaction/RegisteredDirector.h"
#include "narrative/nodes/UpdateNarrativeNode.h"
#include "presentation/video/VideoController.h"

namespace Roadmoor {

class CutsceneNarrativeNode : public UpdateNarrativeNode {
 public:
  static constexpr const char* DIRECTOR_NAME = "SubtitleDirector";

  ~CutsceneNarrativeNode() override;

  void Stop(engine::graph::FlowSignal signal);
  void StartPlaying(bool withDirectorCallback);
  void Exit();

  void OnGraphBegin() override;

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override {}

 private:
  [[nodiscard]] float Progress() const;

  engine::graph::ValueInPort<std::string>* streamingFile_ = nullptr;
  engine::graph::ValueInPort<std::string>* audioEvent_ = nullptr;
  engine::graph::ValueInPort<engine::TimelineAssetPtr>* sequenceAsset_ = nullptr;
  engine::graph::ValueInPort<bool>* showVideoAfterOut_ = nullptr;
  engine::graph::ValueInPort<bool>* restrictCleanup_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;

  engine::Ref<VideoController> videoController_;
  engine::Ref<RegisteredDirector> director_;
  bool running_ = false;
  // The video controller's start callback may come after the node is gone.
  std::shared_ptr<CutsceneNarrativeNode*> alive_ = std::make_shared<CutsceneNarrativeNode*>(this);
};

}  // namespace Roadmoor
