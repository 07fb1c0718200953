/*
 * Finds the sprite or material for a key by a linear search through the authored entries, skipping
 * those left empty.
 */
#include "puzzles/cablebox/CableTypeTables.h"

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace Roadmoor {

std::string TableName(const engine::ConfigAsset* table) {
  return table ? std::filesystem::path(table->path()).stem().string() : "null";
}

std::shared_ptr<engine::Sprite> SymbolTypeDataTable::GetSpriteFor(SymbolType symbolType) const {
  for (const auto& entry : _symbolTypeData)
    if (entry && entry->key == symbolType) return entry->value;
  return nullptr;
}

bool ColorTypeDataTable::TryGetValue(ColorType colorType, std::shared_ptr<engine::Material>& material) const {
  for (const auto& entry : _colorTypeData) {
    if (!entry || entry->key != colorType) continue;
    // True tells only that an entry exists; its material may be null, so a caller that reads the
    // material must test it.
    material = entry->value;
    return true;
  }
  return false;
}

}  // namespace Roadmoor
