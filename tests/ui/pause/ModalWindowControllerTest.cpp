/*
 * Drives a yes/no/back dialog in a headless world and checks which buttons show, what their
 * captions read and which actions their clicks run. The fixture registers a few terms and wires
 * the dialog by hand; a test then opens it with InstantiateModalWindow and clicks its buttons,
 * while counters record what ran. Languages and the current culture are static state, so the
 * destructor empties the former and restores the latter.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/loc/CultureInfo.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/pause/ModalWindowController.h"

namespace Roadmoor::testing {
namespace {

using engine::loc::CultureInfo;
using engine::loc::LocalizationPackage;

class ModalWindow : public ::testing::Test {
 protected:
  ModalWindow() {
    LocalizationPackage::SetLanguages({{"English", "en"}});
    LocalizationPackage::AddTerm("Dialog.Question", {"Really?"});
    LocalizationPackage::AddTerm("General.Yes", {"yes"});
    LocalizationPackage::AddTerm("General.No", {"no"});
    LocalizationPackage::AddTerm("Login", {"giriş"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    engine::Node& node = world.CreateNode("Dialog");
    // The node stays inactive until the header, buttons and labels are assigned, so the component
    // is not activated with null references.
    node.SetActive(false);
    dialog = &node.AddComponent<ModalWindowController>();
    dialog->headerText = &world.CreateWith<engine::text::TextMesh>("Header");
    // The tuples hold the addresses of the dialog's own fields, so the assignments in the loop
    // fill in the dialog itself.
    for (auto [button, label, name] : {std::tuple{&dialog->YesButton, &dialog->yesButtonText, "Yes"},
                                       std::tuple{&dialog->NoButton, &dialog->noButtonText, "No"}}) {
      *button = &world.CreateWith<engine::Button>(name);
      *label = &(*button)->node().AddComponent<engine::Text>();
    }
    dialog->BackButton = &world.CreateWith<engine::Button>("Back");
    node.SetActive(true);
  }
  ~ModalWindow() override {
    LocalizationPackage::SetLanguages({});
    CultureInfo::SetCurrentCulture(culture);
  }
  // The counter is captured by reference and its address serves as the key, so it must outlive any
  // click that can reach the action.
  ModalWindowController::Action Count(int& counter) {
    return ModalWindowController::Action::Keyed(&counter, [&counter] { ++counter; });
  }

  engine::testing::HeadlessWorld world;
  ModalWindowController* dialog = nullptr;
  engine::CaptureSink log;
  int yes = 0, no = 0, back = 0;

 private:
  // Initialised before the constructor body runs, so it holds the culture from before the fixture
  // or a test changes anything.
  CultureInfo culture = CultureInfo::CurrentCulture();
};

TEST_F(ModalWindow, TheButtonsShowForTheirKeysAndTheirClicksRunTheCurrentDialogsActions) {
  dialog->InstantiateModalWindow("Dialog.Question", "General.Yes", "", Count(yes), Count(no), Count(back));
  EXPECT_EQ(dialog->headerText->text(), "Really?");
  EXPECT_EQ(dialog->yesButtonText->text(), "YES");
  EXPECT_TRUE(dialog->YesButton->node().activeSelf());
  EXPECT_FALSE(dialog->NoButton->node().activeSelf()) << "an empty key hides the button";
  dialog->BackButton->Click();
  dialog->NoButton->Click();
  EXPECT_EQ(back, 1) << "the cancel still runs the back action";
  EXPECT_EQ(no, 0);

  // A second dialog replaces every action of the first: nothing builds up.
  int yes2 = 0, no2 = 0, back2 = 0;
  dialog->InstantiateModalWindow("Dialog.Question", "General.Yes", "General.No", Count(yes2), Count(no2),
                                 Count(back2));
  EXPECT_TRUE(dialog->NoButton->node().activeSelf());
  for (engine::Button* button : {dialog->YesButton.Get(), dialog->NoButton.Get(), dialog->BackButton.Get()})
    button->Click();
  // The first dialog keeps only its earlier back click, and one click on each button adds one to
  // each counter of the second.
  EXPECT_EQ((std::array{yes, no, back, yes2, no2, back2}), (std::array{0, 0, 1, 1, 1, 1}));
}

TEST_F(ModalWindow, AShownButtonWithoutAnActionLogsAndDoesNothing) {
  dialog->InstantiateModalWindow("Dialog.Question", "General.Yes", "General.No", Count(yes), {}, Count(back));
  EXPECT_TRUE(dialog->NoButton->node().activeSelf());
  // The missing action is reported once while the dialog opens, before any click.
  EXPECT_EQ(log.Matching("button action is null").size(), 1u);
  dialog->NoButton->Click();
  EXPECT_EQ(yes + no + back, 0);
  log.Clear();
  dialog->InstantiateModalWindow("Dialog.Question", "General.Yes", "", Count(yes), {}, Count(back));
  EXPECT_EQ(log.Matching("button action is null").size(), 0u) << "a hidden button needs no action";
}

TEST_F(ModalWindow, CaptionsAreUpperCasedByTheCurrentCulture) {
  // The term stays "giriş" in both rounds and only the culture differs: Turkish turns i into İ,
  // English into I.
  for (auto [culture, caption] : {std::pair{"tr-TR", "GİRİŞ"}, std::pair{"en-US", "GIRIŞ"}}) {
    CultureInfo::SetCurrentCulture(*CultureInfo::Find(culture));
    dialog->InstantiateModalWindow("Dialog.Question", "Login", "", Count(yes), Count(no), Count(back));
    EXPECT_EQ(dialog->yesButtonText->text(), caption) << culture;
  }
}

TEST_F(ModalWindow, AKeyWithoutATranslationShowsTheFallbackAndTheButtonStillWorks) {
  // "Menu.Login" is no term, but its last segment "Login" is, which gives "giriş". "Term" is none
  // either, so that caption is empty, yet the button still works because its key is not.
  dialog->InstantiateModalWindow("Dialog.Question", "Menu.Login", "Not.A.Term", Count(yes), Count(no), Count(back));
  EXPECT_EQ(dialog->yesButtonText->text(), "GIRIŞ") << "the last segment is a key of its own";
  EXPECT_EQ(dialog->noButtonText->text(), "");
  dialog->YesButton->Click();
  dialog->NoButton->Click();
  EXPECT_EQ(yes + no, 2);
}

}  // namespace
}  // namespace Roadmoor::testing
