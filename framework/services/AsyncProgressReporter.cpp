/*
 * Turns the progress of nested parts into one overall value: each reporter scales its fraction
 * into its own range and passes the result to its parent.
 */
#include "framework/services/AsyncProgressReporter.h"

namespace Tarnwick::Services {

void AsyncProgressReporter::ReportProgress(float progress) const {
  if (onProgress) onProgress(baseProgress + progressMultiplier * progress);
}

std::shared_ptr<AsyncProgressReporter> AsyncProgressReporter::CreateSubReporterForList(
    int numElementsInList) {
  auto report = [parent = shared_from_this()](float progress) { parent->ReportProgress(progress); };
  if (numElementsInList <= 0) return std::make_shared<AsyncProgressReporter>(1.0f, 0.0f, std::move(report));
  // For 4 elements each step is 0.25; after two NextListElement calls the base is 0.5, and a
  // report of 0.5 reaches the parent as 0.625.
  return std::make_shared<AsyncProgressReporter>(0.0f, 1.0f / static_cast<float>(numElementsInList),
                                                 std::move(report));
}

void AsyncProgressReporter::NextListElement(bool /*alsoReport*/) {
  baseProgress += progressMultiplier;
  ReportProgress(0.0f);
}

void AsyncProgressReporter::ReportListFinished() {
  baseProgress = 1.0f;
  ReportProgress(0.0f);
}

}  // namespace Tarnwick::Services
