#include "interaction/InteractableKey.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Roadmoor {

namespace {
// Every part between dots, empty ones included ("a." is "a" and "").
std::vector<std::string> Split(std::string_view key) {
  std::vector<std::string> parts;
  for (const auto part : key | std::views::split('.')) parts.emplace_back(part.begin(), part.end());
  return parts;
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
  return parts.size() <= 2 &&
         std::ranges::none_of(parts, [](const std::string& part) { return part.empty(); });
}

}  // namespace Roadmoor
