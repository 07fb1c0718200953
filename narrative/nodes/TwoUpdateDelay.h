#pragma once
// TwoUpdateDelay: runs its action two updates of the general hub (UpdateManager, frame
// step 4) from Start. Start takes out an earlier first step and subscribes it anew; the
// first step takes itself out and subscribes the second, which, added while the hub runs,
// runs at the following update, takes itself out and runs the action. The general hub keeps
// running while the game is paused, so the delay counts then too. Without a general hub the
// hub's look-up logs and nothing runs. Main thread only.
#include <functional>

namespace Roadmoor {

class TwoUpdateDelay {
 public:
  explicit TwoUpdateDelay(std::function<void()> action) : action_(std::move(action)) {}
  ~TwoUpdateDelay();
  TwoUpdateDelay(const TwoUpdateDelay&) = delete;
  TwoUpdateDelay& operator=(const TwoUpdateDelay&) = delete;

  void Start();

 private:
  void FirstStep();
  void SecondStep();

  std::function<void()> action_;
};

}  // namespace Roadmoor
