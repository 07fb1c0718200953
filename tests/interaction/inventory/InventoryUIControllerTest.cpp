/*
 * Writes keys into the player record, opens the inventory screen through the UI manager and reads
 * back slots, dots and arrows. The controller finds the item for a key in a lookup built from
 * availableItems, cuts the record's list into pages of as many entries as there are slots, and
 * fills the slots from the current page. Services and controller are in place before ui.Init, and
 * the world is stepped after each opening and closing before results are checked. VR state and
 * languages are static, so tests share them unless they are reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/RectTransform.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "interaction/InteractionTypes.h"
#include "interaction/inventory/InventoryAlphaModifier.h"
#include "interaction/inventory/InventoryUIController.h"
#include "ui/UIManager.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace {

using engine::loc::LocalizationPackage;
using Roadmoor::InventoryItem;
using Roadmoor::InventoryUIController;
using Roadmoor::UIInventoryItem;

const engine::Color NORMAL{0.5f, 0.5f, 0.5f, 1};
const engine::Color ACTIVE{1, 1, 0, 1};

// The sprite's name is taken from itemKey first, since the key is moved from afterwards.
std::shared_ptr<InventoryItem> ItemWithSprite(std::string itemKey, std::string saveGameKey = "") {
  auto item = std::make_shared<InventoryItem>();
  item->sprite = std::make_shared<engine::Sprite>();
  item->sprite->name = itemKey + "Sprite";
  item->itemKey = std::move(itemKey);
  item->saveGameKey = std::move(saveGameKey);
  return item;
}

// The ride's interface with an inventory of three slots, three page dots and two arrows under
// a curved canvas, the save-game and localisation services, and items "I0".."I9" plus "Map"
// (also saved as "OldMap"). Slots are built as a scene builds them: on the inactive screen.
class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() {
    Roadmoor::UI::RegisterUITypes();
    LocalizationPackage::SetLanguages({{"English", "en"}});
    // Just two keys get a term. The items I0 to I9 have none and their slots show the key itself
    // as title, while a key with neither item nor term shows an empty one.
    LocalizationPackage::AddTerm("Interactables/Map", {"Old map"});
    LocalizationPackage::AddTerm("Interactables/Ghost", {"A ghost"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    locator.Register(player);
    locator.Register(localization);
    player.CurrentPlayerData = std::make_shared<Tarnwick::Persistence::PlayerData>();

    screen.SetActive(false);
    inventory = &screen.AddComponent<InventoryUIController>();
    inventory->availableItems = std::make_shared<Roadmoor::InventoryItemCollection>();
    auto& items = inventory->availableItems->items;
    for (int i = 0; i < 10; ++i) items.push_back(ItemWithSprite("I" + std::to_string(i)));
    items.push_back(nullptr);
    items.push_back(map);
    for (int i = 0; i < 3; ++i) {
      engine::Node& slotNode = world.CreateNode("Slot" + std::to_string(i), &screen);
      auto& slot = slotNode.AddComponent<UIInventoryItem>();
      slot.group = &slotNode.AddComponent<engine::CanvasGroup>();
      slot.button = &slotNode.AddComponent<engine::Button>();
      engine::Node& title = world.CreateNode("Title", &slotNode);
      title.AddComponent<engine::RectTransform>();
      slot.title = &title.AddComponent<engine::Text>();
      slot.image = &world.CreateNode("Image", &slotNode).AddComponent<engine::Image>();
      inventory->itemSlots.emplace_back(&slot);
      auto& dot = world.CreateNode("Dot" + std::to_string(i), &screen).AddComponent<Roadmoor::UIInventoryPageDot>();
      dot.image = &dot.node().AddComponent<engine::Image>();
      dot.normal = NORMAL;
      dot.active = ACTIVE;
      inventory->pageDots.emplace_back(&dot);
    }
    inventory->knobLeft = &world.CreateNode("Left", &screen);
    inventory->knobRight = &world.CreateNode("Right", &screen);
    ui.inventoryController = inventory;
    // Init comes last, after the services are registered and the controller is assigned, because
    // the interface root looks its services up there.
    ui.Init();
  }
  // Both settings are static and would otherwise carry over into the next test in the same
  // process.
  ~InventoryTest() override {
    Roadmoor::VR::OXR::enabled = false;
    LocalizationPackage::SetLanguages({});
  }

  void SetContent(std::vector<std::string> keys) { player.CurrentPlayerData->inventoryContent = std::move(keys); }
  static std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("I" + std::to_string(i));
    return keys;
  }
  // Opens the screen through the interface root; the push lands after the frame's updates.
  void Open() {
    ui.OpenInventory();
    world.Step();
  }
  void Close() {
    inventory->CloseInventory();
    world.Step();
  }
  UIInventoryItem& Slot(int i) { return *inventory->itemSlots[i]; }
  // A slot's title, or "-" when the slot is not shown.
  std::string Shown(int i) {
    auto& slot = Slot(i);
    // A slot can be hidden by an inactive node or by zero alpha, and both read as "-"; an empty
    // title means a slot that is shown but has no text.
    const bool shown = slot.node().activeSelf() && slot.group->alpha > 0 && slot.button->interactable();
    return shown ? slot.title->text() : "-";
  }
  std::vector<std::string> ShownSlots() { return {Shown(0), Shown(1), Shown(2)}; }

  // Declared first among the members, so it exists before the nodes and components made from it
  // and is destroyed after the other members.
  engine::testing::HeadlessWorld world;
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  Tarnwick::Persistence::PlayerService& player = world.CreateWith<Tarnwick::Persistence::PlayerService>("Player");
  Tarnwick::Services::LocalizationService& localization =
      world.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
  Roadmoor::UIManager& ui = world.CreateWith<Roadmoor::UIManager>("UI");
  engine::CurvedUISettings& curved = world.CreateWith<engine::CurvedUISettings>("Canvas");
  engine::Node& screen = world.CreateNode("Inventory", &curved.node());
  std::shared_ptr<InventoryItem> map = ItemWithSprite("Map", "OldMap");
  InventoryUIController* inventory = nullptr;
  engine::CaptureSink log;
};

TEST_F(InventoryTest, PagesDotsArrowsAndSlotsFollowTheContentAndThePage) {
  struct Case {
    const char* name;
    int items;
    int pageBefore;
    int page;
    int dotsOn;
    int activeDot;  // -1: every dot in its normal colour
    bool left, right;
    std::vector<std::string> slots;
  };
  // Pages hold three entries, so seven items make three pages and the third starts at entry 2 * 3
  // = 6, which is I6 alone. A page of 9 is clamped to 2 and one of -3 to 0. With a single page its
  // dot is on but keeps the normal colour.
  const Case cases[] = {
      {"no items", 0, 0, 0, 0, -1, false, false, {"-", "-", "-"}},
      {"one full page", 3, 0, 0, 1, -1, false, false, {"I0", "I1", "I2"}},
      {"seven items, third page", 7, 2, 2, 3, 2, true, false, {"I6", "-", "-"}},
      {"seven items, middle page", 7, 1, 1, 3, 1, true, true, {"I3", "I4", "I5"}},
      {"a page past the end is clamped", 7, 9, 2, 3, 2, true, false, {"I6", "-", "-"}},
      {"a page before the first is clamped", 4, -3, 0, 2, 0, false, true, {"I0", "I1", "I2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetContent(Keys(c.items));
    // Written straight into the controller, past the limits that NextPage and PrevPage keep, so it
    // is the opening that has to clamp it.
    inventory->currentPage = c.pageBefore;
    Open();
    EXPECT_EQ(inventory->itemsPerPage, 3);
    EXPECT_EQ(inventory->currentPage, c.page);
    for (int i = 0; i < 3; ++i) {
      const auto& dot = *inventory->pageDots[i];
      EXPECT_EQ(dot.node().activeSelf(), i < c.dotsOn) << "dot " << i;
      if (i < c.dotsOn) {
        EXPECT_EQ(dot.image->color, i == c.activeDot ? ACTIVE : NORMAL) << "dot " << i;
      }
    }
    EXPECT_EQ(inventory->knobLeft->activeSelf(), c.left);
    EXPECT_EQ(inventory->knobRight->activeSelf(), c.right);
    EXPECT_EQ(ShownSlots(), c.slots);
    Close();
  }
}

TEST_F(InventoryTest, ThePageIsClampedWhenTheContentShrinksAndWhenTurnedPastTheEnd) {
  SetContent(Keys(7));
  Open();
  inventory->NextPage();
  inventory->NextPage();
  inventory->NextPage();
  EXPECT_EQ(inventory->currentPage, 2);
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I6", "-", "-"}));

  player.CurrentPlayerData->RemoveInventoryItem("I6");
  player.CurrentPlayerData->RemoveInventoryItem("I5");
  // Five entries are left, which makes two pages, so the page goes from 2 to 1 and shows I3 and
  // I4.
  inventory->UpdateInventory();
  EXPECT_EQ(inventory->currentPage, 1) << "the record's own list is shown, not a copy";
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I3", "I4", "-"}));
  EXPECT_FALSE(inventory->knobRight->activeSelf());
  inventory->PrevPage();
  inventory->PrevPage();
  EXPECT_EQ(inventory->currentPage, 0);
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I0", "I1", "I2"}));
}

TEST_F(InventoryTest, TurningAPageSelectsOnTheNewPageAtOnce) {
  auto& input = world.CreateWith<Roadmoor::InputService>("Input");
  input._forceNavigationFocusInEditor = true;
  locator.Register(input);
  ui.Init();  // the interface root looks its services up at its start
  auto& group = screen.AddComponent<Roadmoor::SelectableGroup>();
  group._ignoreInactiveSelectables = false;  // the slots wake with the screen
  group.Rediscover(true, false);
  inventory->_selectableGroup = &group;
  SetContent(Keys(7));
  Open();
  // Entering the group leaves a navigation request, which the test applies by hand to get the
  // selection.
  input.navigationRequestHandler.ApplyNavigationRequest();
  ASSERT_TRUE(Slot(0).button->hasSelection()) << "pushing the screen entered its group";
  // Drops the selection, so that finding the button selected later proves that turning the page
  // asked for it anew.
  Slot(0).button->OnDeselect();

  inventory->NextPage();
  EXPECT_EQ(Roadmoor::SelectableGroup::SelectedGroup(), &group);
  input.navigationRequestHandler.ApplyNavigationRequest();
  EXPECT_TRUE(Slot(0).button->hasSelection()) << "selected again in the entered group, without delay";
  // The selected group is static state and points at a component of this test's world, so it is
  // left before the world goes.
  Roadmoor::SelectableGroup::ExitSelectedGroup();
}

TEST_F(InventoryTest, EitherKeyOfAnItemShowsItsPictureAndTitleAndUnknownKeysShowOnlyATitle) {
  for (const char* key : {"Map", "OldMap"}) {
    SCOPED_TRACE(key);
    SetContent({key, "Ghost", "Nothing"});
    Open();
    EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"Old map", "A ghost", ""}));
    EXPECT_EQ(Slot(0).image->sprite, map->sprite);
    EXPECT_EQ(Slot(1).image->sprite, nullptr) << "the known item's picture never shows under another title";
    EXPECT_EQ(Slot(1).button->onClick.GetPersistentEventCount(), 0u);

    // The unknown keys are clicked first, while no item is displayed; after the click on slot 0 a
    // null result could no longer show that they do nothing.
    Slot(1).button->Click();
    Slot(2).button->Click();
    EXPECT_EQ(ui.DisplayedLookAtItem(), nullptr) << "an unknown key has no click action";
    Slot(0).button->Click();
    EXPECT_EQ(ui.DisplayedLookAtItem(), map);
    // Clears the displayed item, as the second pass again expects none before it clicks slot 0.
    ui.DisplayLookAt(std::shared_ptr<InventoryItem>());
    Close();
  }
}

TEST_F(InventoryTest, TheContentIsReadAtEveryOpeningAndAnEditedContentDrawsEveryEntry) {
  SetContent({"I0"});
  Open();
  EXPECT_EQ(ui.ScreenHistory().Screens.size(), 1u);
  Close();
  EXPECT_EQ(ui.ScreenHistory().Screens.size(), 0u);
  EXPECT_FALSE(screen.activeSelf());

  // The record changes while the screen is closed and the test does not call UpdateInventory, so
  // the new entry has to be picked up by the opening.
  player.CurrentPlayerData->AddInventoryItem("I1");
  Open();
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I0", "I1", "-"}));
  Close();

  // An edited save: a repeated and an unknown key.
  SetContent({"I2", "I2", "Nothing"});
  Open();
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I2", "I2", ""}));
  Close();

  player.CurrentPlayerData = nullptr;
  Open();
  EXPECT_EQ(ui.ScreenHistory().Screens.size(), 1u) << "no record: the screen still opens";
  EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"I2", "I2", ""})) << "and the slots stay as they were";
}

TEST_F(InventoryTest, ItemsStandUnderBothKeysAndALaterItemWinsAKey) {
  inventory->availableItems->items.push_back(ItemWithSprite("I0"));
  // The lookup is filled again by hand to take in the added item. That item shares the key I0 and
  // replaces the earlier one, so the count stays at ten plus two keys for the map.
  inventory->Init();
  EXPECT_EQ(inventory->items.size(), 12u) << "ten items, the map under two keys; the empty entry skipped";
  EXPECT_EQ(inventory->items.at("OldMap"), map);
  EXPECT_EQ(inventory->items.at("I0"), inventory->availableItems->items.back());
}

TEST_F(InventoryTest, HiddenSlotsFadeWithTheirCanvasGroupOrAreSwitchedOff) {
  Roadmoor::VR::OXR::enabled = true;
  // The template has an inactive child with a child of its own, so the layer check below covers
  // nodes that a walk over active nodes alone would miss.
  map->lookAtModel = std::make_shared<engine::NodeTemplate>(engine::Json::parse(R"({"nodes": [
    {"id": 1, "name": "MapModel"}, {"id": 2, "name": "Hidden", "parent": 1, "active": false},
    {"id": 3, "name": "Deep", "parent": 2}]})"));
  map->position = {1, 2, 3};
  map->rotation = {0, 90, 0};
  map->scale = {2, 2, 2};
  auto& rig = world.CreateWith<Roadmoor::VR::OXR_Rig>("Rig");
  rig.blackBackgroundBox = &world.CreateWith<Roadmoor::VR::OXRBlackBackgroundBox>("Box");
  // A static pointer to a component owned by this test's world; it is set back to null at the end
  // so that it does not outlive the rig.
  Roadmoor::VR::OXR_Rig::staticRig = &rig;

  inventory->onlyHideUnusedSlots = true;
  SetContent({"I0", "Map"});
  Open();
  // Kept as a reference across the reopening, so the later check for zero children looks at the
  // same node the copy stood under.
  engine::Node& image = Slot(1).image->node();
  ASSERT_EQ(image.childCount(), 1u);
  engine::Node& copy = *image.GetChild(0);
  const int uiLayer = engine::LayerMask::NameToLayer("UI");
  EXPECT_EQ(copy.layer(), uiLayer);
  EXPECT_EQ(copy.Find("Hidden/Deep")->layer(), uiLayer) << "inactive descendants too";
  EXPECT_EQ(copy.localPosition(), (engine::Vector3{1, 2, 3}));
  EXPECT_NEAR(copy.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(copy.localScale(), (engine::Vector3{2, 2, 2}));
  // The flat picture turns transparent, as the model copy takes its place in the slot.
  EXPECT_EQ(Slot(1).image->color.a, 0.0f);
  const auto& drawnInFront = rig.blackBackgroundBox->originalRenderQueues();
  EXPECT_TRUE(std::any_of(drawnInFront.begin(), drawnInFront.end(),
                          [&](const auto& added) { return added.node.Get() == &copy; }));
  EXPECT_EQ(Slot(0).image->node().childCount(), 0u) << "an item without model makes no copy";
  const auto& titleRect = *Slot(1).title->node().GetComponent<engine::RectTransform>();
  EXPECT_EQ(titleRect.anchorMin(), engine::Vector2(0.5f));
  EXPECT_EQ(titleRect.anchorMax(), engine::Vector2(0.5f));
  Close();

  // Slot 1 has no entry now. With onlyHideUnusedSlots its node stays active at zero alpha and
  // cannot be clicked; without it the node itself is switched off.
  SetContent({"I0"});
  Open();
  EXPECT_TRUE(Slot(1).node().activeSelf()) << "only hidden";
  EXPECT_EQ(Slot(1).group->alpha, 0.0f);
  EXPECT_FALSE(Slot(1).button->interactable());
  EXPECT_EQ(image.childCount(), 0u) << "and its copy removed";
  Close();

  inventory->onlyHideUnusedSlots = false;
  Open();
  EXPECT_FALSE(Slot(1).node().activeSelf());
  EXPECT_FALSE(Slot(1).button->interactable());
  Close();
  Roadmoor::VR::OXR_Rig::staticRig = nullptr;
}

TEST_F(InventoryTest, DrawingCurvesTheNewSlotsAndTheBackdropClearsOnlyInVR) {
  Open();
  EXPECT_GE(curved.effectPasses(), 1);
  // The two counts have to agree, so a surplus of dirty marks or of effect passes would fail here.
  EXPECT_EQ(curved.dirtyMarks(), curved.effectPasses());
  EXPECT_GT(curved.curvedGraphics(), 0u);

  for (const bool vr : {false, true}) {
    Roadmoor::VR::OXR::enabled = vr;
    engine::Node& backdrop = world.CreateNode("Backdrop");
    // The backdrop is off while image and colour are set and is switched on last, so the modifier
    // finds both ready. In VR just the alpha goes to 0; red, green and blue keep their values.
    backdrop.SetActive(false);
    auto& modifier = backdrop.AddComponent<Roadmoor::InventoryAlphaModifier>();
    auto& picture = backdrop.AddComponent<engine::Image>();
    picture.color = {0.2f, 0.3f, 0.4f, 0.8f};
    modifier.bgImages.emplace_back(&picture);
    backdrop.SetActive(true);
    world.Step();
    EXPECT_EQ(picture.color, (engine::Color{0.2f, 0.3f, 0.4f, vr ? 0.0f : 0.8f}));
  }
}

}  // namespace
