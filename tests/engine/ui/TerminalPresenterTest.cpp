// The terminal presenter: what the canvases show, drawn only when it changed.
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TerminalPresenter.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::ElementsAre;

class TerminalPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events = &w.CreateWith<engine::EventSystem>("EventSystem");
    menu = &w.CreateNode("PauseMenu");
    menu->AddComponent<engine::Canvas>();
    Label(w.CreateNode("Title", menu), "Paused");
    for (const char* caption : {"Resume", "Settings", "Main menu"}) {
      engine::Node& button = w.CreateNode(std::string(caption) + "Button", menu);
      button.AddComponent<engine::Button>();
      Label(w.CreateNode("Label", &button), caption);
    }
    events->SetSelectedGameObject(menu->children()[2]);
    engine::Node& hud = w.CreateNode("Subtitles");
    hud.AddComponent<engine::Canvas>();
    subtitle = &w.CreateNode("Line", &hud).AddComponent<engine::text::TextMesh>();
    subtitle->SetText("Hop in.");
    w.CreateNode("Loading", &hud).AddComponent<engine::Slider>().SetValue(0.25f);
  }
  static void Label(engine::Node& node, const char* text) { node.AddComponent<engine::Text>().SetText(text); }

  engine::testing::HeadlessWorld w;
  engine::EventSystem* events = nullptr;
  engine::Node* menu = nullptr;
  engine::text::TextMesh* subtitle = nullptr;
};

TEST_F(TerminalPresenterTest, ShowsTheCanvasesAndDrawsAgainOnlyWhenSomethingChanged) {
  engine::TerminalPresenter presenter;
  EXPECT_TRUE(presenter.Present());
  EXPECT_THAT(presenter.lines(), ElementsAre("== PauseMenu ==", "Paused", "  Resume", "> Settings", "  Main menu",
                                             "== Subtitles ==", "Hop in.", "[#####...............] 25%"));

  // Nothing changed: no drawing and no allocation, frame after frame.
  w.Step();
  presenter.Present();
  const std::size_t before = bench::AllocationCount();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(presenter.Present());
  EXPECT_EQ(bench::AllocationCount(), before);
  EXPECT_EQ(presenter.drawings(), 1u);

  // The selection moves, a button goes, the line changes, the legend is set: each is drawn.
  events->SetSelectedGameObject(menu->children()[3]);
  menu->children()[1]->SetActive(false);
  subtitle->SetText("Long way to anywhere.");
  presenter.SetLegend("Return: choose");
  EXPECT_TRUE(presenter.Present());
  EXPECT_THAT(presenter.lines(), ElementsAre("== PauseMenu ==", "Paused", "  Settings", "> Main menu",
                                             "== Subtitles ==", "Long way to anywhere.", "[#####...............] 25%"));
  EXPECT_EQ(presenter.drawings(), 2u);
  subtitle->SetText("Long way to anywhere.");
  EXPECT_FALSE(presenter.Present());

  // A right-to-left text reads as the renderer lays it out; a hidden canvas is gone.
  subtitle->isRightToLeftText = true;
  subtitle->SetText("\xd8\xa8\xd9\x8a\xd8\xaa");  // three Arabic letters, first to last
  menu->SetActive(false);
  EXPECT_TRUE(presenter.Present());
  EXPECT_THAT(presenter.lines(),
              ElementsAre("== Subtitles ==", "\xd8\xaa\xd9\x8a\xd8\xa8", "[#####...............] 25%"));
}

// The screen goes to the descriptor in one write, cut to the width, the legend last; a
// screen too small shows only its one line.
TEST_F(TerminalPresenterTest, WritesTheScreenCutToTheTerminal) {
  int pipe_[2];
  ASSERT_EQ(pipe(pipe_), 0);
  fcntl(pipe_[0], F_SETFL, O_NONBLOCK);
  auto drain = [&] {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  };
  engine::TerminalPresenter presenter(pipe_[1]);
  presenter.SetSize(40, 12);
  presenter.SetLegend("Up/W Down/S: move  Return/Space: choose  Escape: pause");
  ASSERT_TRUE(presenter.Present());
  const std::string screen = drain();
  EXPECT_EQ(screen.rfind("\x1b[H\x1b[2J== PauseMenu ==\nPaused\n", 0), 0u) << screen;
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 11);
  EXPECT_TRUE(screen.ends_with("Up/W Down/S: move  Return/Space: choose "));

  presenter.SetSize(39, 12);
  ASSERT_TRUE(presenter.Present());
  EXPECT_EQ(drain(), "\x1b[H\x1b[2JPlease make the terminal at least 40 columns by 12 lines.");
  close(pipe_[0]);
  close(pipe_[1]);
}

}  // namespace
