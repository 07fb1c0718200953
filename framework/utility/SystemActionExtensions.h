#pragma once
// InvokeAndConsume: how a callback that must run once is run. The field is cleared first and
// the callback it held is called afterwards, so a callback that stores a new one in the field
// while it runs leaves that one set for next time.
#include <utility>

namespace Tarnwick {

// action: the field (std::function, engine::Delegate or any nullable callable); args are
// handed to the callback.
template <class Action, class... Args>
void InvokeAndConsume(Action& action, Args&&... args) {
  Action invokable = std::move(action);
  action = Action();
  if (invokable) invokable(std::forward<Args>(args)...);
}

}  // namespace Tarnwick
