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
    return a.thunk_ == b.thunk_ && a.target_ == b.target_ && a.bytes_[0] == b.bytes_[0] && a.bytes_[1] == b.bytes_[1];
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
  std::uintptr_t bytes_[2] = {};  // the function or member pointer, as two words
  std::shared_ptr<std::function<R(A...)>> callable_;
};

}  // namespace engine

// Hashes the identity that operator== compares.
template <class R, class... A>
struct std::hash<engine::Delegate<R(A...)>> {
  std::size_t operator()(const engine::Delegate<R(A...)>& d) const noexcept {
    const std::uintptr_t* words = d.bytes_;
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
    Block& b = *block_;
    b.entries.push_back({std::move(d), LIVE, NONE, 0});
    if (b.indexed) {
      Index(b, b.entries.size() - 1);
    } else if (b.entries.size() - b.holes > INDEX_FROM) {
      b.indexed = true;
      for (std::size_t i = 0; i < b.entries.size(); ++i)
        if (b.entries[i].removedAt == LIVE) Index(b, i);
    }
  }
  // Removes the last occurrence; false when it is not in the list. The slot becomes a hole
  // that calls skip, so a removal shifts nothing and copies nothing, even during a call;
  // holes are squeezed out once they make up half the list and no call is running.
  // A long list finds the last occurrence through an index of identities, so removal costs
  // the same however long the list is.
  bool Remove(const DelegateType& d) {
    if (!block_ || !d) return false;
    Block& b = *block_;
    std::size_t i = npos;
    if (b.indexed) {
      Position* const link = Link(b, d);
      if (!link) return false;
      i = std::exchange(*link, b.entries[*link].older);
    } else {
      i = FindLast(b, d);
      if (i == npos) return false;
    }
    Entry& entry = b.entries[i];
    entry.removedAt = ++b.epoch;
    if (b.calls == 0) entry.delegate = DelegateType();  // nobody can still call it
    ++b.holes;
    SqueezeIfSparse(b);
    return true;
  }
  void Clear() { Release(); }
  [[nodiscard]] bool Contains(const DelegateType& d) const { return block_ && d && FindLast(*block_, d) != npos; }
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
  static constexpr std::size_t npos = ~std::size_t{0};
  // Up to this many listeners a scan from the back beats a look-up.
  static constexpr std::size_t INDEX_FROM = 32;
  // Positions in the index are 32 bits, so an entry fills one cache line.
  using Position = std::uint32_t;
  static constexpr Position NONE = ~Position{0};

  struct Entry {
    DelegateType delegate;
    std::uint64_t removedAt;  // LIVE, or the epoch of its removal
    // Indexed lists only: the next older live entry of the same identity hash (or NONE), and
    // the hash's slot in Block::slots.
    Position older;
    Position slot;
  };
  // The index of a long list: open addressing over identity hashes (0 marks a free slot),
  // each slot naming the newest live entry of its hash, NONE once none is left. Such a slot
  // stays until the table grows, so a listener leaving and joining again costs no insertion.
  // A flat table, because removal is the hot path of a busy hub: a look-up is a probe or two
  // of one cache line, where a node map costs a division and three dependent loads.
  struct Slot {
    std::size_t hash;
    Position newest;
  };
  struct Block {
    std::vector<Entry> entries;
    bool indexed = false;
    std::vector<Slot> slots;  // a power of two long, at most half of them used
    std::size_t usedSlots = 0;
    std::vector<Position> squeezed;  // a squeeze's old -> new positions, kept for its room
    std::size_t holes = 0;
    std::uint64_t epoch = 0;
    unsigned calls = 0;
    bool owned = true;
  };

  // Frees a block its list let go of during a call. Out of line only because GCC cannot
  // tell that a list still holding its block never gets here, and warns of a use after free.
  [[gnu::noinline]] static void Orphaned(Block& b) { delete &b; }

  class CallScope {
   public:
    explicit CallScope(Block& b) : b_(b) { ++b_.calls; }
    ~CallScope() {
      if (--b_.calls != 0) return;
      if (!b_.owned) {
        Orphaned(b_);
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

  static std::size_t HashOf(const DelegateType& d) {
    const std::size_t h = std::hash<DelegateType>{}(d);
    return h == 0 ? 1 : h;
  }

  // The slot holding the hash, or the free slot where it belongs.
  static std::size_t Probe(const std::vector<Slot>& slots, std::size_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i].hash != hash && slots[i].hash != 0) i = (i + 1) & mask;
    return i;
  }

  // Links entry i, the newest of its hash, into the index.
  static void Index(Block& b, std::size_t i) {
    const std::size_t hash = HashOf(b.entries[i].delegate);
    if (2 * (b.usedSlots + 1) > b.slots.size()) Rehash(b);
    const std::size_t s = Probe(b.slots, hash);
    if (b.slots[s].hash == 0) {
      b.slots[s] = {hash, NONE};
      ++b.usedSlots;
    }
    b.entries[i].older = b.slots[s].newest;
    b.entries[i].slot = static_cast<Position>(s);
    b.slots[s].newest = static_cast<Position>(i);
  }

  // A table of at least three slots per live hash (dropping those with no entry left), the
  // entries relinked.
  static void Rehash(Block& b) {
    std::size_t live = 1;
    for (const Slot& slot : b.slots)
      if (slot.hash != 0 && slot.newest != NONE) ++live;
    std::size_t size = 16;
    while (size < 3 * live) size *= 2;
    std::vector<Slot> slots(size, Slot{0, NONE});
    for (const Slot& old : b.slots) {
      if (old.hash == 0 || old.newest == NONE) continue;
      const std::size_t s = Probe(slots, old.hash);
      slots[s] = old;
      for (Position e = old.newest; e != NONE; e = b.entries[e].older) b.entries[e].slot = static_cast<Position>(s);
    }
    b.usedSlots = live - 1;
    b.slots = std::move(slots);
  }

  // Indexed lists: the link that holds the position of d's last live occurrence, or null.
  static Position* Link(Block& b, const DelegateType& d) {
    const std::size_t hash = HashOf(d);
    const std::size_t s = Probe(b.slots, hash);
    if (b.slots[s].hash != hash) return nullptr;
    for (Position* link = &b.slots[s].newest; *link != NONE; link = &b.entries[*link].older)
      if (b.entries[*link].delegate == d) return link;
    return nullptr;
  }

  static std::size_t FindLast(Block& b, const DelegateType& d) {
    if (b.indexed) {
      const Position* link = Link(b, d);
      return link ? *link : npos;
    }
    for (std::size_t i = b.entries.size(); i-- > 0;)
      if (b.entries[i].removedAt == LIVE && b.entries[i].delegate == d) return i;
    return npos;
  }

  static void SqueezeIfSparse(Block& b) {
    if (b.calls == 0 && b.holes * 2 > b.entries.size()) Squeeze(b);
  }
  // Moves the live entries together in order and renumbers the links to them.
  static void Squeeze(Block& b) {
    if (b.indexed) b.squeezed.resize(b.entries.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < b.entries.size(); ++i) {
      Entry& e = b.entries[i];
      if (e.removedAt != LIVE) continue;
      if (b.indexed) {
        if (e.older != NONE) e.older = b.squeezed[e.older];  // older entries have moved already
        if (b.slots[e.slot].newest == i) b.slots[e.slot].newest = static_cast<Position>(kept);
        b.squeezed[i] = static_cast<Position>(kept);
      }
      if (kept != i) b.entries[kept] = std::move(e);
      ++kept;
    }
    b.entries.erase(b.entries.begin() + static_cast<std::ptrdiff_t>(kept), b.entries.end());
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

