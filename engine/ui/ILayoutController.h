#pragma once
// ILayoutController: a component that sets rect transforms in the layout passes of a rebuild
// (LayoutRebuilder): first every horizontal pass of the rebuilt subtree, parents before
// children, then every vertical pass in the same order.
namespace engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
