#pragma once
// IShownText: a component that shows a line of text; what it adds is the text in the order
// the player reads it on the screen, left to right.
#include <string>

namespace engine {

class IShownText {
 public:
  virtual ~IShownText() = default;
  virtual void AppendShownText(std::string& line) const = 0;
};

}  // namespace engine
