/*
 * Checks how a table of quoted rows becomes the credits text and how that text scrolls.
 * BuildCredits turns each row into lines according to its type; the controller calls on it when
 * its node wakes, shows the result in the label and then moves the scroll area up frame by frame.
 * The last test loads the game's menu scene with its own table, so the types are registered before
 * the scene is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/loc/LocTypes.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "flow/startup/StartUpTypes.h"
#include "platform/PlatformTypes.h"
#include "ui/UITypes.h"
#include "ui/mainmenu/CSVReader.h"
#include "vr/VRTypes.h"
#include "ui/mainmenu/CreditsController.h"

namespace Roadmoor {
namespace {

// The length of one world step in seconds, from which the expected scroll distances are worked
// out.
constexpr float FRAME = 1.0f / 72.0f;
constexpr const char* HEADER = "\"Type\",\"Text 1\",\"Text 2\",\"Text 3\"\n";

class CreditsTest : public ::testing::Test {
 protected:
  // A credits screen made inactive, so its fields are set before it wakes.
  CreditsController& MakeCredits(const std::string& table) {
    engine::Node& screen = world.CreateNode("CreditsScreen");
    screen.SetActive(false);
    area = &world.CreateNode("Content", &screen).AddComponent<engine::RectTransform>();
    area->SetAnchoredPosition({0.0f, -200.0f});
    label = &area->node().AddComponent<engine::Text>();
    label->SetText("Editor text");
    auto& credits = screen.AddComponent<CreditsController>();
    // An empty string leaves the field null, which is how a test asks for a screen without a
    // table.
    if (!table.empty()) credits.creditsCSV = std::make_shared<engine::TextAsset>(table);
    credits.txtCredits = label;
    credits.scrollArea = area;
    // The screen wakes here, after its fields are set; had it been active from the start, it would
    // have woken with none of them.
    screen.SetActive(true);
    return credits;
  }

  engine::testing::HeadlessWorld world;
  // Null until MakeCredits has run; area and label then belong to the same Content node.
  engine::RectTransform* area = nullptr;
  engine::Text* label = nullptr;
};

// An empty type takes the type of the row above, so a second name stays under its person and a row
// after an unknown type stays hidden. A company row writes its heading even with text 1 empty,
// whereas a link row without text 1 adds no line.
TEST_F(CreditsTest, EachRowTypeMakesItsLines) {
  struct Case {
    const char* name;
    std::string rows;
    std::string text;
  };
  const Case cases[] = {
      {"only the header", "", ""},
      {"a company, then a row carrying its type down",
       "\"Company\",\"Studio\",\"\",\"\"\n\"\",\"\",\"Text 2\",\"\"\n",
       "\n\n\n --- <b>Studio</b> ---\n\n\n\n --- <b></b> ---\nText 2\n"},
      {"a person, then a second name under the same role",
       "\"Person\",\"Role\",\"Name A\",\"\"\n\"\",\"\",\"Name B\",\"\"\n", "\n<b>Role</b>\n   Name A\n   Name B\n"},
      {"a dedication with its trailing blank lines", "\"Dedication\",\"For Ada\",\"and Ben\",\"\"\n",
       "<b>For Ada</b>\nand Ben\n\n\n\n"},
      {"title, link and game show text 1 when there is one",
       "\"Title\",\"Roadmoor\",\"unused\",\"\"\n\"Link\",\"\",\"\",\"\"\n\"Game\",\"A night drive\",\"\",\"\"\n",
       "Roadmoor\nA night drive\n"},
      {"section and copyright add texts 2 and 3", "\"Section\",\"Music\",\"Two\",\"Three\"\n\"Copyright\",\"(c)\"\n",
       "\n\n\n --- <b>Music</b> ---\nTwo\nThree\n\n\n\n --- <b>(c)</b> ---\n"},
      {"a person row without a role adds only the name", "\"Person\",\"\",\"Name\",\"Not shown\"\n", "   Name\n"},
      {"texts are trimmed, the type is not", "\"Title\",\"  Roadmoor \t\"\n\" Title\",\"Hidden\"\n", "Roadmoor\n"},
      {"an unknown type, and an empty-type row after it, make nothing",
       "\"Credits\",\"Hidden\",\"\",\"\"\n\"\",\"Hidden too\",\"\",\"\"\n", ""},
      {"an unquoted type reads empty and carries the type above",
       "\"Title\",\"One\"\nTitle,\"Two\"\n", "One\nTwo\n"},
  };
  // One screen without a table serves all cases, since BuildCredits takes its table as an argument
  // and returns the text.
  CreditsController& credits = MakeCredits("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(credits.BuildCredits(HEADER + c.rows), c.text);
  }
}

TEST_F(CreditsTest, TheTableIsShownAtCreationAndTheAffixesAreFields) {
  CreditsController& credits = MakeCredits(std::string(HEADER) + "\"Title\",\"Roadmoor\"\n");
  EXPECT_EQ(credits.credits, "Roadmoor\n");
  EXPECT_EQ(label->text(), "Roadmoor\n");
  EXPECT_EQ(credits.initialAnchoredPosition, engine::Vector2(0.0f, -200.0f));

  // Changed after waking, the fields take effect at the next BuildCredits call. With 0 empty lines
  // the blank line before the role goes, and the new affixes replace the bold tags and the indent.
  credits.emptyLinesBeforeRole = 0;
  credits.personRolePrefix = "[";
  credits.personRolePostfix = "]";
  credits.personNamePrefix = "- ";
  credits.personNamePostfix = ".";
  EXPECT_EQ(credits.BuildCredits(std::string(HEADER) + "\"Person\",\"Role\",\"Name\"\n"), "[Role]\n- Name.\n");
}

TEST_F(CreditsTest, WithoutATableTheLabelKeepsItsTextAndOnlyScrolls) {
  MakeCredits("");
  world.Step(2);
  EXPECT_EQ(label->text(), "Editor text");
  EXPECT_GT(area->anchoredPosition().y, -200.0f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CreditsTest, ScrollsUpUnlessPausedAndRestartsAtEachEnabling) {
  CreditsController& credits = MakeCredits(std::string(HEADER) + "\"Title\",\"Roadmoor\"\n");
  world.Step(10);
  // The speed is 100 units a second, so ten frames of 1/72 second move the area up by about 13.9.
  EXPECT_NEAR(area->anchoredPosition().y, -200.0f + 10 * FRAME * 100.0f, 1e-3f);
  EXPECT_EQ(area->anchoredPosition().x, 0.0f);

  credits.PauseScrolling = true;
  const float held = area->anchoredPosition().y;
  world.Step(10);
  EXPECT_EQ(area->anchoredPosition().y, held);

  credits.PauseScrolling = false;
  // Switching the node off and on puts the area back at its initial position, and one more frame
  // moves it about 1.39 up from there.
  credits.node().SetActive(false);
  credits.node().SetActive(true);
  EXPECT_EQ(area->anchoredPosition(), engine::Vector2(0.0f, -200.0f));
  world.Step(1);
  EXPECT_NEAR(area->anchoredPosition().y, -200.0f + FRAME * 100.0f, 1e-3f);
}

TEST(CreditsContent, TheMenuShowsTheGamesTableWithEveryRowType) {
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  UI::RegisterUITypes();
  RegisterStartUpTypes();
  RegisterPlatformTypes();
  VR::RegisterVRTypes();  // the screens' hosts in the headset
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  // The menu's screens look up their terms: the game's own tables, not what an earlier test left.
  ASSERT_TRUE(engine::loc::LocalizationPackage::LoadTables(content));
  const auto table = content.ReadFile("Resources/UI/Credits.csv");
  ASSERT_TRUE(table);
  CSVReader reader;
  reader.ReadCSV(*table);
  std::set<std::string> types;
  for (const auto& row : reader.entries) {
    // The type and three texts must be present in each row, even where they are empty.
    EXPECT_GE(row.size(), 4u);
    // Empty types are left out, as they only carry on the type above.
    if (!row.empty() && !row[0].empty()) types.insert(row[0]);
  }
  for (const char* type : {"Title", "Link", "Game", "Section", "Company", "Copyright", "Person", "Dedication"})
    EXPECT_TRUE(types.count(type)) << type;

  engine::SceneManager::LoadScene("Scenes/MainMenu_Screens.json");
  world.Step();
  // The argument lets the search find an inactive screen; switching it on below makes sure that it
  // has woken and built its text.
  auto* credits = engine::SceneManager::FindObjectOfType<CreditsController>(true);
  ASSERT_TRUE(credits);
  credits->node().SetActive(true);
  ASSERT_TRUE(credits->txtCredits && credits->scrollArea);
  // Built again from the file read directly, so the scene's screen has to show that same table.
  EXPECT_EQ(credits->credits, credits->BuildCredits(*table));
  EXPECT_EQ(credits->txtCredits->text(), credits->credits);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor
