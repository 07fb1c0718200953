/*
 * Times named steps with one stopwatch and turns them into a log report. Names and times sit in
 * two parallel lists: a name is added when its step begins and its time when it ends, so matching
 * indexes belong together once StopHelper has added the last time.
 */
#include "framework/diagnostics/Performance.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "framework/logging/CompositeFormat.h"

namespace Tarnwick {

// A second Start while running is ignored, so the first starting point stands.
void Performance::Stopwatch::Start() {
  if (running) return;
  startedAt = Clock::now();
  running = true;
}

void Performance::Stopwatch::Stop() {
  if (!running) return;
  elapsed += Clock::now() - startedAt;
  running = false;
}

void Performance::Stopwatch::Restart() {
  elapsed = {};
  running = false;
  Start();
}

// Adds the span still running, so it can be read without stopping the watch.
double Performance::Stopwatch::ElapsedMilliseconds() const {
  const auto total = elapsed + (running ? Clock::now() - startedAt : Clock::duration{});
  return std::chrono::duration<double, std::milli>(total).count();
}

Performance::Performance() {
  resultTimes.reserve(64);
  resultDesc.reserve(64);
}

void Performance::Start(std::string desc, bool totalFirst, std::string header) {
  resultDesc.push_back(std::move(desc));
  resultHeader = std::move(header);
  resultTotalFirst = totalFirst;
  watch.Start();
}

// Start("a"), Step("b"), StopHelper() gives the names a, b and two times, the first measured up to
// this Step.
void Performance::Step(std::string desc) {
  watch.Stop();
  resultTimes.push_back(watch.ElapsedMilliseconds());
  resultDesc.push_back(std::move(desc));
  watch.Restart();
}

void Performance::Stop(bool /*dummy*/) { watch.Stop(); }

// The last time is stored even when the report is silenced.
void Performance::StopHelper() {
  resultTimes.push_back(watch.ElapsedMilliseconds());
  if (!resultDesc.empty() && resultDesc.front() == DISABLED) return;

  // A Step before any Start leaves more times than descriptions: only described ones count.
  const std::size_t steps = std::min(resultDesc.size(), resultTimes.size());
  // With one name and two times, steps is 1 and the second time stays out of the total.
  const double total = std::accumulate(resultTimes.begin(), resultTimes.begin() + static_cast<std::ptrdiff_t>(steps), 0.0);
  const std::string totalLine = FormatComposite("Time elapsed total {0:00.00} s - {1} ms\n", total / 1000.0, total);
  std::string stepLines;
  for (std::size_t i = 0; i < steps; ++i)
    stepLines += FormatComposite("Time elapsed - {0:00.00} s - {1} ms - {2}\n", resultTimes[i] / 1000.0,
                                 resultTimes[i], resultDesc[i]);

  std::string report;
  if (!resultHeader.empty()) report += resultHeader + "\n";
  report += resultTotalFirst ? totalLine + stepLines : stepLines + totalLine;
  engine::Log::Info(report);
}

double Performance::Profile(const std::string& /*description*/, const std::function<void()>& func,
                            double /*warnDuration*/, int /*iterations*/, int /*warmup*/) {
  // Calling an empty std::function would throw, hence the test.
  if (func) func();
  return 0;
}

void Performance::Init() { [[maybe_unused]] const Performance dropped; }

void Performance::CleanUp() {
  engine::Log::Info("Cleaning Up");
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Tarnwick
