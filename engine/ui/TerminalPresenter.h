#pragma once
// TerminalPresenter: the display as text on a terminal. It shows what the root canvases of
// the loaded scenes hold, each active one that shows something under its node's name: every
// shown text of an active, enabled component, in the order of the hierarchy; a selectable as
// one line of its texts (its name when it has none), marked "> " while it is selected and
// "  " otherwise; a slider as a bar with its share.
// Below, one legend line the caller sets (the keys of the moment). A terminal narrower than
// kMinColumns or shorter than kMinLines gets one line asking for a bigger one instead; long
// lines are cut at the width.
// It draws only when something shown changed (UIChanges) or the legend or size did: a
// frame with nothing new costs one comparison, no drawing and no allocation. Each drawing
// is one write of the whole screen to the descriptor (none when it is below 0).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Node;

class TerminalPresenter {
 public:
  static constexpr int kMinColumns = 40;
  static constexpr int kMinLines = 12;

  explicit TerminalPresenter(int fd = -1) : fd_(fd) {}

  // Draws when anything shown changed since the last drawing; true when it drew.
  bool Present();
  void SetLegend(std::string legend);
  // Where the descriptor is a terminal, its own size is used instead.
  void SetSize(int columns, int lines);

  // What the last drawing showed, one entry a line, before it was cut to the screen width.
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  [[nodiscard]] std::uint64_t drawings() const { return drawings_; }

 private:
  void Collect();
  void CollectNode(const Node& node);
  static void AppendTexts(const Node& node, std::string& line);
  void Compose();
  std::string& NextLine();

  int fd_;
  int columns_ = 80, rows_ = 24;
  std::string legend_;
  bool pending_ = true;
  std::uint64_t seen_ = 0;
  std::uint64_t drawings_ = 0;
  std::vector<std::string> lines_;
  std::size_t used_ = 0;
  const Node* selected_ = nullptr;
  std::vector<Canvas*> canvases_;
  std::string screen_;
};

}  // namespace engine
