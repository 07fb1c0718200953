#pragma once
// Performance: a step timer. Start names the first step, each Step closes the running one
// and names the next, StopHelper closes the last and logs a report at information level:
//   [header]
//   Time elapsed total 01.25 s - 1250.5 ms
//   Time elapsed - 00.75 s - 750.25 ms - <description>      (one line per step)
// with the total line first when asked, else last. A first description equal to DISABLED
// silences the report. CleanUp is the static clean-up the scene loader calls after a load.
// Main thread.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick {

class Performance {
 public:
  static constexpr const char* DISABLED = "PerformanceStaticInit";

  Performance();

  void Start(std::string desc, bool totalFirst = false, std::string header = {});
  void Step(std::string desc);
  void Stop(bool dummy = false);
  void StopHelper();
  // Managed memory has nothing to collect here: kept for its callers, does nothing.
  void StartHelper() {}
  // Runs func once; the measuring arguments are unused, as in the game.
  double Profile(const std::string& description, const std::function<void()>& func, double warnDuration = 0,
                 int iterations = 1, int warmup = 0);
  static void Init();
  // Writes "Cleaning Up" to the engine's log and unloads every asset nothing else holds.
  static void CleanUp();

  std::string resultHeader;
  std::vector<double> resultTimes;
  std::vector<std::string> resultDesc;
  bool resultTotalFirst = false;

 private:
  // A stopwatch on the monotonic clock.
  struct Stopwatch {
    using Clock = std::chrono::steady_clock;
    void Start();
    void Stop();
    void Restart();
    [[nodiscard]] double ElapsedMilliseconds() const;

    Clock::duration elapsed{};
    Clock::time_point startedAt{};
    bool running = false;
  };
  Stopwatch watch;
};

}  // namespace Tarnwick
