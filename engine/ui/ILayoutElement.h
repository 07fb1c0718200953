#pragma once
// ILayoutElement: a component that tells layout controllers how large its node would like to
// be. A negative flexible size means "not flexible" (read as 0 by LayoutUtility).
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  [[nodiscard]] virtual float preferredWidth() const = 0;
  [[nodiscard]] virtual float preferredHeight() const = 0;
  [[nodiscard]] virtual float flexibleWidth() const { return -1.0f; }
  [[nodiscard]] virtual float flexibleHeight() const { return -1.0f; }
};

}  // namespace engine
