// A steady VR frame of the subtitle and gaze-guidance pieces, with the head moving a little
// every frame: the subtitles following their target below the line of sight (canvas, group
// and text present), the speaker indicator's physics step after a speaker point that moves in
// and out of its panel (fast enough to land on an edge each step, so the push-out, the clamp
// and the roll all run), the active gaze follower and its arrow after a target off the middle
// of the view, and 10 speech bubbles following targets that swing well past their limit.
// Timed: moving the head and the targets, then those steps, called by hand as the frame calls
// them. Against a floor of a plain loop doing the same moves, interpolations, curve
// evaluations and viewport projection on plain glm values, in the same binary. Reported per
// frame and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "vr/OXR.h"
#include "vr/OXRSubtitles.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_LookAtEventIndicator.h"
#include "vr/VR_LookDirectionFollower.h"
#include "vr/VR_SpeechBubble.h"
#include "vr/VR_SpeechBubblesIndicator.h"
#include "vr/VR_SubtitlesReferenceHolder.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;
using namespace Roadmoor;

constexpr int BUBBLES = 10;
constexpr float SUBTITLES_BELOW = -0.5f, SUBTITLES_AHEAD = 2.0f;
constexpr float PANEL_HALF_WIDTH = 110.0f, PANEL_HALF_HEIGHT = 60.0f;  // a 200 × 100 panel, a 20 × 20 image
constexpr float SPEAKER_SPEED = 10000.0f;

// The per-frame steps, called by hand.
class BenchSubtitles : public OXRSubtitles {
 public:
  void Frame() { Update(); }
};
class BenchSpeakerIndicator : public VR_SpeechBubblesIndicator {
 public:
  void PhysicsStep() { FixedUpdate(); }
};
class BenchFollower : public VR_LookDirectionFollower {
 public:
  void Frame() { Update(); }
};
class BenchArrow : public VR_LookAtEventIndicator {
 public:
  void Frame() { Update(); }
};
class BenchBubble : public VR_SpeechBubble {
 public:
  void Frame() { Update(); }
};

// Where everything that moves is at a frame: the head sways and turns a little, the speaker
// point circles through and beyond the panel, the gaze target drifts to the right of the view
// and each bubble's target swings by a metre.
struct SubtitlesMotion {
  static Vector3 Head(int frame) {
    const float t = static_cast<float>(frame) * 0.05f;
    return {std::sin(t) * 0.05f, 1.2f + std::cos(t) * 0.02f, 0.0f};
  }
  static Vector3 HeadEuler(int frame) {
    const float t = static_cast<float>(frame) * 0.05f;
    return {std::sin(t) * 3.0f, std::cos(t) * 5.0f, 0.0f};
  }
  static Vector3 Speaker(int frame) {
    const float t = static_cast<float>(frame) * 0.3f;
    return {std::cos(t) * 130.0f, std::sin(t) * 70.0f, 0.0f};
  }
  static Vector3 GazeTarget(int frame) {
    return {4.0f + std::sin(static_cast<float>(frame) * 0.1f), 1.5f, 5.0f};
  }
  static Vector3 BubbleTarget(int bubble, int frame) {
    const float t = static_cast<float>(frame) * 0.2f + static_cast<float>(bubble);
    return {static_cast<float>(bubble) - 5.0f + std::sin(t), 1.0f + std::cos(t) * 0.5f, 3.0f};
  }
};

engine::AnimationCurve FollowCurve() {
  return engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 2.0f}, {1.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 6.0f, 0.0f, 0.0f}});
}

