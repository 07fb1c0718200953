#pragma once
// NotSupportedException: an input back-end was handed another back-end's object, or none.
// Program misuse, so it is thrown rather than logged.
#include <stdexcept>

namespace Roadmoor {

class NotSupportedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Roadmoor
