#pragma once
// The cable box's two authored tables (asset menus "RoadmoorGame/Trunk Puzzle/SymbolTypeDataTable"
// and "RoadmoorGame/Trunk Puzzle/ColorTypeDataTable"): which sprite shows a symbol and which
// material a colour. An entry naming an unknown symbol or colour is left out after the
// content reader's error; the other entries load. The first entry of a key counts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "puzzles/cablebox/CableData.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace Roadmoor {

// The name a view's warning gives a table: its file's stem, "null" without one.
[[nodiscard]] std::string TableName(const engine::ConfigAsset* table);

class SymbolTypeDataTable : public engine::ConfigAsset {
 public:
  struct Entry {
    SymbolType key = SymbolType::None;
    std::shared_ptr<engine::Sprite> value;
  };
  std::vector<std::optional<Entry>> _symbolTypeData;

  [[nodiscard]] const std::vector<std::optional<Entry>>& symbolTypeData() const { return _symbolTypeData; }
  // Null without an entry.
  [[nodiscard]] std::shared_ptr<engine::Sprite> GetSpriteFor(SymbolType symbolType) const;
};

class ColorTypeDataTable : public engine::ConfigAsset {
 public:
  struct Entry {
    ColorType key = ColorType::None;
    std::shared_ptr<engine::Material> value;
  };
  std::vector<std::optional<Entry>> _colorTypeData;

  [[nodiscard]] const std::vector<std::optional<Entry>>& colorTypeData() const { return _colorTypeData; }
  // False without an entry; `material` is then left as it was.
  bool TryGetValue(ColorType colorType, std::shared_ptr<engine::Material>& material) const;
};

}  // namespace Roadmoor
