// Stands in for libFuzzer when a fuzz target is built with a compiler that has none: runs
// every seed once (a file argument, or every file inside a directory argument), so the seed
// corpus stays a regression test on every build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Runs one input; false when the file cannot be read.
bool RunFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int ran = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (arg.native().starts_with("-")) continue;  // libFuzzer flags mean nothing here
    std::vector<fs::path> files;
    if (fs::is_directory(arg)) {
      for (const auto& entry : fs::recursive_directory_iterator(arg))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());  // same order on every run
    } else {
      files.push_back(arg);
    }
    for (const auto& file : files) {
      if (RunFile(file)) {
        ++ran;
      } else {
        ok = false;
      }
    }
  }
  std::printf("ran %d inputs\n", ran);
  return ok ? 0 : 1;
}
