#pragma once
// MeasureLoadingTimes: the one load-time measurement, kept across scene loads. A second one
// destroys itself when it wakes; the first becomes Instance and moves to the persistent
// scene. At start it makes its step timer. Its measuring operations and its per-frame step
// (in the general update hub while enabled) do nothing.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/diagnostics/Performance.h"

namespace Roadmoor {

class MeasureLoadingTimes : public engine::Component {
 public:
  static inline engine::Ref<MeasureLoadingTimes> Instance;

  std::optional<Tarnwick::Performance> performance;

  void AddStep(const std::string& description) { (void)description; }
  void End(const std::string& description) { (void)description; }

 protected:
  void Awake() override;
  void Start() override { performance.emplace(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() {}
};

}  // namespace Roadmoor
