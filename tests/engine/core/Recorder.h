/*
 * Appends one string per hook, such as "a.Awake" for the tag "a", so instances given the same
 * vector show their order relative to each other.
 */
#pragma once
// A component that records its hooks into a shared list, for asserting call orders.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::testing {

using Trace = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Trace& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
  std::function<void()> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the callback, so whatever the callback sets off appears after this entry.
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "FocusLost"); }

 private:
  void Note(const char* hook) { trace_.push_back(tag_ + "." + hook); }
  // Not owned: the vector must outlive the component, as OnDestroy still writes to it.
  Trace& trace_;
  std::string tag_;
};

}  // namespace engine::testing
