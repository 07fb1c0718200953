// WriteAtomic of a 4 KB record, p50 and p99 per write, against its floor: the two fsyncs
// every durable replace needs, each measured alone (the file's after its 4 KB are written,
// the folder's after a rename in it). Only the measured part is timed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/RealFileSystem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kRecord(4096, 'r');

// A fresh folder on the build disk, removed with everything in it when done.
class Folder {
 public:
  Folder() : path_(fs::path(ROADMOOR_BENCH_DISK_DIR) / ("write-atomic." + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Times `measured` on each iteration (after `untimed`), reporting the median and the 99th
// percentile in microseconds.
template <class Untimed, class Measured>
void TimeEach(benchmark::State& state, Untimed&& untimed, Measured&& measured) {
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    untimed();
    const auto begin = Clock::now();
    if (!measured()) {
      state.SkipWithError("the disk refused a step");
      return;
    }
    const std::chrono::duration<double> took = Clock::now() - begin;
    state.SetIterationTime(took.count());
    samples.push_back(took.count() * 1e6);
  }
  std::sort(samples.begin(), samples.end());
  const auto at = [&samples](double q) { return samples[static_cast<std::size_t>(q * double(samples.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
}

bool WriteFile(const fs::path& path, int& fd) {
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd >= 0 && ::write(fd, kRecord.data(), kRecord.size()) == static_cast<ssize_t>(kRecord.size());
}

// Floor: fsync of a new file whose 4 KB were just written, as the writer's temporary is
// (the last one was renamed away).
void BM_FloorFileFsync(benchmark::State& state) {
  Folder folder;
  const fs::path file = folder.path() / "record.xml.tmp";
  const fs::path record = folder.path() / "record.xml";
  int fd = -1;
  bool written = false;
  TimeEach(
      state,
      [&] {
        ::rename(file.c_str(), record.c_str());
        written = WriteFile(file, fd);
      },
      [&] {
        const bool ok = written && ::fsync(fd) == 0;
        ::close(fd);
        return ok;
      });
}
BENCHMARK(BM_FloorFileFsync)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// Floor: fsync of the folder after a synced file was renamed over the record in it.
void BM_FloorFolderFsync(benchmark::State& state) {
  Folder folder;
  const fs::path temp = folder.path() / "record.xml.tmp";
  const fs::path record = folder.path() / "record.xml";
  const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool ready = false;
  TimeEach(
      state,
      [&] {
        int fd = -1;
        ready = WriteFile(temp, fd) && ::fsync(fd) == 0;
        ::close(fd);
        ready = ready && ::rename(temp.c_str(), record.c_str()) == 0;
      },
      [&] { return ready && ::fsync(dir) == 0; });
  ::close(dir);
}
BENCHMARK(BM_FloorFolderFsync)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_WriteAtomic4K(benchmark::State& state) {
  Folder folder;
  const fs::path record = folder.path() / "record.xml";
  engine::RealFileSystem& disk = engine::RealFileSystem::Shared();
  TimeEach(
      state, [] {}, [&] { return disk.WriteAtomic(record, kRecord).ok(); });
}
BENCHMARK(BM_WriteAtomic4K)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
