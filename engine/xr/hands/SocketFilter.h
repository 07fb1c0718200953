#pragma once
// SocketFilter: the physics-hands toolkit's kind of an item, read by the sockets that take
// only some kinds. The kinds are flags.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::xr::hands {

enum class ItemKind : std::uint32_t { None = 0, Item = 1 };

class SocketFilter : public Component {
 public:
  ItemKind socketType = ItemKind::None;

  [[nodiscard]] bool HasKind(ItemKind kind) const {
    return (static_cast<std::uint32_t>(socketType) & static_cast<std::uint32_t>(kind)) != 0;
  }
};

}  // namespace engine::xr::hands
