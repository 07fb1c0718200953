#pragma once
// Text: the plain text label of the canvas system: its text, integer font size, colour and
// optional best-fit sizing between a minimum and a maximum size. Its preferred size follows
// TextMetrics at fontSize.
// What this stand-in cannot do: draw, fit the text into its rectangle (best fit only keeps its
// bounds), wrap lines.
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/UIChanges.h"

namespace engine {

class Text : public Graphic, public ILayoutElement, public IShownText {
 public:
  Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    UIChanges::Mark();
  }
  void AppendShownText(std::string& line) const override { line += text_; }

  int fontSize = 14;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  [[nodiscard]] float preferredWidth() const override;
  [[nodiscard]] float preferredHeight() const override;

  static void Describe(TypeBuilder<Text>& t);

 private:
  std::string text_;
};

}  // namespace engine
