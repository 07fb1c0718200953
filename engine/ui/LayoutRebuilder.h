#pragma once
// LayoutRebuilder: runs the layout controllers of a subtree. An immediate rebuild runs every
// horizontal pass of the subtree's active and enabled ILayoutController components (parents
// before children, a node's components in order), then every vertical pass. A rebuild marked
// for later runs once in the frame's rendering step (7) of the current world, for the
// topmost node of the chain of layout controllers the marked node sits in, however often it
// was marked; Canvas::ForceUpdateCanvases runs the marked rebuilds at once.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The rebuilds marked in the current world, now.
  static void RebuildMarked();
};

}  // namespace engine