struct SubtitlesScene {
  SubtitlesScene() {
    engine::Log::SetStderrEnabled(false);
    VR::OXR::enabled = true;
    auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
    VR::OXR_Rig::staticRig = &rig;
    headNode = &world.CreateNode("Head");
    auto& camera = headNode->AddComponent<engine::Camera>();
    rig.staticCamera = &camera;
    rig.staticUICamera = &world.CreateNode("UICamera").AddComponent<engine::Camera>();
    auto& holder = rig.node().AddComponent<VR_SubtitlesReferenceHolder>();
    holder.mainCamera = &camera;
    holder.subtitlesTarget = &world.CreateNode("SubtitlesTarget", headNode);
    holder.subtitlesTarget->SetLocalPosition({0.0f, SUBTITLES_BELOW, SUBTITLES_AHEAD});

    Node& subtitlesNode = world.CreateNode("Subtitles");
    Node& canvasNode = world.CreateNode("Canvas", &subtitlesNode);
    canvasNode.AddComponent<engine::Canvas>();
    canvasNode.AddComponent<engine::CanvasGroup>().alpha = 1.0f;
    auto& text = world.CreateNode("Line", &canvasNode).AddComponent<engine::text::TextMesh>();
    subtitles = &engine::testing::AddBeforeWaking<BenchSubtitles>(subtitlesNode, [&](BenchSubtitles& s) {
      s.text = &text;
      s.offsetTransform = &subtitlesNode;
      s.shouldFollowSmoothly = true;
      s.speedVariationCurve = FollowCurve();
    });

    Node& panel = world.CreateNode("Panel");
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 100.0f});
    Node& image = world.CreateNode("SpeakerIndicator", &panel);
    image.AddComponent<engine::RectTransform>().SetSizeDelta({20.0f, 20.0f});
    image.AddComponent<engine::Image>();
    speakerPoint = &world.CreateNode("SpeakerPoint");
    speakerIndicator = &engine::testing::AddBeforeWaking<BenchSpeakerIndicator>(image, [&](BenchSpeakerIndicator& i) {
      i.speakersIndicatorTarget = speakerPoint;
      i.indicatorsMoveSpeed = SPEAKER_SPEED;
    });

    Node& followerNode = world.CreateNode("Follower");
    follower = &followerNode.AddComponent<BenchFollower>();
    follower->offsetTransf = &followerNode;
    arrow = &world.CreateNode("Arrow", &followerNode).AddComponent<BenchArrow>();
    arrow->imageComponent = &arrow->node().AddComponent<engine::Image>();
    gazeTarget = &world.CreateNode("GazeTarget");

    Node& car = world.CreateNode("Car");
    car.SetPosition({0.0f, 0.0f, 1.0f});
    for (int b = 0; b < BUBBLES; ++b) {
      bubbleTargets[b] = &world.CreateNode("BubbleTarget");
      bubbles[b] = &engine::testing::AddBeforeWaking<BenchBubble>(world.CreateNode("Bubble", &car), [&](BenchBubble& bubble) {
        bubble.targetTransform = bubbleTargets[b];
        bubble.cameraTransform = headNode;
        bubble.animCurve = FollowCurve();
        bubble.minPositionX = bubble.minPositionY = bubble.minPositionZ = -10.0f;
        bubble.maxPositionX = bubble.maxPositionY = bubble.maxPositionZ = 10.0f;
      });
    }
    world.Step(2);
    follower->ActivateIndicator(gazeTarget);
  }
  ~SubtitlesScene() {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  void Move() {
    headNode->SetPosition(SubtitlesMotion::Head(frame));
    headNode->SetRotation(engine::QuaternionEuler(SubtitlesMotion::HeadEuler(frame)));
    speakerPoint->SetPosition(SubtitlesMotion::Speaker(frame));
    gazeTarget->SetPosition(SubtitlesMotion::GazeTarget(frame));
    for (int b = 0; b < BUBBLES; ++b) bubbleTargets[b]->SetPosition(SubtitlesMotion::BubbleTarget(b, frame));
    ++frame;
  }

  void Frame() {
    Move();
    speakerIndicator->PhysicsStep();
    subtitles->Frame();
    follower->Frame();
    arrow->Frame();
    for (BenchBubble* bubble : bubbles) bubble->Frame();
  }

  engine::testing::HeadlessWorld world;
  Node* headNode = nullptr;
  Node* speakerPoint = nullptr;
  Node* gazeTarget = nullptr;
  BenchSubtitles* subtitles = nullptr;
  BenchSpeakerIndicator* speakerIndicator = nullptr;
  BenchFollower* follower = nullptr;
  BenchArrow* arrow = nullptr;
  std::array<Node*, BUBBLES> bubbleTargets{};
  std::array<BenchBubble*, BUBBLES> bubbles{};
  int frame = 0;
};

void BM_SubtitlesFrame(benchmark::State& state) {
  SubtitlesScene scene;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { scene.Frame(); });
  state.counters["arrowShown"] = scene.arrow->imageComponent->enabled();
  state.counters["speakerRoll"] = engine::EulerAngles(scene.speakerIndicator->node().localRotation()).z;
  state.counters["bubblesPastLimit"] = static_cast<double>(std::ranges::count_if(scene.bubbles, [](const BenchBubble* b) {
    return glm::distance(b->node().position(), b->targetTransform->position()) > b->diffDistanceLimit;
  }));
}
BENCHMARK(BM_SubtitlesFrame);

