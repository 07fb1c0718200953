#pragma once
// Operations on lists (std::vector) and arrays the whole game shares. Swap checks its indices
// (an index past the end throws std::out_of_range, program misuse); SwapUnchecked does not.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

// False for a missing list; otherwise whether any element is null.
template <class T>
bool ContainsNull(const std::vector<T>* thisList) {
  if (!thisList) return false;
  for (const auto& element : *thisList)
    if (element == nullptr) return true;
  return false;
}

// Sets every existing element of a list or an array; the length stays.
template <std::ranges::range R, class T>
void Fill(R&& thisList, const T& with) {
  for (auto& element : thisList) element = with;
}

// Appends default elements until the length equals the capacity the list had on entry.
template <class T>
void FillCapacity(std::vector<T>& thisList) {
  const std::size_t capacity = thisList.capacity();
  while (thisList.size() < capacity) thisList.emplace_back();
}

// Sorts the range from startIndex to endIndex (both included) around the pivot at
// startIndex. The order of equal elements is what these exchanges leave, and callers'
// tie orders depend on it: keep the steps as they are.
template <std::ranges::random_access_range R, class Comparer>
void QuickSort(R& array, std::size_t startIndex, std::size_t endIndex, Comparer& comparer) {
  using std::swap;
  auto at = [&](std::size_t i) -> decltype(auto) { return std::ranges::begin(array)[static_cast<std::ptrdiff_t>(i)]; };
  std::size_t first = startIndex + 1, second = endIndex;
  while (second >= first) {
    while (comparer(at(first), at(startIndex)) >= 0 && comparer(at(second), at(startIndex)) < 0)
      swap(at(first), at(second));
    if (comparer(at(first), at(startIndex)) < 0) {
      ++first;
      if (comparer(at(second), at(startIndex)) >= 0) --second;
    } else {
      --second;
    }
  }
  swap(at(startIndex), at(second));
  if (startIndex < second) QuickSort(array, startIndex, second, comparer);
  if (second + 1 < endIndex) QuickSort(array, second + 1, endIndex, comparer);
}

// Sorts a list or an array in place, ascending by comparer (negative: the first goes first).
template <std::ranges::random_access_range R, class Comparer>
void QuickSort(R&& array, Comparer comparer) {
  const auto size = static_cast<std::size_t>(std::ranges::size(array));
  if (size > 1) QuickSort(array, 0, size - 1, comparer);
}

// Cuts the list to sz elements, or appends copies of c up to sz.
template <class T>
void Resize(std::vector<T>& list, std::size_t sz, const T& c) {
  if (list.size() > sz) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(sz), list.end());
  } else {
    if (list.capacity() < sz) list.reserve(sz);
    list.insert(list.end(), sz - list.size(), c);
  }
}

template <class T>
void Resize(std::vector<T>& list, std::size_t sz) {
  Resize(list, sz, T{});
}

template <class T>
void Swap(std::vector<T>& list, std::size_t firstIndex, std::size_t secondIndex) {
  using std::swap;
  swap(list.at(firstIndex), list.at(secondIndex));
}

template <class T>
void SwapUnchecked(std::vector<T>& list, std::size_t firstIndex, std::size_t secondIndex) {
  using std::swap;
  swap(list[firstIndex], list[secondIndex]);
}

namespace Tarnwick::Extensions {
// Arrays fill the same way as lists.
using ::Fill;
}  // namespace Tarnwick::Extensions
