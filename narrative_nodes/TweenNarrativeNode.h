#pragma once
// TweenNarrativeNode ("Tween"): moves the tweenable registered as "SceneNode" over
// "Duration" seconds: towards the current world position and rotation of the tweenables
// "Key: Target Pos" and "Key: Target Rot", its local scale towards start x "Scale factor",
// and its material's alpha towards "Target Alpha", each channel along its curve (values
// clamped to [0, 1]) and only when its setting is on. "Start" fires on entry; every frame
// fires "Update" first, and the first frame whose timer has reached the duration (or any
// frame without a tweened object) fires "Finish" and leaves. A "Duration" of 0 or less
// takes each channel to curve(1) in the first frame; an object without renderer skips the
// alpha channel. The curves are read once per run, so a running tween allocates nothing.
// Ports: "In", "SceneNode", "Duration", ["Key: Target Pos", "Position Curve"],
//   ["Scale factor", "Scale Curve"], ["Key: Target Rot", "Rotation Curve"],
//   ["Target Alpha", "Alpha Curve"], "Start", "Update", "Finish".
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class TweenNarrativeNode : public UpdateNarrativeNode {
 public:
  // Set in the editor.
  bool tweenPosition = false;
  bool tweenScale = false;
  bool tweenRotation = false;
  bool tweenAlpha = false;

  static constexpr float MIN_DURATION = 0.001f;

  // The progress of each channel in the last frame, its curve's value clamped to [0, 1].
  struct Progress {
    float position = 0.0f;
    float rotation = 0.0f;
    float scale = 0.0f;
    float alpha = 0.0f;
  };
  [[nodiscard]] const Progress& progress() const { return progress_; }

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override;
  void Leave() override;

 private:
  engine::graph::ValueInPort<std::string>* sceneNode_ = nullptr;
  engine::graph::ValueInPort<float>* duration_ = nullptr;
  engine::graph::ValueInPort<std::string>* targetPosKey_ = nullptr;
  engine::graph::ValueInPort<engine::AnimationCurve>* positionCurveIn_ = nullptr;
  engine::graph::ValueInPort<float>* scaleFactor_ = nullptr;
  engine::graph::ValueInPort<engine::AnimationCurve>* scaleCurveIn_ = nullptr;
  engine::graph::ValueInPort<std::string>* targetRotKey_ = nullptr;
  engine::graph::ValueInPort<engine::AnimationCurve>* rotationCurveIn_ = nullptr;
  engine::graph::ValueInPort<float>* targetAlpha_ = nullptr;
  engine::graph::ValueInPort<engine::AnimationCurve>* alphaCurveIn_ = nullptr;
  engine::graph::FlowOutPort* start_ = nullptr;
  engine::graph::FlowOutPort* update_ = nullptr;
  engine::graph::FlowOutPort* finish_ = nullptr;

  engine::Ref<engine::Node> tweened_;
  engine::Ref<engine::Node> positionTarget_;
  engine::Ref<engine::Node> rotationTarget_;
  engine::Material* material_ = nullptr;     // the tweened renderer's own copy
  engine::Ref<engine::Component> renderer_;  // keeps material_ checked against its owner
  engine::Vector3 startPosition_{0.0f};
  engine::Quaternion startRotation_ = engine::QuaternionIdentity();
  engine::Vector3 startScale_{1.0f};
  engine::Color startColor_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color targetColor_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::AnimationCurve positionCurve_;
  engine::AnimationCurve scaleCurve_;
  engine::AnimationCurve rotationCurve_;
  engine::AnimationCurve alphaCurve_;
  float duration = 0.0f;
  float scaleFactor = 1.0f;
  float timer = 0.0f;
  float timer01 = 0.0f;
  float tweenDuration = MIN_DURATION;
  Progress progress_;
};

}  // namespace Roadmoor
