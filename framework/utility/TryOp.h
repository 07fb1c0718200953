#pragma once
// TryOp: the outcome of an operation that can fail without an error message (restoring a
// save, starting a puzzle, finding a service).
namespace Tarnwick::Utility {

class TryOp {
 public:
  constexpr explicit TryOp(bool success) : _didSucceed(success) {}

  static const TryOp Success;
  static const TryOp Failure;
  static constexpr TryOp FromBool(bool result) { return TryOp(result); }

  [[nodiscard]] constexpr bool Succeeded() const { return _didSucceed; }
  [[nodiscard]] constexpr bool Failed() const { return !_didSucceed; }

 private:
  bool _didSucceed;
};

inline constexpr TryOp TryOp::Success{true};
inline constexpr TryOp TryOp::Failure{false};

}  // namespace Tarnwick::Utility
