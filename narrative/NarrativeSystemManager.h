#pragma once
// NarrativeSystemManager: the ride's narrative hub, one per ride scene, reached as the ride
// root's narrativeSystemManager (see RideRoot.h). It owns the narrative event queue, through
// which the game and the ride's graph talk by event names, the interruption arbitration,
// and the list of the ride's graph controllers, and it reads and writes the ride's
// variables in the global variable store named after the current ride.
//   Update (frame step 4)  drains the queue: every queued event, and those its handlers
//                          send, in order. The pause model never disables this component,
//                          so events are delivered while the game is paused; only the
//                          narrative update hub (NarrativeSystemUpdater) stops.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graph/GlobalGraphBlackboard.h"
#include "engine/graph/GraphController.h"
#include "framework/events/NarrativeEventSystem.h"
#include "narrative/DriverSpeechConfig.h"
#include "interaction/inventory/IntentoryItemRequestHandler.h"
#include "narrative/NarrativeInterruptionHandler.h"
#include "narrative/RideRoot.h"
#include "ride/RegisteredEnvironment.h"

namespace Roadmoor {

class CheckPointNarrativeNode;

class NarrativeSystemManager : public engine::Component {
 public:
  // Set in the editor: the configuration every driver-speech line uses.
  std::shared_ptr<DriverSpeechConfig> driverSpeechConfig;
  // In registration order; a controller added twice stands twice. Never shrinks.
  std::vector<engine::Ref<engine::graph::GraphController>> currentGraphController;
  // Its store is the one a checkpoint saves and the save game restores.
  engine::Ref<engine::graph::GraphController> lastAddedGraphController;
  NarrativeEventSystem eventSystem;
  NarrativeInterruptionHandler interruptionHandler;
  // The ride's one pending item request, made with the hub.
  IntentoryItemRequestHandler inventoryItemRequestHandler;
  // The ride's checkpoints by name, each registered from its graph's start to its end; the
  // first node of a name keeps it.
  std::map<std::string, CheckPointNarrativeNode*, std::less<>> currentCheckpoints;
  // The environment set last (the ride environment manager writes it at every switch).
  engine::Ref<RegisteredEnvironment> currentEnvironment;

  // Called by the ride root in its start order; the hub needs nothing more.
  void Init() {}

  void AddFlowController(engine::graph::GraphController* ctrl);

  // Forwards to the interruption handler; true in every case.
  bool RequestInterruption(int priority, NarrativeInterruptionHandler::AnswerCallback callback);
  void SignalSequenceFinished() { interruptionHandler.SignalSequenceFinished(); }
  // True when a pending sub-sequence took the point.
  bool OfferInterruptionPoint(NarrativeInterruptionHandler::ResumeCallback resume) {
    return interruptionHandler.OfferInterruptionPoint(std::move(resume));
  }

  // driverSpeechConfig for the lines of a graph that begins; without one, null after one
  // error per graph start (the lines then take the configuration's defaults).
  [[nodiscard]] const std::shared_ptr<DriverSpeechConfig>& DriverSpeechConfigOf(
      const engine::graph::Graph* graph);

  // The variable from the first global store named after the current ride that holds it;
  // the zero value (empty text, 0) when none does.
  template <class T>
    requires(std::is_same_v<T, std::string> || std::is_same_v<T, float>)
  [[nodiscard]] T GetBlackboardValue(std::string_view name) const {
    const std::string ride = RideRoot::CurrentRideSerializationName();
    for (const auto* store : engine::graph::GlobalGraphBlackboard::All())
      if (store->Name() == ride && store->variables.HasVariable(name)) return store->variables.GetValue<T>(name);
    return T{};
  }

  // Into the first global store named after the current ride, held or not; nothing when no
  // store has that name.
  template <class T>
    requires(std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, int>)
  void SetBlackBoardValue(std::string_view name, T value) {
    const std::string ride = RideRoot::CurrentRideSerializationName();
    for (auto* store : engine::graph::GlobalGraphBlackboard::All()) {
      if (store->Name() == ride) {
        store->variables.SetValue<T>(name, std::move(value));
        return;
      }
    }
  }

 protected:
  void Update() override { eventSystem.ProcessEvents(); }

 private:
  // The graph start whose missing configuration was reported last.
  const engine::graph::Graph* missingSpeechConfigGraph_ = nullptr;
  int missingSpeechConfigFrame_ = -1;
};

}  // namespace Roadmoor
