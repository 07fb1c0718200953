/*
 * Draws the active root canvases as lines of text on a terminal. Present does its work only when
 * pending_ is set or the UIChanges count has moved: Collect walks the canvases into lines_,
 * Compose cuts those lines to the window and builds screen_, and the result is written to fd_.
 * used_ counts the lines in use during a walk, and CollectNode relies on Collect having reset it
 * and set selected_ first.
 */
#include "engine/ui/TerminalPresenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIChanges.h"

namespace engine {
namespace {

constexpr int kBarWidth = 20;

// Cuts the line after `columns` code points.
void CutAt(std::string& line, int columns) {
  int seen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes are counted and a
    // cut does not split a character.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
    // With 3 columns, the fourth character finds seen at 3 and the line ends just before it.
    if (seen++ == columns) {
      line.resize(i);
      return;
    }
  }
}

// A group of buttons is no button itself.
bool HoldsSelectables(const Node& node) {
  // The search starts at the children because the node's own Selectable must not count.
  for (const Node* child : node.children())
    if (child->GetComponentInChildren<Selectable>(true)) return true;
  return false;
}

// Children laid out in a column read from the top; the rest keep their order.
std::vector<Node*> TopDown(const Node& node) {
  std::vector<Node*> children = node.children();
  auto height = [](const Node* n) {
    const auto* rect = n->GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition().y : 0.0f;
  };
  std::stable_sort(children.begin(), children.end(), [&](const Node* a, const Node* b) { return height(a) > height(b); });
  return children;
}

}  // namespace

void TerminalPresenter::SetLegend(std::string legend) {
  if (legend == legend_) return;
  legend_ = std::move(legend);
  pending_ = true;
}

void TerminalPresenter::SetSize(int columns, int lines) {
  if (columns == columns_ && lines == rows_) return;
  columns_ = columns;
  rows_ = lines;
  pending_ = true;
}

bool TerminalPresenter::Present() {
  if (!pending_ && UIChanges::count() == seen_) return false;
  pending_ = false;
  // Taken before the walk, so a change marked while drawing leads to another drawing on the next
  // call.
  seen_ = UIChanges::count();
  // When fd_ is negative or the size query fails, as it does for a file or pipe, the size already
  // held stays in force.
  if (winsize size{}; fd_ >= 0 && ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
  Collect();
  Compose();
  ++drawings_;
  // write may take only part of the bytes, so each turn continues after those already written.
  for (std::size_t done = 0; fd_ >= 0 && done < screen_.size();) {
    const ssize_t n = write(fd_, screen_.data() + done, screen_.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string& TerminalPresenter::NextLine() {
  // Growing the list may move its strings, so a returned reference should not be kept across
  // another call.
  if (used_ == lines_.size()) lines_.emplace_back();
  std::string& line = lines_[used_++];
  line.clear();
  return line;
}

void TerminalPresenter::Collect() {
  used_ = 0;
  const EventSystem* events = EventSystem::current();
  selected_ = events ? events->currentSelectedGameObject() : nullptr;
  canvases_ = SceneManager::FindObjectsOfType<Canvas>();
  for (const Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    const std::size_t title = used_;
    NextLine() = "== " + canvas->node().name() + " ==";
    CollectNode(canvas->node());
    if (used_ == title + 1) used_ = title;  // nothing to show
  }
  // Drops the lines left from a longer earlier drawing, and any title taken back at the end.
  lines_.resize(used_);
}

void TerminalPresenter::CollectNode(const Node& node) {
  if (!node.activeInHierarchy()) return;
  // Slider derives from Selectable, so it has to be tested first or it would be drawn as a button
  // line. The return also leaves out whatever lies below the slider.
  if (const auto* slider = node.GetComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
    const float share = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    // A share of 0.33 fills lround(6.6) = 7 of the 20 cells and reads 33%.
    const int filled = static_cast<int>(std::lround(share * kBarWidth));
    NextLine() = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
                 std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
    return;
  }
  const auto* selectable = node.GetComponent<Selectable>();
  // A selectable that holds others falls through to the general walk, so the inner ones get lines
  // of their own.
  if (selectable && selectable->isActiveAndEnabled() && !HoldsSelectables(node)) {
    // One line: its texts, or its name when it shows none.
    std::string& line = NextLine();
    line = &node == selected_ ? "> " : "  ";
    // Measured after the marker, so a button without any text can be told apart below.
    const std::size_t start = line.size();
    AppendTexts(node, line);
    if (line.size() == start) line += node.name();
    return;
  }
  for (const auto& component : node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* shown = dynamic_cast<const IShownText*>(component.get())) {
      std::string& line = NextLine();
      shown->AppendShownText(line);
      // Gives the line back, so a component with no text leaves no blank row; NextLine hands the
      // same string out again.
      if (line.empty()) --used_;
    }
  }
  for (const Node* child : TopDown(node)) CollectNode(*child);
}

void TerminalPresenter::AppendTexts(const Node& node, std::string& line) {
  if (!node.activeInHierarchy()) return;
  for (const auto& component : node.components()) {
    const auto* shown = dynamic_cast<const IShownText*>(component.get());
    if (!shown || !component->isActiveAndEnabled()) continue;
    // The two-character marker already ends in a space, so only later texts get a separator: "Buy"
    // and "5" become "> Buy 5".
    if (!line.empty() && line.back() != ' ') line += ' ';
    shown->AppendShownText(line);
  }
  for (const Node* child : node.children()) AppendTexts(*child, line);
}

void TerminalPresenter::Compose() {
  // Terminal control sequences: the first moves the cursor to the top left, the second clears the
  // screen.
  screen_ = "\x1b[H\x1b[2J";
  if (columns_ < kMinColumns || rows_ < kMinLines) {
    screen_ += "Please make the terminal at least " + std::to_string(kMinColumns) + " columns by " +
               std::to_string(kMinLines) + " lines.";
    return;
  }
  const int room = rows_ - 1;  // the legend's line
  std::string cut;
  for (std::size_t i = 0; i < used_ && static_cast<int>(i) < room; ++i) {
    cut = lines_[i];
    CutAt(cut, columns_);
    screen_ += cut;
    screen_ += '\n';
  }
  // Pads down to the last row. With 40 rows, room is 39, and 5 lines are followed by 34 more
  // newlines, which puts the legend on row 40. No newline follows the legend, as that would scroll
  // the top line away.
  screen_.append(static_cast<std::size_t>(std::max(0, room - static_cast<int>(used_))), '\n');
  cut = legend_;
  CutAt(cut, columns_);
  screen_ += cut;
}

}  // namespace engine
