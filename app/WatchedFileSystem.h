#pragma once
// WatchedFileSystem: the disk, telling the listener of each file written whole (the rename
// that ends a durable write), by its path.
#include <functional>
#include <utility>

#include "engine/app/RealFileSystem.h"

namespace roadmoor::app {

class WatchedFileSystem : public engine::RealFileSystem {
 public:
  using Listener = std::function<void(const engine::Path& written)>;
  explicit WatchedFileSystem(Listener listener) : listener_(std::move(listener)) {}

 protected:
  engine::FileStatus Rename(const engine::Path& from, const engine::Path& to) override {
    engine::FileStatus status = RealFileSystem::Rename(from, to);
    if (status && listener_) listener_(to);
    return status;
  }

 private:
  Listener listener_;
};

}  // namespace roadmoor::app
