#pragma once
// Operations on maps (std::map, std::unordered_map or any map with the same members).
#include <fmt/format.h>

#include "framework/logging/Dbg.h"

// Replaces the value of an existing key, or adds the pair.
template <class Map, class K, class V>
void AddOrSet(Map& thisList, K&& key, V&& value) {
  thisList.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
}

// Adds every pair of otherDict in its order. A key thisDict already holds is an error: the
// copy ends there, keeping the pairs added before it, and false is returned.
template <class Map, class Other>
bool CopyAll(Map& thisDict, const Other& otherDict) {
  for (const auto& [key, value] : otherDict) {
    if (!thisDict.emplace(key, value).second) {
      if constexpr (fmt::is_formattable<std::remove_cvref_t<decltype(key)>>::value)
        Tarnwick::Dbg::LogErrorFormat("An item with the same key has already been added. Key: {0}", key);
      else
        Tarnwick::Dbg::LogError("An item with the same key has already been added.");
      return false;
    }
  }
  return true;
}

// The value stored under the key, or an empty value (null for pointers and references).
template <class Map, class K>
typename Map::mapped_type GetValueOrNull(const Map& thisDict, const K& value) {
  const auto found = thisDict.find(value);
  return found == thisDict.end() ? typename Map::mapped_type{} : found->second;
}
