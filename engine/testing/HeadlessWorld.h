#pragma once
// A headless world for tests: builds nodes in code, steps frames, and injects the
// application events a device would raise. It is the current world while it lives.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::testing {

class HeadlessWorld {
 public:
  explicit HeadlessWorld(WorldSettings settings = {});

  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] CaptureSink& log() { return log_; }

  Node& CreateNode(std::string name, Node* parent = nullptr) { return Node::Create(std::move(name), parent); }
  template <class T, class... Args>
  T& CreateWith(std::string name, Args&&... args) {
    return CreateNode(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
  }

  void Step(int frames = 1);
  // Steps until at least this much scaled time has passed.
  void StepSeconds(double seconds);
  void SetFocus(bool hasFocus) { world_.SetApplicationFocus(hasFocus); }
  // The key goes down in the next frame (Input::anyKeyDown and GetKeyDown read true there).
  void PressKey(KeyCode key = KeyCode::Space) { InputScript::Press(key); }

 private:
  CaptureSink log_;
  World world_;
};

}  // namespace engine::testing
