#pragma once
// IGenericView<T>: the puzzles' small model-and-view convention: a view holds its model and
// shows it on UpdateView. SetAndUpdateView sets the model, then shows it.
#include <utility>

namespace Roadmoor {

template <class T>
class IGenericView {
 public:
  virtual ~IGenericView() = default;
  [[nodiscard]] virtual const T& model() const = 0;
  virtual void SetModel(T model) = 0;
  virtual void UpdateView() = 0;
};

namespace IGenericViewExtensions {

template <class T>
void SetAndUpdateView(IGenericView<T>& view, T model) {
  view.SetModel(std::move(model));
  view.UpdateView();
}

}  // namespace IGenericViewExtensions

}  // namespace Roadmoor
