/*
 * These tests cover the cable box from its rules to its drawing and its data. Cable ends accept or
 * refuse a cable by symbol and colour, and linking a start to an end keeps both sides in step and
 * tells listeners of each change. The view draws a wire as a curve from start to plug and moves
 * the cap along with it. Element views look up sprites and materials in tables, and the last test
 * loads such a table from files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/Content.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"
#include "puzzles/PuzzleTypes.h"
#include "puzzles/cablebox/CableNode.h"
#include "puzzles/cablebox/CableTypeElementViews.h"
#include "puzzles/cablebox/CableTypeTables.h"
#include "puzzles/cablebox/CableView.h"

namespace Roadmoor {
namespace {

using engine::Vector3;

CableData Cable(SymbolType symbol, ColorType color) {
  CableData data;
  data.symbolType = symbol;
  data.colorType = color;
  return data;
}

TEST(CableRules, AnEndAcceptsByItsListsOrRefusesByThemWhenUndesired) {
  using S = SymbolType;
  using C = ColorType;
  struct Case {
    bool isUndesired;
    std::vector<S> symbols;
    std::vector<C> colors;
    CableData cable;
    bool accepted;
  };
  // Symbol and colour must both pass: a green Cross fails where Line and Green are wanted. An
  // empty list asks nothing, one match among several colours is enough, and None on the cable
  // passes a list whether it names wanted or unwanted values.
  const std::vector<Case> cases = {
      {true, {}, {C::Pink}, Cable(S::Cross, C::Pink), false},
      {true, {}, {C::Pink}, Cable(S::Cross, C::Green), true},
      {false, {}, {}, Cable(S::Circle, C::Blue), true},
      {true, {}, {}, Cable(S::Circle, C::Blue), true},
      {false, {S::Line}, {C::Green}, Cable(S::None, C::Green), true},
      {true, {S::Line}, {}, Cable(S::None, C::Blue), true},
      {false, {S::Line}, {C::Green}, Cable(S::Cross, C::Green), false},
      {false, {S::Line}, {C::Pink, C::Blue}, Cable(S::Line, C::Blue), true},
      {false, {}, {C::Pink}, Cable(S::Line, C::None), true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    DesiredCableData desired;
    desired.isUndesired = c.isUndesired;
    desired.symbolTypes = c.symbols;
    desired.colorTypes = c.colors;
    // The cases have no names, so the index in the message tells which one failed.
    EXPECT_EQ(desired.CanAccept(c.cable), c.accepted) << "case " << i;
  }
}

TEST(CableRules, OnlyAStartAndAnEndConnectAndEveryChangedLinkIsTold) {
  engine::testing::HeadlessWorld world;
  auto& a = world.CreateWith<CableStart>("A");
  auto& b = world.CreateWith<CableStart>("B");
  auto& x = world.CreateWith<CableEnd>("X");
  auto& y = world.CreateWith<CableEnd>("Y");
  std::vector<std::string> told;
  for (CableNode* n : std::vector<CableNode*>{&a, &b, &x, &y})
    n->onConnectedNodeChanged += engine::Delegate<void(CableNode*)>(
        [&told](CableNode* sender) { told.push_back(sender->node().name()); });
  // The record is cleared before each change, so every expectation sees only the calls made by its
  // own change, in order.
  const auto tells = [&](auto&& change) {
    told.clear();
    change();
    return told;
  };
  using Told = std::vector<std::string>;

  // Two starts, two ends or a missing partner are refused.
  EXPECT_FALSE(CableNode::Connect(&a, &b));
  EXPECT_FALSE(CableNode::Connect(&x, &y));
  EXPECT_FALSE(CableNode::Connect(&a, nullptr));
  EXPECT_EQ(tells([&] { EXPECT_TRUE(CableNode::Connect(&a, &x)); }), (Told{"A", "X"}));
  EXPECT_EQ(tells([&] { EXPECT_FALSE(CableNode::Connect(&x, &a)); }), Told{}) << "already linked to each other";
  // X gives A up before it takes B: X's and A's changes, then B's and X's.
  EXPECT_EQ(tells([&] { b.ConnectTo(&x); }), (Told{"X", "A", "B", "X"}));
  EXPECT_EQ(a.connectedNode.Get(), nullptr);
  EXPECT_EQ(x.connectedNode.Get(), &b);
  EXPECT_EQ(tells([&] { b.Disconnect(); }), (Told{"B", "X"}));
  EXPECT_EQ(tells([&] { b.Disconnect(); }), Told{});
  EXPECT_FALSE(x.IsInputSatisfied()) << "an unconnected end is never satisfied";
  // The end wants blue and gets a blue cable. Its symbol list is empty, so Line doesn't matter.
  a.cableData = Cable(SymbolType::Line, ColorType::Blue);
  x.desiredCableData.colorTypes = {ColorType::Blue};
  a.ConnectTo(&x);
  EXPECT_TRUE(x.IsInputSatisfied());
}

// A cable whose line renderer sits at `origin`; set up before it wakes, as content would.
struct CableRig {
  explicit CableRig(engine::testing::HeadlessWorld& world, Vector3 origin = Vector3(0.0f), bool worldSpace = true) {
    engine::Node& node = world.CreateNode("Cable");
    // The node stays inactive until the view has its line and cap, so it never wakes half wired.
    node.SetActive(false);
    node.SetPosition(origin);
    line = &node.AddComponent<engine::LineRenderer>();
    line->useWorldSpace = worldSpace;
    cap = &world.CreateNode("Cap", &node);
    // This offset is the cap's resting place, to which a reset must return it.
    cap->SetLocalPosition({0, -0.1f, 0});
    view = &node.AddComponent<CableView>();
    view->lineRenderer = line;
    view->cableCapTransform = cap;
    node.SetActive(true);
  }
  engine::LineRenderer* line;
  engine::Node* cap;
  CableView* view;
};

TEST(CableDrawing, LongerWiresTakeMorePointsAndEndExactlyWhereTheyArePlugged) {
  engine::testing::HeadlessWorld world;
  CableRig rig(world);
  EXPECT_FALSE(rig.line->enabled()) << "hidden until first drawn";
  struct Case {
    float distance;
    int points;
  };
  // The counts fit ten points per unit plus one, held between 10 and 30: a distance of 1.5 gives
  // 16 and 2.05 gives 21, while 0.5 would give 6 and is raised to 10, and 5 would give 51 and is
  // cut to 30.
  for (const Case c : {Case{0.0f, 10}, Case{0.5f, 10}, Case{1.5f, 16}, Case{2.05f, 21}, Case{5.0f, 30}, Case{9.0f, 30}}) {
    // Straight up: the start lies not left of the end, so both control points stand off to -x.
    const Vector3 start(0.3f, 0.2f, 0.0f), final = start + Vector3(0.0f, c.distance, 0.0f);
    rig.view->UpdateLineRenderer(start, final);
    const auto points = rig.line->positions();
    ASSERT_EQ(rig.line->positionCount(), c.points) << c.distance;
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), final);
    const float n = static_cast<float>(c.points);
    // Both control points stand off sideways by half the distance between the ends.
    const Vector3 h(c.distance / 2.0f, 0.0f, 0.0f);
    // The step before the last is 2 / n: the point before the end lies at t = (n - 2) / n.
    const Vector3 beforeLast = CableView::XY((n - 2.0f) / n, start, start - h, final - h, final);
    EXPECT_NEAR(glm::distance(points[points.size() - 2], beforeLast), 0.0f, 1e-5f) << c.distance;
  }
  rig.view->UpdateLineRenderer({0, 0, 0}, {0, 0.5f, 0});
  const Vector3 middle = rig.line->positions()[5];  // t = 0.5 of ten points
  // The wire is 0.5 long, so both control points lie at x = -0.25, and 3/8 of their sum of -0.5 is
  // -0.1875.
  EXPECT_NEAR(middle.x, -0.1875f, 1e-6f) << "(p1 + p2) x 3/8 with both at -d/2";
  EXPECT_NEAR(middle.y, 0.25f, 1e-6f);
  EXPECT_EQ(rig.cap->position(), Vector3(0, 0.5f, 0)) << "the cap sits where the wire is plugged";
  EXPECT_TRUE(rig.line->enabled());

  rig.view->UpdateLineRenderer({0, 0, 0}, {1, 0, 0});
  // The control points are shifted only along x, so a level wire stays flat.
  EXPECT_NEAR(rig.line->positions()[3].y, 0.0f, 1e-6f);
  EXPECT_GT(rig.line->positions()[1].x, 0.0f) << "left to right: the start's control point stands off to +x";

  rig.view->ResetLineRenderer();
  EXPECT_FALSE(rig.line->enabled());
  EXPECT_EQ(rig.cap->localPosition(), Vector3(0, -0.1f, 0));
}

TEST(CableDrawing, ALineInLocalSpaceTakesItsPointsInItsOwnSpace) {
  engine::testing::HeadlessWorld world;
  CableRig rig(world, {10, 0, 0}, false);
  // Given only the end, the view starts the wire at the line's own position. The end at 12 becomes
  // 2 in the space of a line standing at 10.
  rig.view->UpdateLineRenderer(Vector3(12, 0, 0));
  EXPECT_EQ(rig.line->positions().front(), Vector3(0.0f)) << "from the line's own origin";
  EXPECT_EQ(rig.line->positions().back(), Vector3(2, 0, 0));
  // The distance is 2, which gives 2 x 10 + 1 points.
  EXPECT_EQ(rig.line->positionCount(), 21);
  EXPECT_EQ(rig.cap->position(), Vector3(12, 0, 0)) << "the cap is placed in the world";
}

class CableElementViewTest : public ::testing::Test {
 protected:
  CableElementViewTest() {
    // The warnings name a table by its file name without folder or extension, so the paths must be
    // set for the messages expected below.
    symbols->SetPath("Config/Trunk/Symbols.json");
    colors->SetPath("Config/Trunk/Colors.json");
    // One entry per table leaves every other symbol and colour missing, which the test uses for
    // its warnings.
    symbols->_symbolTypeData = {SymbolTypeDataTable::Entry{SymbolType::Cross, cross}};
    colors->_colorTypeData = {ColorTypeDataTable::Entry{ColorType::Pink, pink}};
  }
  engine::testing::HeadlessWorld world;
  std::shared_ptr<SymbolTypeDataTable> symbols = std::make_shared<SymbolTypeDataTable>();
  std::shared_ptr<ColorTypeDataTable> colors = std::make_shared<ColorTypeDataTable>();
  std::shared_ptr<engine::Sprite> cross = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Material> pink = std::make_shared<engine::Material>();
};

TEST_F(CableElementViewTest, AKnownEntryIsShownAndAMissingOneWarnsAndLeavesTheElement) {
  SymbolTypeElementView symbol;
  symbol.image = &world.CreateWith<engine::Image>("Symbol");
  symbol.symbolTable = symbols;
  IGenericViewExtensions::SetAndUpdateView(symbol, SymbolType::Cross);
  EXPECT_EQ(symbol.image->sprite, cross);
  IGenericViewExtensions::SetAndUpdateView(symbol, SymbolType::Circle);
  // The sprite set before stays in place when the lookup fails; the image isn't blanked.
  EXPECT_EQ(symbol.image->sprite, cross);
  EXPECT_TRUE(world.log().Contains("[CableBox] No symbol assigned for Circle from Symbols"));

  ColorTypeElementView color;
  auto& renderer = world.CreateWith<engine::MeshRenderer>("Plug");
  const auto old = std::make_shared<engine::Material>();
  // Two slots show that a found material fills all of them and a missing one changes none.
  renderer.sharedMaterials = {old, old};
  color.renderer = &renderer;
  color.colorTable = colors;
  IGenericViewExtensions::SetAndUpdateView(color, ColorType::Blue);
  EXPECT_EQ(renderer.sharedMaterials, (std::vector<std::shared_ptr<engine::Material>>{old, old}));
  EXPECT_TRUE(world.log().Contains("[CableBox] No entry found for Blue in Colors"));
  IGenericViewExtensions::SetAndUpdateView(color, ColorType::Pink);
  EXPECT_EQ(renderer.sharedMaterials, (std::vector<std::shared_ptr<engine::Material>>{pink, pink}));
  // One warning for each failed lookup, and none for the two that succeeded.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 2);
}

TEST(CableTables, AnEntryNamingAnUnknownSymbolIsLeftOutAndTheOthersLoad) {
  // The files below name their types as text, so these have to be registered before anything is
  // loaded.
  engine::RegisterUITypes();
  RegisterPuzzleTypes();
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("roadmoor-cable-tables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  // The stream is a temporary that closes at the end of the statement, so each file is complete on
  // disk before it is read.
  const auto write = [&](const char* name, const char* text) { std::ofstream(root / name) << text; };
  write("Cross.json", R"({"type": "engine.Sprite", "fields": {"name": "Cross"}})");
  write("Symbols.json", R"({"type": "Roadmoor.SymbolTypeDataTable", "fields": {"_symbolTypeData": [
    {"key": "Cross", "value": {"asset": "Cross.json"}},
    {"key": "Star", "value": {"asset": "Cross.json"}},
    {"key": "Line", "value": {"asset": "Cross.json"}}]}})");
  {
    // The world and the content loader live in this inner block, so they are gone before their
    // folder is removed.
    engine::testing::HeadlessWorld world;
    engine::Content content(world.world(), root);
    const auto table =
        std::dynamic_pointer_cast<SymbolTypeDataTable>(content.LoadAsset("Symbols.json", engine::AssetKind::Config));
    ASSERT_TRUE(table);
    // Star is the one unknown key and gives the one error. It stands between two good entries, so
    // finding Line as well as Cross shows that loading goes on after it.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(table->GetSpriteFor(SymbolType::Cross));
    EXPECT_TRUE(table->GetSpriteFor(SymbolType::Line));
    EXPECT_FALSE(table->GetSpriteFor(SymbolType::Circle));
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Roadmoor
