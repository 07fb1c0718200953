/*
 * Holds the editor data of the node library in one constant table and hands it out in two ways:
 * whole, as a read-only span, or row by row, looked up by type name. Registration code passes a
 * type name and gets back a title, category and colour as strings of its own. The table is fixed
 * at compile time and nothing here changes it, so calls can come in any order and from any thread.
 */
#include "narrative_nodes/NodeLibrary.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Roadmoor {

namespace {

// Shared by the rows that appear under this category; rows with {} there have an empty category
// instead.
constexpr std::string_view CUSTOM = "Custom Nodes";

// The size is spelled out and must follow the rows. One row too many does not compile, but one too
// few does: the spare entry is then filled with empty views, and a lookup of an empty type name
// would find it instead of throwing. The type column is the lookup key, so each name must match
// what registration passes, letter for letter.
constexpr std::array<NodeLibraryEntry, 35> TABLE{{
    {"CarBranchDecisionsNarrativeNode", "Car Decisions", CUSTOM, "e6e699"},
    {"CarBranchModeNarrativeNode", "Car Mode", CUSTOM, "e6e699"},
    {"CarJumpToNarrativeNode", "Car Jump To", CUSTOM, "e6e699"},
    {"CarSpeedOverDistanceNarrativeNode", "Car Speed (Marker)", CUSTOM, "e6e699"},
    {"CarSpeedOverTimeNarrativeNode", "Car Speed (Time)", CUSTOM, "e6e699"},
    {"CarSplineMarkerNarrativeNode", "Car Spline Marker", CUSTOM, "e6e699"},
    {"ChangeCameraNode", "Change Camera", CUSTOM, "e699e6"},
    {"ForceCameraNarrativeNode", "Force Camera", CUSTOM, "8512ba"},
    {"ShakeCameraNarrativeNode", "Camera Shake", CUSTOM, "99dbe6"},
    {"CameraEffectNarrativeNode", "Camera Effect", {}, "8512ba"},
    {"EffectControlNode", "Effect Control", {}, "8512ba"},
    {"ScreenFaderNarrativeNode", "Fade Screen", CUSTOM, "9c99e6"},
    {"SetPostprocessingProfileV1NarrativeNode", "Post Effect V1", CUSTOM, "e699e6"},
    {"SetPostprocessingProfileV2NarrativeNode", "Post Effect V2", CUSTOM, "e699e6"},
    {"ChangeEnvironmentNode", "Change Environment", CUSTOM, "e699e6"},
    {"SetActiveNarrativeNode", "Set Active", CUSTOM, "99dbe6"},
    {"ControlParticleEmitterNarrativeNode", "Control Particles", CUSTOM, "9c99e6"},
    {"ControlAnimationNarrativeNode", "Control Animation", CUSTOM, "e69999"},
    {"CharacterAnimationNarrativeNode", "Character Animation", CUSTOM, "e69999"},
    {"TweenNarrativeNode", "Tween", CUSTOM, "9c99e6"},
    {"CutsceneNarrativeNode", "Cutscene", CUSTOM, "e5007d"},
    {"ControlAudioNarrativeNode", "Control Audio", CUSTOM, "e699a4"},
    {"InteractableNarrativeNode", "Interactable", CUSTOM, {}},
    {"InteractableStateNarrativeNode", "Interactable State", CUSTOM, {}},
    {"InteractableValueNarrativeNode", "Interactable Value", CUSTOM, {}},
    {"InteractableControlNode", "Interactable Control", CUSTOM, {}},
    {"SetInteractableNarrativeNode", "Set Interactable", CUSTOM, "99dbe6"},
    {"SetInteractionObligatoryNarrativeNode", "Set Interaction Unskippable", CUSTOM, "99dbe6"},
    {"RequireInteractionNarrativeNode", "Require Interaction", CUSTOM, "e6b999"},
    {"InventoryAddNode", "Inventory.Add", CUSTOM, "335577"},
    {"InventoryRemoveNode", "Inventory.Remove", CUSTOM, "335577"},
    {"InventoryItemToggleNode", "Inventory.ToggleItem", CUSTOM, "335577"},
    {"InventoryRequestNode", "Inventory.Request", CUSTOM, "335577"},
    {"PuzzleStartNode", "Puzzle.Start", {}, "84e8b9"},
    {"UnlockAchievementNode", "Unlock Achievement", CUSTOM, "FFFFFF"},
}};

}  // namespace

// The span points into the constant table, and the views in it point to string literals, so both
// stay valid for the whole run of the program.
std::span<const NodeLibraryEntry> NodeLibraryTable() { return TABLE; }

// Searches from the top for an exact, case-sensitive match, so of two rows with the same type the
// first would win. An unknown type throws, which makes a node added without a table row show up
// when its data is first asked for.
engine::graph::NodeInfo NodeLibraryInfo(std::string_view type) {
  const auto* entry = std::find_if(TABLE.begin(), TABLE.end(), [type](const NodeLibraryEntry& e) { return e.type == type; });
  if (entry == TABLE.end()) throw std::logic_error("node type without editor data: " + std::string(type));
  // The views are copied into strings; an empty category or colour becomes an empty string.
  return {.title = std::string(entry->title), .category = std::string(entry->category), .colour = std::string(entry->colour)};
}

}  // namespace Roadmoor
