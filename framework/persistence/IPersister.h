#pragma once
// IPersister: text stored under a key. Every operation is synchronous, main thread only,
// and works on the whole text.
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Persistence {

class IPersister {
 public:
  virtual ~IPersister() = default;

  // Stores `value` under `key`, replacing what was there; a null value clears the entry.
  virtual void Write(std::string_view key, std::optional<std::string_view> value) = 0;
  // The text stored under `key`; empty when there is none or it cannot be read.
  [[nodiscard]] virtual std::string Read(std::string_view key) = 0;
  virtual void Delete(std::string_view key) = 0;
};

}  // namespace Tarnwick::Persistence
