#pragma once
// A scroll view over a vertical list, in its own headless world: a viewport of the given
// size and a content pinned at its upper-left corner with `count` entries of one size below
// each other, the first at the top.
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/layout/RectTransformUtility.h"

namespace scroll_testing {

using engine::RectTransform;
using engine::Vector2;

inline RectTransform& TopLeftRect(engine::Node& node, Vector2 position, Vector2 size) {
  auto& rect = node.AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

struct ScrollList {
  ScrollList(int count, Vector2 entrySize, Vector2 viewportSize) {
    scrollNode.AddComponent<RectTransform>().SetSizeDelta(viewportSize);
    auto& viewNode = world.CreateNode("Viewport", &scrollNode);
    viewport = &viewNode.AddComponent<RectTransform>();
    viewport->SetSizeDelta(viewportSize);
    auto& contentNode = world.CreateNode("Content", &viewNode);
    content = &TopLeftRect(contentNode, {0, 0}, {entrySize.x, entrySize.y * static_cast<float>(count)});
    for (int i = 0; i < count; ++i)
      entries.push_back(&TopLeftRect(world.CreateNode("Entry" + std::to_string(i), &contentNode),
                                     {0, -entrySize.y * static_cast<float>(i)}, entrySize));
    scroll.viewport = viewport;
    scroll.content = content;
  }
  [[nodiscard]] static engine::Rect WorldRect(const RectTransform& rect) {
    return Cindervale::UI::RectTransformUtility::RectTransformToWorldRect(rect);
  }
  [[nodiscard]] RectTransform& entry(int index) const { return *entries[static_cast<std::size_t>(index)]; }

  engine::testing::HeadlessWorld world;
  engine::Node& scrollNode = world.CreateNode("Scroll");
  engine::ScrollRect& scroll = scrollNode.AddComponent<engine::ScrollRect>();
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  std::vector<RectTransform*> entries;
};

}  // namespace scroll_testing
