#pragma once
// AsyncProgressReporter: a progress value in [0, 1] built from nested parts. A reported
// fraction p of this reporter's part reaches the callback as baseProgress +
// progressMultiplier * p. Sub-reporters report into their parent, so reporters are held in
// std::shared_ptr (make them with std::make_shared).
#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace Tarnwick::Services {

class AsyncProgressReporter : public std::enable_shared_from_this<AsyncProgressReporter> {
 public:
  using ProgressCallback = std::function<void(float)>;

  explicit AsyncProgressReporter(ProgressCallback onProgress) : onProgress(std::move(onProgress)) {}
  AsyncProgressReporter(float baseProgress, float progressMultiplier, ProgressCallback onProgress)
      : onProgress(std::move(onProgress)),
        baseProgress(baseProgress),
        progressMultiplier(progressMultiplier) {}

  void ReportProgress(float progress) const;
  // Splits this reporter's whole range into equal parts, one per element. A list of no
  // elements is its whole part at once: every report of it reaches the parent as 1.
  [[nodiscard]] std::shared_ptr<AsyncProgressReporter> CreateSubReporterForList(int numElementsInList);
  // Moves the base to the next element and reports it (whatever the flag says).
  void NextListElement(bool alsoReport);
  // The whole part is done: reports 1.
  void ReportListFinished();

  // Reports an operation's progress once per frame, starting at once; 1 and the end come
  // when it is done or has reached 0.9 (where held scene activations stop). The operation
  // offers isDone() and progress().
  template <class Operation>
  engine::Routine ReportProgressOnAsyncOperation(std::shared_ptr<Operation> operation) {
    const auto self = shared_from_this();
    while (!operation->isDone() && operation->progress() < 0.9f) {
      ReportProgress(static_cast<float>(operation->progress()));
      co_await engine::NextFrame();
    }
    ReportProgress(1.0f);
  }

  ProgressCallback onProgress;
  float baseProgress = 0.0f;
  float progressMultiplier = 1.0f;
};

}  // namespace Tarnwick::Services
