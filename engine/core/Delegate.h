#pragma once
// Delegate: a callable with identity. Two delegates compare equal when they call the same
// member function on the same object, the same free function, or carry the same explicit
// key; copies of a keyless lambda delegate compare equal to each other only.
// DelegateList: the ordered listener list of a multicast delegate. A call walks the list as
// it was when the call began (added during it: first called next time; removed during it
// and not yet called: still called). No copy is made while nothing changes.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;

  Delegate(R (*function)(A...)) : thunk_(&FreeThunk) {  // NOLINT: implicit like a function pointer
    std::memcpy(bytes_, &function, sizeof function);
  }

  template <class T>
  Delegate(T* object, R (T::*method)(A...)) : thunk_(&MemberThunk<T, R (T::*)(A...)>), target_(object) {
    static_assert(sizeof method <= sizeof bytes_);
    std::memcpy(bytes_, &method, sizeof method);
  }

  template <class T>
  Delegate(const T* object, R (T::*method)(A...) const)
      : thunk_(&MemberThunk<const T, R (T::*)(A...) const>), target_(object) {
    static_assert(sizeof method <= sizeof bytes_);
    std::memcpy(bytes_, &method, sizeof method);
  }

  // A lambda or other callable; equal only to copies of this delegate.
  template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> && !std::is_convertible_v<F, R (*)(A...)> &&
             !std::is_same_v<std::decay_t<F>, Delegate>)
  explicit Delegate(F&& callable) : Delegate(CallableTag{}, std::forward<F>(callable)) {}

  // A callable removable by key: every delegate made with the same key compares equal.
  template <class F>
  static Delegate Keyed(const void* key, F&& callable) {
    Delegate d(CallableTag{}, std::forward<F>(callable));
    d.target_ = key;
    return d;
  }

  R operator()(A... args) const { return thunk_(*this, std::forward<A>(args)...); }
  explicit operator bool() const { return thunk_ != nullptr; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.thunk_ == b.thunk_ && a.target_ == b.target_ && std::memcmp(a.bytes_, b.bytes_, sizeof a.bytes_) == 0;
  }

 private:
  using Thunk = R (*)(const Delegate&, A...);
  struct CallableTag {};

  template <class F>
  Delegate(CallableTag, F&& callable)
      : thunk_(&CallableThunk), callable_(std::make_shared<std::function<R(A...)>>(std::forward<F>(callable))) {
    target_ = callable_.get();
  }

  static R FreeThunk(const Delegate& d, A... args) {
    R (*function)(A...);
    std::memcpy(&function, d.bytes_, sizeof function);
    return function(std::forward<A>(args)...);
  }
  template <class T, class M>
  static R MemberThunk(const Delegate& d, A... args) {
    M method;
    std::memcpy(&method, d.bytes_, sizeof method);
    return (static_cast<T*>(const_cast<void*>(d.target_))->*method)(std::forward<A>(args)...);
  }
  static R CallableThunk(const Delegate& d, A... args) { return (*d.callable_)(std::forward<A>(args)...); }

  Thunk thunk_ = nullptr;
  const void* target_ = nullptr;
  alignas(void*) unsigned char bytes_[2 * sizeof(void*)] = {};
  std::shared_ptr<std::function<R(A...)>> callable_;
};

template <class Sig>
class DelegateList;

template <class... A>
class DelegateList<void(A...)> {
 public:
  using DelegateType = Delegate<void(A...)>;

  void Add(DelegateType d) { Writable().push_back(std::move(d)); }
  // Removes the last occurrence; false when it is not in the list. The slot becomes a hole
  // that calls skip, so a removal shifts nothing; holes are squeezed out once they make up
  // an eighth of the list.
  bool Remove(const DelegateType& d) {
    if (!items_ || !d) return false;
    const std::size_t i = FindLast(*items_, d);
    if (i == items_->size()) return false;
    if (items_.use_count() > 1) {
      // A running call holds the list: change a copy, whose positions differ.
      auto& copy = Writable();
      copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(FindLast(copy, d)));
      return true;
    }
    (*items_)[i] = DelegateType();
    if (++holes_ * 8 > items_->size()) {
      std::erase_if(*items_, [](const DelegateType& x) { return !x; });
      holes_ = 0;
    }
    return true;
  }
  void Clear() {
    items_.reset();
    holes_ = 0;
  }
  [[nodiscard]] bool Contains(const DelegateType& d) const {
    return items_ && d && std::find(items_->begin(), items_->end(), d) != items_->end();
  }
  [[nodiscard]] std::size_t size() const { return items_ ? items_->size() - holes_ : 0; }
  [[nodiscard]] bool empty() const { return size() == 0; }

  DelegateList& operator+=(DelegateType d) {
    Add(std::move(d));
    return *this;
  }
  DelegateList& operator-=(const DelegateType& d) {
    Remove(d);
    return *this;
  }

  // Calls each listener of the snapshot in order; an exception ends the call and propagates.
  void Invoke(A... args) const {
    const auto snapshot = items_;
    if (!snapshot) return;
    for (const auto& d : *snapshot)
      if (d) d(args...);
  }

  // Calls each listener of the snapshot; an exception from one is handed to onError (from
  // inside the catch block) and the next listener runs.
  template <class OnError>
  void InvokeEach(OnError&& onError, A... args) const {
    const auto snapshot = items_;
    if (!snapshot) return;
    for (const auto& d : *snapshot) {
      if (!d) continue;
      try {
        d(args...);
      } catch (...) {
        onError();
      }
    }
  }

 private:
  static std::size_t FindLast(const std::vector<DelegateType>& items, const DelegateType& d) {
    for (auto i = items.size(); i-- > 0;)
      if (items[i] == d) return i;
    return items.size();
  }

  // Copy on write: a running call holds the old list, so it is copied (without holes) only
  // when shared.
  std::vector<DelegateType>& Writable() {
    if (!items_) {
      items_ = std::make_shared<std::vector<DelegateType>>();
    } else if (items_.use_count() > 1) {
      auto copy = std::make_shared<std::vector<DelegateType>>();
      copy->reserve(items_->size() - holes_ + 1);
      for (const auto& d : *items_)
        if (d) copy->push_back(d);
      items_ = std::move(copy);
      holes_ = 0;
    }
    return *items_;
  }

  std::shared_ptr<std::vector<DelegateType>> items_;
  std::size_t holes_ = 0;
};

}  // namespace engine
