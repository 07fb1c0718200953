/*
 * Builds the dialog that lets the player choose between a local and a cloud save, and drives it
 * through the cloud save service. A check for differences shows the dialog, fills panel A with the
 * local save and panel B with the cloud one, and keeps the service busy until a button or the
 * submit action answers. The answer is collected by the fixture, the dialog hides and the service
 * is free again. Languages and the cursor flag are static state, so the fixture resets them when
 * it is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/loc/LocalizationPackage.h"
#include "engine/loc/Localize.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/CursorUtil.h"
#include "platform/CloudSavePromptController.h"
#include "platform/CloudSaveService.h"
#include "platform/SaveVersionPanel.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "tests/ui/selection/SelectionTestSupport.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {
namespace {

using engine::loc::LocalizationPackage;
using engine::text::TextMesh;
using Tarnwick::Persistence::SaveGameData;
using Tarnwick::Persistence::SaveGameMetaData;
using Answer = CloudSaveCheckDiffAnswer;

// Makes a save with just the metadata the dialog reads. The default date is an unset one, which
// the dialog must still be able to show.
SaveGameData Save(bool started, int ridesUnlocked, std::string device = "Pixel 9",
                  Tarnwick::Persistence::DateTime saved = {}) {
  SaveGameData save;
  save.saveMetaData = std::make_shared<SaveGameMetaData>();
  save.saveMetaData->isGameStarted = started;
  save.saveMetaData->numRidesUnlocked = ridesUnlocked;
  save.saveMetaData->deviceID = std::move(device);
  save.saveMetaData->SetTimestamp(saved);
  return save;
}

struct Panel {
  SaveVersionPanel* panel = nullptr;
  engine::Button* keep = nullptr;
  // The positions are fixed: MakePanel assigns the texts to the panel's fields by index, and the
  // tests compare them in the same order.
  std::array<TextMesh*, 6> texts{};  // device label and text, date label and text, ride label and text
};

// The dialog as content builds it: two panels with their keep buttons, highlights, header
// texts with their terms, a navigation group on the root, and a service that shows it.
class CloudSavePromptTest : public testing::SelectionTest {
 protected:
  // Each term lists its texts in the order of the languages, English first and Arabic second. The
  // prompt is built in the body, after the members it fills have been initialised.
  CloudSavePromptTest() {
    LocalizationPackage::SetLanguages({{"English", "en"}, {"العربية", "ar"}});
    LocalizationPackage::AddTerm("Start.NewGame", {"New game", "لعبة جديدة"});
    LocalizationPackage::AddTerm("SaveGame.Apple.Device", {"Device", "جهاز"});
    LocalizationPackage::AddTerm("SaveGame.LastSave", {"Last save", "آخر حفظ"});
    LocalizationPackage::AddTerm("SaveGame.Level", {"Ride", "رحلة"});
    LocalizationPackage::AddTerm("SaveGame.Conflict", {"Which save?", "أي حفظ؟"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    locator.Register(localization);
    service.SetPlayerActions(&actions);
    cloudSave.promptController = &Prompt();
    w.log().Clear();  // the selection world's own start
  }
  ~CloudSavePromptTest() override {
    // Languages and the cursor flag outlive the fixture. A test may end with the dialog open, so
    // both are put back for the next one.
    LocalizationPackage::SetLanguages({});
    CursorUtil::_cursorState_CloudSavePrompt = false;
  }

  TextMesh& Text(const std::string& name, engine::Node& parent, const char* term = nullptr) {
    engine::Node& n = w.CreateNode(name, &parent);
    // Only a text with a term gets the localizing component; the others are plain and show what
    // the dialog writes into them.
    if (term) n.AddComponent<engine::loc::Localize>().term = term;
    return n.AddComponent<TextMesh>();
  }
  // Builds one panel with six texts and a keep button. The button's horizontal position is x + 5,
  // so A has it at 5 and B, made with 50, at 55; B therefore lies to the right.
  Panel MakePanel(const std::string& name, engine::Node& parent, float x) {
    Panel p;
    engine::Node& n = w.CreateNode(name, &parent);
    n.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
    for (std::size_t i = 0; i < p.texts.size(); ++i) p.texts[i] = &Text(name + " text " + std::to_string(i), n);
    engine::Node& keep = w.CreateNode(name + " keep", &n);
    auto& rect = keep.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition({x + 5, 5});
    p.keep = &keep.AddComponent<engine::Button>();
    // The references are set inside the callback so that the panel already has them when it wakes.
    p.panel = &engine::testing::AddBeforeWaking<SaveVersionPanel>(n, [&](SaveVersionPanel& panel) {
      panel.deviceLabel = p.texts[0];
      panel.deviceText = p.texts[1];
      panel.lastSaveDateLabel = p.texts[2];
      panel.lastSaveDateText = p.texts[3];
      panel.rideLabel = p.texts[4];
      panel.rideText = p.texts[5];
      panel.keepButton = p.keep;
    });
    return p;
  }
  // Builds the whole dialog and returns its controller. The panels have to exist before the
  // controller is added, because its fields are filled with pointers to them.
  CloudSavePromptController& Prompt() {
    engine::Node& root = w.CreateNode("CloudSavePrompt");
    root.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
    engine::testing::AddBeforeWaking<SelectableGroup>(
        root, [](SelectableGroup& group) { group._initMode = SelectableGroup::InitMode::None; });
    a = MakePanel("A", root, 0);
    b = MakePanel("B", root, 50);
    header = {&Text("Header", root, "SaveGame.Conflict"), &Text("PlayerLabel", root, "SaveGame.Level"),
              &Text("PlayerID", root)};
    // The highlights are nodes of their own and not children of the root, so hiding the dialog
    // does not deactivate them with it.
    highlightA = &w.CreateWith<engine::Image>("Highlight A");
    highlightB = &w.CreateWith<engine::Image>("Highlight B");
    prompt = &engine::testing::AddBeforeWaking<CloudSavePromptController>(root, [&](CloudSavePromptController& c) {
      c.panelA = a.panel;
      c.panelB = b.panel;
      c.panelAhighlight = highlightA;
      c.panelBhighlight = highlightB;
      c.headerText = header[0];
      c.playerIDLabel = header[1];
      c.playerIDText = header[2];
    });
    return *prompt;
  }
  testing::FakeButton& Button(const RoadmoorPlayerActions::Button& action) { return testing::FakeActions::Of(action); }
  // Asks with a local save that was not started and names no device, and a cloud save with two
  // rides unlocked. Panel A thus stands for the local save and B for the cloud one.
  void Ask() {
    cloudSave.CheckForDiff(Save(false, 0, ""), Save(true, 2), [this](Answer answer) { answers.push_back(answer); });
  }

  Tarnwick::Services::LocalizationService& localization =
      w.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
  testing::FakeActions& actions = w.CreateWith<testing::FakeActions>("Actions");
  CloudSaveService& cloudSave = w.CreateWith<CloudSaveService>("CloudSaveService");
  CloudSavePromptController* prompt = nullptr;
  Panel a, b;
  std::array<TextMesh*, 3> header{};
  engine::Image* highlightA = nullptr;
  engine::Image* highlightB = nullptr;
  std::vector<Answer> answers;
};

// A save that was not started reads "New game" whatever its count. Otherwise the cases show the
// count plus one, as 2 gives "3" and 6 gives "7", except that 5 stays "5". The largest int gives
// 2147483648, so the sum must be made in a wider type.
TEST_F(CloudSavePromptTest, TheRideReachedReadsFromTheMetaRecordWhateverItHolds) {
  struct Case {
    bool started;
    int unlocked;
    const char* shown;
  } cases[] = {{false, 3, "New game"}, {true, 0, "1"},        {true, 2, "3"},
               {true, 5, "5"},         {true, 6, "7"},        {true, -4, "-3"},
               {true, INT_MAX, "2147483648"}};
  for (const Case& c : cases) EXPECT_EQ(prompt->GetRideString(Save(c.started, c.unlocked)), c.shown) << c.unlocked;
  // The metadata pointer is null here and must be checked before it is read.
  EXPECT_EQ(prompt->GetRideString(SaveGameData{}), "New game") << "no meta record";
}

TEST_F(CloudSavePromptTest, DisplayFillsBothPanelsAndOutsideARideOnlyAsksForTheCursor) {
  auto& ui = w.CreateWith<UIManager>("UI (no ride)");
  // The UI manager exists but its node is inactive, which stands for being outside a ride.
  ui.node().SetActive(false);
  const std::string modeBefore = actions.Mode();
  EXPECT_FALSE(prompt->node().activeSelf()) << "hidden from its creation";

  Ask();
  EXPECT_TRUE(prompt->node().activeSelf());
  EXPECT_TRUE(prompt->isShowing);
  EXPECT_TRUE(cloudSave.IsBusy());
  EXPECT_TRUE(cloudSave.isWaitingForUserInput);
  const auto texts = [](const Panel& p) {
    std::vector<std::string> shown;
    for (const TextMesh* t : p.texts) shown.push_back(t->text());
    return shown;
  };
  // The date is only checked for not being empty, so the test does not depend on how it is
  // formatted.
  EXPECT_THAT(texts(a), ::testing::ElementsAre("Device", "Unknown", "Last save", ::testing::Not(""), "Ride", "New game"))
      << "an empty device and a default date";
  EXPECT_THAT(texts(b), ::testing::ElementsAre("Device", "Pixel 9", "Last save", ::testing::Not(""), "Ride", "3"));
  EXPECT_EQ(header[0]->text(), "Which save?");
  EXPECT_EQ(header[2]->text(), "") << "the game centre's player name, none here";
  // Showing the dialog makes its own group the selected one, so navigation goes to it.
  EXPECT_EQ(SelectableGroup::SelectedGroup(), prompt->node().GetComponent<SelectableGroup>());

  // With no ride to interrupt, the input mode and the pause flag are left alone; only the cursor
  // flag changes.
  EXPECT_EQ(actions.Mode(), modeBefore);
  EXPECT_FALSE(ui.PrettyPleaseDontPause);
  EXPECT_TRUE(CursorUtil::_cursorState_CloudSavePrompt);
}

// The first press of a direction only brings up the highlight, on panel A; the next one moves it.
// Submitting answers for the highlighted panel, and an answer is given once.
TEST_F(CloudSavePromptTest, HoldingSubmitOnPanelBKeepsTheCloudSaveOnceAndReleasesTheService) {
  Ask();
  w.Step();
  EXPECT_FALSE(highlightA->enabled()) << "no highlight before any input";

  // The press stays set over two steps and so counts twice: the first step highlights A, the
  // second moves on to B.
  Button(actions.navigationMoveRight).wasPressed = true;
  w.Step();
  EXPECT_TRUE(highlightA->enabled());
  w.Step();
  EXPECT_FALSE(highlightA->enabled());
  EXPECT_TRUE(highlightB->enabled());
  // True stands for panel B and false for panel A.
  EXPECT_TRUE(prompt->highlightedPanel);
  // Released before submitting, so the highlight does not move again in the step that answers.
  Button(actions.navigationMoveRight).wasPressed = false;
  EXPECT_TRUE(answers.empty());

  Button(actions.navigationSubmit).held = true;
  w.Step();
  EXPECT_THAT(answers, ::testing::ElementsAre(Answer::KEEP_CLOUD));
  EXPECT_FALSE(cloudSave.IsBusy());
  EXPECT_FALSE(cloudSave.isWaitingForUserInput);
  EXPECT_FALSE(prompt->isShowing);
  EXPECT_FALSE(prompt->node().activeSelf());
  // The highlight is forgotten on hiding, so the next showing starts without one.
  EXPECT_FALSE(prompt->hasHighlight);
  EXPECT_FALSE(CursorUtil::_cursorState_CloudSavePrompt);

  // A second press, or a click on either button, answers nothing more.
  w.Step(2);
  // Submit is still held through the two steps above, and both buttons are clicked after the
  // dialog has closed; the count must stay at one.
  a.keep->Click();
  b.keep->Click();
  EXPECT_EQ(answers.size(), 1u);
}

// Arabic comes first so that English has to set the spacing back from -50 to 0. In the other order
// a dialog that left the spacing alone for English could pass.
TEST_F(CloudSavePromptTest, ArabicSetsItsLineSpacingOnEveryText) {
  for (const auto& [language, code, spacing] :
       {std::tuple{"العربية", "ar", -50.0f}, std::tuple{"English", "en", 0.0f}}) {
    SCOPED_TRACE(code);
    LocalizationPackage::SetLanguageAndCode(language, code);
    Ask();
    std::vector<float> spacings;
    for (const TextMesh* t : header) spacings.push_back(t->lineSpacing);
    for (const Panel* p : {&a, &b})
      for (const TextMesh* t : p->texts) spacings.push_back(t->lineSpacing);
    EXPECT_THAT(spacings, ::testing::Each(spacing));
    // Three header texts and two panels of six make 15, which shows that no text was left out of
    // the check.
    EXPECT_EQ(spacings.size(), 15u);
    // Closes the dialog and frees the service, so that the next language can ask again.
    a.keep->Click();
  }
  EXPECT_THAT(answers, ::testing::ElementsAre(Answer::KEEP_LOCAL, Answer::KEEP_LOCAL));
}

// With nobody to ask, the service answers within the call, logs one error and does not stay busy.
// The local save is the fallback.
TEST_F(CloudSavePromptTest, WithoutAPromptTheLocalSaveIsKeptAtOnce) {
  cloudSave.promptController = nullptr;
  Ask();
  EXPECT_THAT(answers, ::testing::ElementsAre(Answer::KEEP_LOCAL));
  EXPECT_FALSE(cloudSave.IsBusy());
  EXPECT_FALSE(cloudSave.isWaitingForUserInput);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
}

// The controller has no panels, texts or highlights, and gets a save without metadata, the
// smallest int as a count and a null callback. Showing, input and hiding must each cope with what
// is absent without logging an error.
TEST_F(CloudSavePromptTest, ADialogMissingItsPartsStillShowsAndHides) {
  auto& bare = w.CreateWith<CloudSavePromptController>("Bare prompt");
  SaveGameData odd;  // no meta record
  bare.Display(odd, Save(true, INT_MIN, ""), nullptr);
  // Both inputs stay set for three steps, so the highlight and the submit paths run without any
  // panels.
  Button(actions.navigationMoveLeft).wasPressed = true;
  Button(actions.interaction).held = true;
  w.Step(3);
  bare.Hide();
  EXPECT_FALSE(bare.node().activeSelf());
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor
