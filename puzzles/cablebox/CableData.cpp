/*
 * Decides whether a cable suits an end by testing its symbol and its colour separately against the
 * end's lists; both must pass. It also turns both enums into names through tables indexed by the
 * enum's value.
 */
#include "puzzles/cablebox/CableData.h"

#include <algorithm>
#include <array>

namespace Roadmoor {

namespace {

template <class T>
bool Passes(T value, const std::vector<T>& listed, bool isUndesired) {
  if (value == T::None || listed.empty()) return true;
  // With Pink listed, a Pink cable gives true != false and passes; with isUndesired set it gives
  // true != true and is refused.
  return (std::find(listed.begin(), listed.end(), value) != listed.end()) != isUndesired;
}

template <class T, std::size_t N>
std::string_view Named(T value, const std::array<std::string_view, N>& names) {
  // A negative value casts to a huge index, so the one bound check below covers both sides.
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view ToString(SymbolType symbolType) {
  static constexpr std::array<std::string_view, 4> NAMES = {"None", "Cross", "Line", "Circle"};
  return Named(symbolType, NAMES);
}

std::string_view ToString(ColorType colorType) {
  static constexpr std::array<std::string_view, 4> NAMES = {"None", "Pink", "Green", "Blue"};
  return Named(colorType, NAMES);
}

bool DesiredCableData::CanAccept(const ICableData& cableData) const {
  return CanAcceptSymbol(cableData.SymbolType()) && CanAcceptColor(cableData.ColorType());
}

bool DesiredCableData::CanAcceptSymbol(SymbolType symbolType) const {
  return Passes(symbolType, symbolTypes, isUndesired);
}

bool DesiredCableData::CanAcceptColor(ColorType colorType) const { return Passes(colorType, colorTypes, isUndesired); }

}  // namespace Roadmoor
