#pragma once
// Handles: proof of who registered an object in a cross-scene slot. Only the holder of the
// handle a registration gave can take the object out again; handles compare by identity.
#include <memory>

#include "engine/data/ConfigAsset.h"

namespace Cindervale::Utility {

class IHandle {
 public:
  virtual ~IHandle() = default;
};

// A handle made in code (the one a registration without a handle gets).
class Handle final : public IHandle {};

// A handle that is an asset, so registrations in different scenes can share it.
class HandleAsset : public engine::ConfigAsset, public IHandle {};

using HandlePtr = std::shared_ptr<IHandle>;

}  // namespace Cindervale::Utility
