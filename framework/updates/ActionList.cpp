#include "framework/updates/ActionList.h"

#include <algorithm>

namespace Roadmoor {

namespace {
// Index of the last subscription of the action, or the list's size when there is none.
std::size_t FindLast(const std::vector<ActionList::Action>& items, const ActionList::Action& action) {
  for (auto i = items.size(); i-- > 0;)
    if (items[i] == action) return i;
  return items.size();
}
}  // namespace

bool ActionList::Remove(const Action& action) {
  if (!items_ || !action) return false;
  auto i = FindLast(*items_, action);
  if (i == items_->size()) return false;
  if (items_.use_count() > 1) {
    // A running pass holds the list: change a copy, whose positions differ.
    auto& copy = Writable();
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(FindLast(copy, action)));
    return true;
  }
  (*items_)[i] = Action();
  if (++holes_ * 8 > items_->size()) Squeeze(*items_);
  return true;
}

bool ActionList::Contains(const Action& action) const {
  return items_ && action && std::find(items_->begin(), items_->end(), action) != items_->end();
}

std::vector<ActionList::Action>& ActionList::Writable() {
  if (!items_) {
    items_ = std::make_shared<std::vector<Action>>();
  } else if (items_.use_count() > 1) {
    auto copy = std::make_shared<std::vector<Action>>();
    copy->reserve(items_->size() - holes_ + 1);
    std::copy_if(items_->begin(), items_->end(), std::back_inserter(*copy),
                 [](const Action& a) { return bool(a); });
    items_ = std::move(copy);
    holes_ = 0;
  }
  return *items_;
}

void ActionList::Squeeze(std::vector<Action>& items) {
  std::erase_if(items, [](const Action& a) { return !a; });
  holes_ = 0;
}

}  // namespace Roadmoor
