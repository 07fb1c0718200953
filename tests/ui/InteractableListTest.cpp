// Which interactable the markers take as closest to the centre of the view.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Camera.h"
#include "interaction/RegisteredInteractable.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ui/UIInteractableListUtils.h"

namespace Roadmoor::testing {
namespace {

using UI::UIInteractable;
using UI::UIInteractableListUtils;

// Checks how the interactable nearest the centre of the view is chosen and which objects get a
// distance to the camera. At appends a record for each object it creates, and Closest runs the
// search over that list with the fixture's camera, so an index into records follows the order of
// the calls.
class InteractableListTest : public UIManagerTest {
 protected:
  InteractableListTest() : camera(world.CreateWith<engine::Camera>("Camera")) {}

  RegisteredInteractable& At(engine::Vector3 position, bool farAwayHides = false) {
    engine::Node& node = world.CreateNode("Object" + std::to_string(records.size()));
    // Inactive while its field is set, so the component wakes with disableIfFarAway in place.
    node.SetActive(false);
    node.SetPosition(position);
    auto& interactable = node.AddComponent<RegisteredInteractable>();
    interactable.disableIfFarAway = farAwayHides;
    node.SetActive(true);
    records.push_back(std::make_shared<UIInteractable>(interactable));
    return interactable;
  }
  std::shared_ptr<UIInteractable> Closest() { return UIInteractableListUtils::FindClosest(records, camera); }

  engine::Camera& camera;
  UI::UIInteractableList records;
};

TEST_F(InteractableListTest, OnATieTheFirstRegisteredWins) {
  // The first two mirror each other about the centre and tie; the third is further off.
  At({1, 0, 5});
  At({-1, 0, 5});
  At({0, 3, 5});
  EXPECT_EQ(Closest(), records[0]);
  EXPECT_FLOAT_EQ(records[0]->viewportCenterDistance, records[1]->viewportCenterDistance);
}

TEST_F(InteractableListTest, AnObjectBehindTheCameraIsNeverSelected) {
  // Straight behind, it lies on the view axis and would project to the centre if depth were
  // ignored.
  RegisteredInteractable& behind = At({0, 0, -5});
  At({2, 1, 5});
  EXPECT_EQ(Closest(), records[1]);
  EXPECT_FALSE(records[0]->isVisible);
  EXPECT_EQ(behind.sqrDistanceToPlayer, std::numeric_limits<float>::max());
}

TEST_F(InteractableListTest, MutedInteractionsSelectNothing) {
  At({0, 0, 5});
  root->MuteInteractions();
  EXPECT_EQ(Closest(), nullptr);
  root->UnmuteInteractions();
  EXPECT_EQ(Closest(), records[0]);
}

TEST_F(InteractableListTest, OnlyObjectsThatHideWhenFarAwayGetTheirDistanceToTheCamera) {
  // 0 + 9 + 16 = 25; the twin at the same place keeps its 7.
  RegisteredInteractable& hides = At({0, 3, 4}, true);
  RegisteredInteractable& stays = At({0, 3, 4}, false);
  stays.sqrDistanceToPlayer = 7;
  UIInteractableListUtils::CalcSqrDistances(records, camera);
  EXPECT_FLOAT_EQ(hides.sqrDistanceToPlayer, 25);
  EXPECT_EQ(stays.sqrDistanceToPlayer, 7);
}

}  // namespace
}  // namespace Roadmoor::testing
