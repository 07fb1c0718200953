#pragma once
// Playables: the graph a director builds from its timeline. Playable 0 is the root (the
// timeline itself; its speed scales the director's time), whose inputs are the tracks'
// mixers, each with one input per clip, whose weight runs from 0 to 1 through the clip's ease in and back
// through its ease out. Behaviours carry the game's work: every frame the director sets
// the weights and processes each mixer; when the graph stops, every behaviour hears of it.
// A Playable handle taken from a graph that has since been destroyed throws
// std::logic_error when used, as the platform's invalid playables do.
#include <memory>
#include <vector>

namespace engine {

class Playable;

struct FrameData {
  double time = 0.0;       // the director's time, seconds
  float deltaTime = 0.0f;  // the frame's scaled time
};

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void ProcessFrame(Playable& /*playable*/, const FrameData& /*info*/, void* /*playerData*/) {}
  virtual void OnGraphStop(Playable& /*playable*/) {}
};

namespace detail {
struct PlayableNode {
  std::shared_ptr<PlayableBehaviour> behaviour;
  std::vector<int> inputs;
  std::vector<float> weights;
  double speed = 1.0;
};
struct PlayableGraphState {
  std::vector<PlayableNode> nodes{PlayableNode{}};  // the root first
};
}  // namespace detail

class Playable {
 public:
  [[nodiscard]] bool IsValid() const { return !graph_.expired(); }
  [[nodiscard]] double GetSpeed() const;
  void SetSpeed(double speed);
  [[nodiscard]] int GetInputCount() const;
  // Out of range throws std::out_of_range.
  [[nodiscard]] float GetInputWeight(int input) const;
  [[nodiscard]] Playable GetInput(int input) const;
  [[nodiscard]] PlayableBehaviour* GetBehaviour() const;
  template <class T>
  [[nodiscard]] T* GetBehaviour() const {
    return dynamic_cast<T*>(GetBehaviour());
  }

 private:
  friend class PlayableGraph;
  friend class PlayableDirector;
  Playable(std::weak_ptr<detail::PlayableGraphState> graph, int index)
      : graph_(std::move(graph)), index_(index) {}
  [[nodiscard]] detail::PlayableNode& Checked() const;
  std::weak_ptr<detail::PlayableGraphState> graph_;
  int index_ = 0;
};

class PlayableGraph {
 public:
  [[nodiscard]] bool IsValid() const { return !graph_.expired(); }
  // The graph has one root playable, index 0; another index throws std::out_of_range.
  [[nodiscard]] Playable GetRootPlayable(int index) const;
  // 1 while the graph is valid, else 0.
  [[nodiscard]] int GetRootPlayableCount() const { return IsValid() ? 1 : 0; }

 private:
  friend class PlayableDirector;
  explicit PlayableGraph(std::weak_ptr<detail::PlayableGraphState> graph) : graph_(std::move(graph)) {}
  std::weak_ptr<detail::PlayableGraphState> graph_;
};

}  // namespace engine
