#pragma once
// What a cable carries (its symbol and colour) and what an end wants of it. An end's lists
// name what it accepts, or with isUndesired what it refuses; an empty list and the symbol or
// colour None pass every rule.
#include <string_view>
#include <vector>

namespace Roadmoor {

enum class SymbolType { None = 0, Cross = 1, Line = 2, Circle = 3 };
enum class ColorType { None = 0, Pink = 1, Green = 2, Blue = 3 };
// The names content and log lines use; an unnamed value gives "".
[[nodiscard]] std::string_view ToString(SymbolType symbolType);
[[nodiscard]] std::string_view ToString(ColorType colorType);

class ICableData {
 public:
  virtual ~ICableData() = default;
  [[nodiscard]] virtual Roadmoor::SymbolType SymbolType() const = 0;
  [[nodiscard]] virtual Roadmoor::ColorType ColorType() const = 0;
};

struct CableData : ICableData {
  Roadmoor::ColorType colorType = Roadmoor::ColorType::None;
  Roadmoor::SymbolType symbolType = Roadmoor::SymbolType::None;

  [[nodiscard]] Roadmoor::SymbolType SymbolType() const override { return symbolType; }
  [[nodiscard]] Roadmoor::ColorType ColorType() const override { return colorType; }
};

struct DesiredCableData {
  bool isUndesired = false;
  std::vector<SymbolType> symbolTypes;
  std::vector<ColorType> colorTypes;

  [[nodiscard]] bool CanAccept(const ICableData& cableData) const;
  [[nodiscard]] bool CanAcceptSymbol(SymbolType symbolType) const;
  [[nodiscard]] bool CanAcceptColor(ColorType colorType) const;
};

}  // namespace Roadmoor
