#pragma once
// Puts the process in a fixed time zone for one test, so local dates read the same anywhere.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace storage_samples {

class LocalZone {
 public:
  // A POSIX TZ text, e.g. "CET-1CEST,M3.5.0,M10.5.0/3" (UTC+1, summer UTC+2).
  explicit LocalZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~LocalZone() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace storage_samples