// The same frame on plain values: poses as glm vectors and quaternions, the panel at the
// origin so its local space is the world's.
struct SubtitlesFloor {
  struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void Frame(float dt, float fixedDt, float halfViewTangent, float aspect) {
    const Vector3 head = SubtitlesMotion::Head(frame);
    const Quaternion headRotation = engine::QuaternionEuler(SubtitlesMotion::HeadEuler(frame));
    const Vector3 speaker = SubtitlesMotion::Speaker(frame);
    const Vector3 gazeTarget = SubtitlesMotion::GazeTarget(frame);
    const Vector3 subtitlesTarget = head + headRotation * Vector3{0.0f, SUBTITLES_BELOW, SUBTITLES_AHEAD};

    // The speaker indicator: slide, push out, clamp, ease, roll.
    speakerAt = engine::MoveTowards(speakerAt, speaker, SPEAKER_SPEED * fixedDt);
    float x = speakerAt.x, y = speakerAt.y;
    if (std::fabs(x) < PANEL_HALF_WIDTH - 4.0f && std::fabs(y) < PANEL_HALF_HEIGHT - 4.0f) {
      const float factor = std::min(std::fabs(PANEL_HALF_WIDTH / x), std::fabs(PANEL_HALF_HEIGHT / y));
      x *= factor;
      y *= factor;
    }
    x = std::clamp(x, -PANEL_HALF_WIDTH, PANEL_HALF_WIDTH);
    y = std::clamp(y, -PANEL_HALF_HEIGHT, PANEL_HALF_HEIGHT);
    speakerAt = glm::mix(speakerAt, Vector3{x, y, 0.0f}, engine::Clamp01(SPEAKER_SPEED * fixedDt));
    float roll = engine::EulerAngles(speakerRoll).z;
    const float t = 7.0f * fixedDt;
    if (speakerAt.y > PANEL_HALF_HEIGHT - 0.01f) roll = glm::mix(roll, 0.0f, t);
    else if (speakerAt.y < -PANEL_HALF_HEIGHT + 0.01f) roll = glm::mix(roll, 180.0f, t);
    if (speakerAt.x > PANEL_HALF_WIDTH - 0.01f) roll = glm::mix(roll, 270.0f, t);
    else if (speakerAt.x < -PANEL_HALF_WIDTH + 0.01f) roll = glm::mix(roll, 90.0f, t);
    speakerRoll = engine::QuaternionEuler(Vector3{0.0f, 0.0f, roll});

    // The subtitles: turn with the head, follow at the curve's speed.
    const Quaternion facing = engine::QuaternionEuler(engine::EulerAngles(headRotation));
    subtitles.rotation = glm::slerp(subtitles.rotation, facing, engine::Clamp01(7.0f * dt));
    const float speed = curve.Evaluate(glm::distance(subtitlesTarget, head));
    subtitles.position = glm::mix(subtitles.position, subtitlesTarget, engine::Clamp01(speed * dt));

    // The follower and its arrow: follow the head, project the target, keep the arrow on its circle.
    const float step = engine::Clamp01(7.0f * dt);
    follower.rotation = glm::slerp(follower.rotation, headRotation, step);
    follower.position = glm::mix(follower.position, subtitlesTarget, step);
    const Vector3 view = glm::inverse(headRotation) * (gazeTarget - head);
    const float halfHeight = view.z * halfViewTangent;
    const float vx = (view.x / (halfHeight * aspect) + 1.0f) * 0.5f, vy = (view.y / halfHeight + 1.0f) * 0.5f;
    lookedAt = vx > 0.4f && vx < 0.6f && vy > 0.4f && vy < 0.6f;
    if (!lookedAt) {
      arrow.position = engine::MoveTowards(arrow.position, gazeTarget, 7.0f * dt);
      const glm::vec2 local{arrow.position.x, arrow.position.y};
      const glm::vec2 outwards = local / glm::length(local);
      arrow.position = Vector3{outwards * 60.0f, 0.0f};
      arrow.rotation = engine::QuaternionEuler(Vector3{0.0f, 0.0f, glm::degrees(std::atan2(-outwards.x, outwards.y))});
    }

    // The bubbles: follow past the limit at the curve's speed, within bounds, turn with the head.
    for (int b = 0; b < BUBBLES; ++b) {
      const Vector3 target = SubtitlesMotion::BubbleTarget(b, frame);
      Pose& bubble = bubbles[b];
      const float distance = glm::distance(bubble.position, target);
      if (distance > 0.2f) {
        bubble.position = glm::mix(bubble.position, target, engine::Clamp01(curve.Evaluate(distance) * dt));
        bubble.position = glm::clamp(bubble.position, Vector3{-10.0f}, Vector3{10.0f});
      }
      bubble.rotation = glm::slerp(bubble.rotation, headRotation, engine::Clamp01(7.0f * dt));
    }
    ++frame;
  }

  engine::AnimationCurve curve = FollowCurve();
  Vector3 speakerAt{0.0f};
  Quaternion speakerRoll{1.0f, 0.0f, 0.0f, 0.0f};
  Pose subtitles, follower, arrow;
  std::array<Pose, BUBBLES> bubbles{};
  bool lookedAt = false;
  int frame = 0;
};

void BM_FloorPlainInterpolations(benchmark::State& state) {
  SubtitlesScene scene;  // for the same times and camera
  const float dt = engine::Time::deltaTime(), fixedDt = engine::Time::fixedDeltaTime();
  const engine::Camera& camera = *VR::OXR_Rig::staticRig->staticCamera;
  const float halfViewTangent = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  SubtitlesFloor floor;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    floor.Frame(dt, fixedDt, halfViewTangent, camera.aspect);
    benchmark::DoNotOptimize(floor);
  });
  state.counters["arrowShown"] = !floor.lookedAt;
  state.counters["speakerRoll"] = engine::EulerAngles(floor.speakerRoll).z;
}
BENCHMARK(BM_FloorPlainInterpolations);

}  // namespace
