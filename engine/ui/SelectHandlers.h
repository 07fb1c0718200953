#pragma once
// ISelectHandler and IDeselectHandler: components that the event system tells when their node
// becomes its selection and when it stops being.
namespace engine {

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
