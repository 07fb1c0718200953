/*
 * Picks a button's icon by the last part of its localization key, with one named entry as the
 * fallback.
 */
#include "interaction/InteractionIconList.h"

#include <algorithm>

namespace Roadmoor {

std::shared_ptr<engine::Sprite> InteractionIconList::FindIconSprite(
    const Cindervale::LocaKey& locaKey) const {
  const std::string_view key = locaKey.key;
  const std::size_t dot = key.rfind('.');
  // "Window.Open" looks for "Open"; a key without a dot is used whole.
  const std::string_view name = dot == std::string_view::npos ? key : key.substr(dot + 1);
  auto named = [&](std::string_view wanted) {
    return std::ranges::find(interactions, wanted, &LookAtIcon::interactionName);
  };
  auto it = named(name);
  if (it == interactions.end()) it = named("Default");
  // A matching entry whose icon is null yields null; "Default" is not tried then.
  return it == interactions.end() ? nullptr : it->icon;
}

}  // namespace Roadmoor
