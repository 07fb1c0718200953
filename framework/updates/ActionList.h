#pragma once
// ActionList: a hub's subscriber list, with engine::DelegateList's rules (a pass walks the
// list as it was when the pass began; added twice is called twice; removing takes out the
// last subscription) but built for many subscribers that come and go: a removal leaves a hole
// that passes skip, and holes are squeezed out once they make up an eighth of the list, so a change
// costs no shift of the whole list. Nothing is copied or allocated while nothing changes;
// a change during a pass copies the list once for the pass still running.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Roadmoor {

class ActionList {
 public:
  using Action = engine::Delegate<void()>;

  void Add(Action action) { Writable().push_back(std::move(action)); }
  // Removes the last subscription of the action; false when it is not subscribed.
  bool Remove(const Action& action);
  void Clear() {
    items_.reset();
    holes_ = 0;
  }
  [[nodiscard]] bool Contains(const Action& action) const;
  [[nodiscard]] std::size_t size() const { return items_ ? items_->size() - holes_ : 0; }
  [[nodiscard]] bool empty() const { return size() == 0; }

  ActionList& operator+=(Action action) {
    Add(std::move(action));
    return *this;
  }
  ActionList& operator-=(const Action& action) {
    Remove(action);
    return *this;
  }

  // Calls each subscriber of the list as it is now; an exception ends the call and propagates.
  void Invoke() const {
    const auto snapshot = items_;
    if (!snapshot) return;
    for (const Action& action : *snapshot)
      if (action) action();
  }

 private:
  // The list to change: copied (without its holes) when a running pass still holds it.
  std::vector<Action>& Writable();
  void Squeeze(std::vector<Action>& items);

  std::shared_ptr<std::vector<Action>> items_;
  std::size_t holes_ = 0;
};

}  // namespace Roadmoor
