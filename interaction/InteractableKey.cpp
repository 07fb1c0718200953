/*
 * Cuts an authored key at its dots and fills the two halves from the parts. The string constructor
 * and the format check share one split, so they count parts alike.
 */
#include "interaction/InteractableKey.h"

#include <algorithm>
#include <vector>

namespace Roadmoor {

namespace {
// Every part between dots, empty ones included ("a." is "a" and "").
std::vector<std::string> Split(std::string_view key) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = key.find('.', start);
    // With no dot left, npos - start still exceeds the remaining length, so substr takes the rest.
    parts.emplace_back(key.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}
}  // namespace

InteractableKey::InteractableKey(std::string_view key) {
  const auto parts = Split(key);
  if (parts.size() <= 2) *this = InteractableKey(std::span<const std::string>(parts));
}

InteractableKey::InteractableKey(std::span<const std::string> parts) {
  if (!parts.empty()) interactableKey = parts[0];
  if (parts.size() > 1) interactionKey = parts[1];
}

bool InteractableKey::IsValidFormat(std::string_view key) {
  if (key.empty()) return false;
  const auto parts = Split(key);
  // "Window." splits into "Window" and "": refused here, though the constructor still reads it as
  // "Window" without an interaction.
  return parts.size() <= 2 &&
         std::ranges::none_of(parts, [](const std::string& part) { return part.empty(); });
}

}  // namespace Roadmoor
