/*
 * Checks the list helpers: a sort driven by a comparator, resizing, filling, a search for null and
 * element swaps. The sort is held against std::sort on fixed and pseudo-random integer lists, and
 * on pairs with equal keys its exact output order is pinned. The remaining tests run the helpers
 * on small containers, with an empty list and an index past the end among the inputs.
 */
#include "framework/utility/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

// Three-way comparison; comparing rather than subtracting avoids overflow for ints far apart.
int Ascending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

TEST(QuickSort, SortsAscending) {
  const std::vector<std::vector<int>> cases = {
      {3, 1, 2}, {}, {5}, {2, 1}, {4, 4, 4, 4}, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4}, {3, 1, 3, 1, 3}};
  for (auto list : cases) {
    auto expected = list;
    std::sort(expected.begin(), expected.end());
    QuickSort(list, Ascending);
    EXPECT_EQ(list, expected);
  }
  // Many shapes, so an index slip at a range end shows (under the sanitizers too).
  std::mt19937 gen(7);
  // Taking values modulo 5 fills the longer lists with duplicates, and the fixed seed makes a
  // failing n repeatable.
  for (int n = 0; n < 60; ++n) {
    std::vector<int> list(static_cast<std::size_t>(n));
    for (auto& v : list) v = static_cast<int>(gen() % 5);
    auto expected = list;
    std::sort(expected.begin(), expected.end());
    QuickSort(list, Ascending);
    ASSERT_EQ(list, expected) << n;
  }
}

// Equal keys end in the order the exchanges leave, which is not the input order.
TEST(QuickSort, KeepsItsOwnTieOrder) {
  using Item = std::pair<int, char>;
  std::array<Item, 4> items{Item{2, 'a'}, Item{1, 'b'}, Item{2, 'c'}, Item{1, 'd'}};
  QuickSort(items, [](const Item& x, const Item& y) { return Ascending(x.first, y.first); });
  std::string order;
  for (const auto& item : items) order += item.second;
  // A stable sort would give "bdac"; here d comes before b among the items with key 1.
  EXPECT_EQ(order, "dbac");
}

TEST(ListExtensions, Resize) {
  struct Case {
    std::vector<int> list;
    std::size_t size;
    std::vector<int> expected;
  };
  const Case withSeven[] = {{{1, 2, 3}, 1, {1}}, {{1}, 3, {1, 7, 7}}, {{1, 2}, 2, {1, 2}}, {{1, 2}, 0, {}}};
  for (auto c : withSeven) {
    Resize(c.list, c.size, 7);
    EXPECT_EQ(c.list, c.expected);
  }
  std::vector<int> empty;
  Resize(empty, 3);
  EXPECT_EQ(empty, (std::vector<int>{0, 0, 0}));
}

TEST(ListExtensions, FillAndFillCapacity) {
  std::vector<int> list{1, 2, 3};
  Fill(list, 9);
  EXPECT_EQ(list, (std::vector<int>{9, 9, 9}));
  int array[2] = {1, 2};
  Tarnwick::Extensions::Fill(array, 4);
  EXPECT_EQ(array[1], 4);

  std::vector<std::string> names;
  names.reserve(5);
  FillCapacity(names);
  EXPECT_EQ(names.size(), 5u);
  // A list that already holds elements stops at the capacity it had, however it grows.
  std::vector<int> held{1, 2};
  held.reserve(4);
  const auto capacity = held.capacity();
  FillCapacity(held);
  EXPECT_EQ(held.size(), capacity);
  EXPECT_EQ(held[0], 1);
}

TEST(ListExtensions, ContainsNullAndSwap) {
  int x = 0;
  const std::vector<int*> withNull{&x, nullptr}, without{&x};
  // No list at all counts as holding no null; the template argument is spelled out because nullptr
  // gives nothing to deduce it from.
  EXPECT_FALSE(ContainsNull<int*>(nullptr));
  EXPECT_TRUE(ContainsNull(&withNull));
  EXPECT_FALSE(ContainsNull(&without));

  std::vector<int> list{1, 2, 3};
  Swap(list, 0, 2);
  SwapUnchecked(list, 0, 1);
  // {1, 2, 3} becomes {3, 2, 1} after the first swap and {2, 3, 1} after the second.
  EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
  EXPECT_THROW(Swap(list, 0, 3), std::out_of_range);
}

}  // namespace
