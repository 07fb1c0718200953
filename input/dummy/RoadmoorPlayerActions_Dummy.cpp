/*
 * Fills the catalogue's fields with dummy actions: a button gets the key its row in a small fixed
 * table names, or none, and a two-axis action is made without a key. Rows are matched by member
 * pointer, so their order has no meaning.
 */
#include "input/dummy/RoadmoorPlayerActions_Dummy.h"

#include <algorithm>
#include <iterator>

#include "input/dummy/PlayerActionTwoAxis_Dummy.h"
#include "input/dummy/PlayerAction_Dummy.h"

namespace Roadmoor {
namespace {

using R = RoadmoorPlayerActions;
using K = engine::KeyCode;

struct CheatKey {
  R::Button R::*field;
  K key;
};

// One key per action, since a dummy action holds a single key: cheatsSkipNode, which the devices
// catalogue binds to CapsLock and F2, answers to F2 here.
constexpr CheatKey kCheatKeys[] = {
    {&R::cheatsToggleCheatMenu, K::F1},      {&R::cheatsToggleUI, K::U},
    {&R::cheatsJumpToNextCheckpoint, K::F3}, {&R::cheatsSkipNode, K::F2},
    {&R::cheatsFastForwardDriving, K::F4},   {&R::cheatsCycleQualitySettings, K::Q},
    {&R::cheatsCycleFontScaling, K::F},      {&R::cheatsSwitchCamera1, K::N},
    {&R::cheatsSwitchCamera2, K::M},         {&R::cheatsSwitchToNextCamera, K::B},
    {&R::cheatsSwitchToPrevCamera, K::V},    {&R::cheatsPauseEditor, K::P},
    {&R::cheatsIndex0, K::Alpha0},           {&R::cheatsIndex1, K::Alpha1},
    {&R::cheatsIndex2, K::Alpha2},           {&R::cheatsIndex3, K::Alpha3},
    {&R::cheatsIndex4, K::Alpha4},           {&R::cheatsIndex5, K::Alpha5},
    {&R::cheatsIndex6, K::Alpha6},           {&R::cheatsIndex7, K::Alpha7},
    {&R::cheatsIndex8, K::Alpha8},           {&R::cheatsIndex9, K::Alpha9},
    {&R::cheatsPointerLeft, K::LeftArrow},   {&R::cheatsPointerRight, K::RightArrow},
    {&R::cheatsPointerUp, K::UpArrow},       {&R::cheatsPointerDown, K::DownArrow},
    {&R::cheatsPointerClick, K::Return},     {&R::cheatsPointerScroll, K::LeftControl},
};

}  // namespace

void RoadmoorPlayerActions_Dummy::CreateActions() {
  for (const auto& e : ButtonActionTable()) {
    // cheatsToggleUI finds its row and gets K::U, while a button without a row, such as
    // interaction, runs to the end and gets K::None.
    const auto cheat = std::find_if(std::begin(kCheatKeys), std::end(kCheatKeys),
                                    [&](const CheatKey& c) { return c.field == e.field; });
    this->*e.field =
        std::make_shared<PlayerAction_Dummy>(cheat == std::end(kCheatKeys) ? K::None : cheat->key);
  }
  for (const auto& e : TwoAxisActionTable()) this->*e.field = std::make_shared<PlayerActionTwoAxis_Dummy>();
}

}  // namespace Roadmoor
