#pragma once
// Component: behaviour attached to a node. The engine calls its hooks in this order:
//   Awake            when created on an active node, or when its node first becomes active
//   OnEnable         after Awake, and whenever it becomes enabled on an active node
//   Start            once, in frame step 4 of the first frame it is enabled, before its first Update
//   FixedUpdate      frame step 3, once per fixed step
//   Update           frame step 4, in creation order
//   LateUpdate       frame step 6
//   OnDisable        when disabled, its node deactivated, or before OnDestroy
//   OnDestroy        when destroyed (only if Awake ran)
//   OnBecameVisible / OnBecameInvisible   frame step 7, once per change, when a renderer on
//                    its node became visible to some camera or invisible to all of them
//                    (engine/render); only enabled components on active nodes hear them
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   application events
// When a node becomes active in the hierarchy, every node of its subtree that becomes active
// with it reads activeInHierarchy true before any component of the subtree hears Awake or
// OnEnable; the hooks then run node by node, parent before children, components in the order
// they were added. When it becomes inactive, the subtree's flags turn false first, then
// OnDisable runs in the same order and each component's routines stop. A hook that switches,
// destroys or adds nodes or components meanwhile is seen by the rest of the walk: a destroyed
// component is skipped, and so is one whose node has changed state again.
// An exception escaping a hook is logged with its source and the engine goes on.
// The engine stops calling FixedUpdate, Update and LateUpdate on a component whose class
// does not override them (it learns this when the empty base hook runs), so never call
// Component's own hooks from an override.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;
class World;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Components of every type come from an arena of their own, in creation order, so the
  // frame's passes walk memory that lies together rather than a component between each two
  // nodes. Larger ones than the arena's blocks go to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* component, std::size_t size) noexcept;

  [[nodiscard]] Node& node() const { return *node_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const { return activeAndEnabled_; }

  template <class T>
  [[nodiscard]] T* GetComponent() const;

  // Runs the routine's first step at once; later steps are resumed by the frame loop.
  // A component on an inactive node cannot start routines: an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // "TypeName on 'node'" for log lines about this component.
  [[nodiscard]] std::string Describe() const;

  // Runs OnBecameVisible or OnBecameInvisible; the rendering stand-in calls it.
  void NotifyVisibility(bool visible);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  void DestroyNow() override;

 private:
  friend class Node;
  friend class World;
  friend class RoutineScheduler;

  // Per-frame hooks, as bits of the world's call mask.
  static constexpr std::uint8_t FIXED_UPDATE_BIT = 1, UPDATE_BIT = 2, LATE_UPDATE_BIT = 4;
  enum class Hook {
    Awake,
    OnEnable,
    Start,
    FixedUpdate,
    Update,
    LateUpdate,
    OnDisable,
    OnDestroy,
    OnBecameVisible,
    OnBecameInvisible
  };
  // Runs one hook, catching and logging whatever escapes it.
  void Call(Hook hook);
  void SetActiveAndEnabled(bool value);
  void Forget(const detail::RoutineState* state);
  void MarkUnused(std::uint8_t hookBit);
  // Which per-frame hooks the frame loop calls now.
  [[nodiscard]] std::uint8_t CallMask() const {
    return activeAndEnabled_ && started_ ? static_cast<std::uint8_t>(7 & ~unusedHooks_) : 0;
  }

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;
  std::uint8_t unusedHooks_ = 0;
  std::size_t slot_ = 0;  // index in the world's component list
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine

// Node completes Component (GetComponent is defined there).
#include "engine/core/Node.h"
