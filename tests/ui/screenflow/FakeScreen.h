#pragma once
// Plain screens that record every call into one shared transcript, so a test reads back the
// order in which a group or history showed, hid and faded them.
#include <string>
#include <vector>

#include "ui/screenflow/IScreen.h"
#include "ui/screenflow/IScreenFader.h"

namespace screenflow_testing {

using Cindervale::ScreenFlow::IScreen;
using Cindervale::ScreenFlow::IScreenFader;
using Transcript = std::vector<std::string>;

class FakeScreen : public IScreen {
 public:
  FakeScreen(std::string name, Transcript& transcript, bool visible = false)
      : name(std::move(name)), visible(visible), transcript_(transcript) {}

  [[nodiscard]] engine::Node* Transform() const override { return nullptr; }
  [[nodiscard]] IScreenFader* ScreenFader() const override { return fader; }
  [[nodiscard]] Cindervale::ScreenFlow::CrossSceneScreen* CrossSceneScreen() const override {
    return nullptr;
  }
  [[nodiscard]] bool IsVisible() const override { return visible; }
  void Show() override {
    transcript_.push_back("show " + name);
    visible = true;
  }
  void Hide() override {
    transcript_.push_back("hide " + name);
    visible = false;
  }

  std::string name;
  bool visible;
  IScreenFader* fader = nullptr;

 private:
  Transcript& transcript_;
};

// A fader that records and, like a finished fade, leaves its screen shown or hidden.
class FakeFader : public IScreenFader {
 public:
  FakeFader(FakeScreen& screen, Transcript& transcript) : screen_(screen), transcript_(transcript) {
    screen.fader = this;
  }
  [[nodiscard]] bool IsFading() const override { return fading; }
  void FadeIn() override {
    transcript_.push_back("fade in " + screen_.name);
    screen_.visible = true;
  }
  void FadeOut() override {
    transcript_.push_back("fade out " + screen_.name);
    screen_.visible = false;
  }

  bool fading = false;

 private:
  FakeScreen& screen_;
  Transcript& transcript_;
};

}  // namespace screenflow_testing
