#pragma once
// RectTransformDimensionsChange: what a component implements to hear that the rectangle of
// its node changed size (OnRectTransformDimensionsChange), by a setter of its own or by its
// parent's change. Only enabled components on active nodes hear it; the first placement of
// a rectangle is not a change.
namespace engine {

class RectTransformDimensionsChange {
 public:
  virtual void OnRectTransformDimensionsChange() = 0;

 protected:
  ~RectTransformDimensionsChange() = default;
};

}  // namespace engine
