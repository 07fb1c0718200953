#pragma once
// IPausable: what the pause manager pauses and resumes (the hubs are pausable, so the
// interface lives with them).
namespace Roadmoor {

class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace Roadmoor
