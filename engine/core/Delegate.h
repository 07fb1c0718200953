#pragma once
// Delegate: a callable with identity. Two delegates compare equal when they call the same
// member function on the same object, the same free function, or carry the same explicit
// key; copies of a keyless lambda delegate compare equal to each other only.
// DelegateList: the ordered listener list of a multicast delegate. A call walks the list as
// it was when the call began (added during it: first called next time; removed during it
// and not yet called: still called). Neither a call nor a change during one copies the list.
#include <algorithm>
#include <cstdint>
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

  friend struct std::hash<Delegate>;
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

}  // namespace engine

// Hashes the identity that operator== compares.
template <class R, class... A>
struct std::hash<engine::Delegate<R(A...)>> {
  std::size_t operator()(const engine::Delegate<R(A...)>& d) const noexcept {
    std::uintptr_t words[2];
    std::memcpy(words, d.bytes_, sizeof words);
    std::size_t h = reinterpret_cast<std::uintptr_t>(d.thunk_);
    for (const std::uintptr_t w : {reinterpret_cast<std::uintptr_t>(d.target_), words[0], words[1]})
      h = (h ^ w) * 0x9E3779B97F4A7C15ull + (h >> 29);
    return h ^ (h >> 32);
  }
};

namespace engine {

template <class Sig>
class DelegateList;

template <class... A>
class DelegateList<void(A...)> {
 public:
  using DelegateType = Delegate<void(A...)>;

  DelegateList() = default;
  DelegateList(const DelegateList& other) {
    if (other.block_)
      for (const auto& e : other.block_->entries)
        if (e.removedAt == LIVE) Add(e.delegate);
  }
  DelegateList(DelegateList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  DelegateList& operator=(DelegateList other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~DelegateList() { Release(); }

  void Add(DelegateType d) {
    if (!d) return;
    if (!block_) block_ = new Block;
    block_->keys.push_back(KeyOf(d));
    block_->entries.push_back({std::move(d), LIVE});
  }
  // Removes the last occurrence; false when it is not in the list. The slot becomes a hole
  // that calls skip, so a removal shifts nothing and copies nothing, even during a call;
  // holes are squeezed out once they make up an eighth of the list and no call is running.
  bool Remove(const DelegateType& d) {
    if (!block_ || !d) return false;
    const std::size_t i = FindLast(d);
    if (i == npos) return false;
    Block& b = *block_;
    b.keys[i] = HOLE;
    b.entries[i].removedAt = ++b.epoch;
    if (b.calls == 0) b.entries[i].delegate = DelegateType();  // nobody can still call it
    ++b.holes;
    SqueezeIfSparse(b);
    return true;
  }
  void Clear() { Release(); }
  [[nodiscard]] bool Contains(const DelegateType& d) const { return block_ && d && FindLast(d) != npos; }
  [[nodiscard]] std::size_t size() const { return block_ ? block_->entries.size() - block_->holes : 0; }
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
    Walk([&](const DelegateType& d) { d(args...); });
  }

  // Calls each listener of the snapshot; an exception from one is handed to onError (from
  // inside the catch block) and the next listener runs.
  template <class OnError>
  void InvokeEach(OnError&& onError, A... args) const {
    Walk([&](const DelegateType& d) {
      try {
        d(args...);
      } catch (...) {
        onError();
      }
    });
  }

 private:
  // The snapshot without a copy: a call walks the entries that existed when it began (those
  // added later lie past its end) and skips only holes made before it began. While a call
  // runs nothing is moved or freed; a list cleared or destroyed meanwhile leaves the block
  // to the last running call. Main thread only, so the counts are plain.
  static constexpr std::uint64_t LIVE = ~std::uint64_t{0};
  static constexpr std::size_t HOLE = 0;
  static constexpr std::size_t npos = ~std::size_t{0};

  struct Entry {
    DelegateType delegate;
    std::uint64_t removedAt;  // LIVE, or the epoch of its removal
  };
  struct Block {
    std::vector<Entry> entries;
    std::vector<std::size_t> keys;  // identity hashes beside the entries, HOLE for holes: removal scans these
    std::size_t holes = 0;
    std::uint64_t epoch = 0;
    unsigned calls = 0;
    bool owned = true;
  };

  class CallScope {
   public:
    explicit CallScope(Block& b) : b_(b) { ++b_.calls; }
    ~CallScope() {
      if (--b_.calls != 0) return;
      if (!b_.owned) {
        delete &b_;
      } else {
        SqueezeIfSparse(b_);
      }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    Block& b_;
  };

  template <class Call>
  void Walk(Call&& call) const {
    Block* const b = block_;
    if (!b) return;
    CallScope scope(*b);
    const std::uint64_t began = b->epoch;
    const std::size_t count = b->entries.size();
    // By index: an add during a call may move the entries. The delegate is called in place;
    // its thunk reads what it needs before the callee runs.
    for (std::size_t i = 0; i < count; ++i)
      if (b->entries[i].removedAt > began) call(b->entries[i].delegate);
  }

  static std::size_t KeyOf(const DelegateType& d) {
    const std::size_t h = std::hash<DelegateType>{}(d);
    return h == HOLE ? 1 : h;
  }

  std::size_t FindLast(const DelegateType& d) const {
    const std::size_t key = KeyOf(d);
    const auto& keys = block_->keys;
    for (auto i = keys.size(); i-- > 0;)
      if (keys[i] == key && block_->entries[i].delegate == d) return i;
    return npos;
  }

  static void SqueezeIfSparse(Block& b) {
    if (b.calls == 0 && b.holes * 8 > b.entries.size()) Squeeze(b);
  }
  static void Squeeze(Block& b) {
    std::erase_if(b.entries, [](const Entry& e) { return e.removedAt != LIVE; });
    std::erase(b.keys, HOLE);
    b.holes = 0;
  }

  void Release() {
    Block* const b = std::exchange(block_, nullptr);
    if (!b) return;
    if (b->calls == 0) {
      delete b;
    } else {
      b->owned = false;
    }
  }

  Block* block_ = nullptr;
};

}  // namespace engine

