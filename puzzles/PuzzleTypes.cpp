/*
 * Describes the puzzle classes to the engine's reflection: a string name for each type, then
 * string names, member pointers and, for some fields, default values. RegisterPuzzleTypes is the
 * way in; it runs one helper per group of classes and then registers the controller, the
 * placeholder puzzle and its overlay itself. The helpers share no variables and pass their results
 * on through engine::Reflect and engine::RegisterEnum. The selection kit goes first, so
 * ZETOSelectable is registered before the drums, bars and camera parts name it as their base. A
 * new field, method or enumerator gets its reflected name from an entry added here.
 */
#include "puzzles/PuzzleTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuOverlayBase.h"
#include "puzzles/PlaceholderPuzzleSystem.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "puzzles/PuzzleSystemController.h"
#include "puzzles/cablebox/CableEndView.h"
#include "puzzles/cablebox/CableNode.h"
#include "puzzles/cablebox/CableStartView.h"
#include "puzzles/cablebox/CableTypeTables.h"
#include "puzzles/cablebox/CableView.h"
#include "puzzles/cablebox/DesiredCableDataView.h"
#include "puzzles/cablebox/TrunkEscapePuzzle.h"
#include "puzzles/lockedbox/Bar.h"
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"
#include "puzzles/magiccamera/HoloObject.h"
#include "puzzles/magiccamera/MagicCamObjectsSpawner.h"
#include "puzzles/magiccamera/MagicCamera.h"
#include "puzzles/magiccamera/MagicCameraPart.h"
#include "puzzles/lockedbox/Drum.h"
#include "puzzles/lockedbox/LockedBoxPuzzleEffect.h"
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "puzzles/selection/ZETOSelectablesController.h"
#include "puzzles/shellgame/MustardBottle.h"
#include "puzzles/shellgame/MustardMontePuzzle.h"
#include "puzzles/fireflies/FireFlyPuzzleSystem.h"
#include "puzzles/fireflies/FireFlySystem.h"
#include "puzzles/radio/LanguagePuzzle.h"
#include "puzzles/radio/RadioSlider.h"
#include "puzzles/radio/TwisterPuzzle.h"
#include "puzzles/scarecrows/BinocularsFitter.h"
#include "puzzles/scarecrows/Scarecrow.h"
#include "puzzles/scarecrows/ScarecrowPuzzleCamera.h"
#include "puzzles/scarecrows/ScarecrowPuzzleController.h"
#include "puzzles/scarecrows/SelectScarecrowPuzzleLogic.h"
#include "puzzles/scarecrows/ShowScarecroPuzzleBinoculars.h"
#include "puzzles/cutscene/CutscenePuzzleController.h"
#include "puzzles/cutscene/CutscenePuzzlePartController.h"
#include "puzzles/slideviewer/RobotDoublesPuzzle.h"
#include "puzzles/streetsigns/FindAsperStreetPuzzleController.h"
#include "puzzles/slideviewer/UIViewMasterImageContainer.h"
#include "framework/settings/SettingsService.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "ride/parameters/ParameterAnimator.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "puzzles/shootinggallery/Crosshair.h"
#include "puzzles/shootinggallery/Highscore3D_Counter.h"
#include "puzzles/shootinggallery/Highscore3D_Popup.h"
#include "puzzles/shootinggallery/HighscorePopupTrigger.h"
#include "puzzles/shootinggallery/Shootable.h"
#include "puzzles/shootinggallery/ShootingGalleryPuzzleSystem.h"
#include "engine/data/NodeTemplate.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/splines/SplineFollower.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "puzzles/hanggliding/GliderMovement.h"
#include "puzzles/hanggliding/HangglidingPuzzle.h"
#include "puzzles/outside/OutsideInteractionPuzzle.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "engine/render/Light.h"

namespace Roadmoor {

namespace {

// The fields a drum or bar has as a locked-box element; those of a selectable come with Base.
template <class T>
engine::TypeBuilder<T>& LockedBoxElementFields(engine::TypeBuilder<T>& t) {
  // The type of t depends on T, so the word template has to stand before Base and Field, or the <
  // after them would be read as a comparison. The reference returned at the end of the chain lets
  // Drum and Bar append their own fields to the same builder. Spelling out the Ref types avoids
  // deducing them from the member pointers, whose class is the one that declares the member and
  // may be a base of T.
  return t.template Base<ZETOSelectable>()
      .template Field<engine::Ref<engine::HighlightEffect>>("outlineHighlight", &T::outlineHighlight)
      .template Field<engine::Ref<engine::GlowEffect>>("glowHighlight", &T::glowHighlight);
}

// A field added to ZETOSelectable in this helper reaches drums, bars and camera parts through
// Base, without an entry in their own registrations.
void RegisterSelectionKit() {
  // Each pair ties a text name to an enumerator by its identifier, so reordering the enum leaves
  // the pairs right. A new enumerator needs its own pair to have a name.
  engine::RegisterEnum<ZETOInputManager::InputType>(
      "Roadmoor.ZETOInputManager.InputType", {{"mouse", ZETOInputManager::InputType::mouse},
                                              {"touch", ZETOInputManager::InputType::touch},
                                              {"gamepad", ZETOInputManager::InputType::gamepad}});
  // The value after a member pointer is the field's default and is written in a matching type:
  // false for a flag, 0.1f and 160.0f for floats. Where none follows, as for selectionCamera, the
  // registration gives no default. With selectionActive at false, selection stays off until
  // something switches it on.
  engine::Reflect<ZETOInputManager>("Roadmoor.ZETOInputManager")
      .Field("selectionCamera", &ZETOInputManager::selectionCamera)
      .Field("selectionActive", &ZETOInputManager::selectionActive, false)
      .Field("CoolDownTime", &ZETOInputManager::CoolDownTime, 0.1f)
      .Field("selectionCone", &ZETOInputManager::selectionCone, 160.0f)
      .Field<engine::BoundEvent<>>("onSubmit", &ZETOInputManager::onSubmit)
      .Field<ZETOInputManager::Vector2FloatEvent>("onNavigationMove", &ZETOInputManager::onNavigationMove)
      .Field<engine::BoundEvent<>>("onCancel", &ZETOInputManager::onCancel);
  // A selectable left at the default is not interactable until something enables it. The
  // underscore of _interactable is part of the registered name. This free function takes the
  // member's address, so the member has to stay accessible from here; making it private would
  // break the build unless the function became a friend.
  engine::Reflect<ZETOSelectable>("Roadmoor.ZETOSelectable")
      .Field("_interactable", &ZETOSelectable::_interactable, false)
      .Field("selectionPivot", &ZETOSelectable::selectionPivot)
      .Field("onClicked", &ZETOSelectable::onClicked)
      .Field("onHoverEnter", &ZETOSelectable::onHoverEnter)
      .Field("onHoverExit", &ZETOSelectable::onHoverExit)
      .Field("onSelectionEnter", &ZETOSelectable::onSelectionEnter)
      .Field("onSelectionExit", &ZETOSelectable::onSelectionExit)
      .Field("onInteractableEnabled", &ZETOSelectable::onInteractableEnabled)
      .Field("onInteractableDisabled", &ZETOSelectable::onInteractableDisabled);
  // layerMaskName gets no default here, unlike the three numbers before it, so its starting value
  // is whatever the class itself gives it.
  engine::Reflect<ZETOSelectablesController>("Roadmoor.ZETOSelectablesController")
      .Field("distanceFactor", &ZETOSelectablesController::distanceFactor, 1.0f)
      .Field("angleFactor", &ZETOSelectablesController::angleFactor, 0.02f)
      .Field("rayDistance", &ZETOSelectablesController::rayDistance, 100.0f)
      .Field("layerMaskName", &ZETOSelectablesController::layerMaskName);
}

// Goes from the parts to the whole: the icon enum, the drums and bars, the pair that joins them,
// then the puzzle with its drumPairs.
void RegisterLockedBox() {
  // The list has eight icons, the same number as the default of sidesProDrum in the puzzle below.
  // The two are written down separately, so adding or removing an icon calls for a look at that
  // number too.
  engine::RegisterEnum<Drum::Icon>("Roadmoor.Drum.Icon", {{"Hangglider", Drum::Icon::Hangglider},
                                                          {"Restaurant", Drum::Icon::Restaurant},
                                                          {"Airplane", Drum::Icon::Airplane},
                                                          {"LockedBox", Drum::Icon::LockedBox},
                                                          {"Silo", Drum::Icon::Silo},
                                                          {"Ambulance", Drum::Icon::Ambulance},
                                                          {"SmashedCar", Drum::Icon::SmashedCar},
                                                          {"Letter", Drum::Icon::Letter}});
  // The helper runs first and hands back the builder, so the selectable and highlight fields
  // precede the drum's own. Both icons default to Hangglider: a drum left at its defaults has
  // currentIcon equal to correctIcon, so a drum that is to start in a wrong position needs at
  // least one of the two set.
  LockedBoxElementFields(engine::Reflect<Drum>("Roadmoor.Drum"))
      .Field("objectName", &Drum::objectName)
      .Field("currentIcon", &Drum::currentIcon, Drum::Icon::Hangglider)
      .Field("correctIcon", &Drum::correctIcon, Drum::Icon::Hangglider)
      .Field("rotationDirection", &Drum::rotationDirection, 1)
      .Field("normalSymbols", &Drum::normalSymbols)
      .Field("bluredSybmols", &Drum::bluredSybmols)
      .Field("normalEyes", &Drum::normalEyes)
      .Field("bluredEyes", &Drum::bluredEyes);
  // The two slide pivots are registered beside the selectionPivot that comes with ZETOSelectable.
  // All three names end up on the same type, so a further pivot needs a name that none of them
  // uses.
  LockedBoxElementFields(engine::Reflect<Bar>("Roadmoor.Bar"))
      .Field("animator", &Bar::animator)
      .Field("selectionPivotBeforeSlide", &Bar::selectionPivotBeforeSlide)
      .Field("selectionPivotAfterSlide", &Bar::selectionPivotAfterSlide);
  // Groups two drums and one bar under a single name. It is registered ahead of the puzzle, so the
  // pair is described by the time drumPairs is.
  engine::Reflect<DrumPair>("Roadmoor.DrumPair")
      .Field("drum1", &DrumPair::drum1)
      .Field("drum2", &DrumPair::drum2)
      .Field("bar", &DrumPair::bar);
  // The first three entries, the registration lifetime and the started and solved events, open the
  // registration of each puzzle in these helpers with the same strings, so content can treat the
  // puzzles alike. The defaults of turnsBeforeBlured, turnsBeforeBluredEyes and turnsBeforeEyes
  // step through 1, 2 and 3, and the last equals numberOfTurns. Lowering numberOfTurns to 2 alone
  // would leave turnsBeforeEyes above it, so tune the four together.
  engine::Reflect<OpenBoxPuzzleSystemV2>("Roadmoor.OpenBoxPuzzleSystemV2")
      .Field<RegisterScope>("registrationLifetime", &OpenBoxPuzzleSystemV2::registrationLifetime,
                            RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &OpenBoxPuzzleSystemV2::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &OpenBoxPuzzleSystemV2::onPuzzleSolved)
      .Field("drumPairs", &OpenBoxPuzzleSystemV2::drumPairs)
      .Field("sidesProDrum", &OpenBoxPuzzleSystemV2::sidesProDrum, 8)
      .Field("rotationTime", &OpenBoxPuzzleSystemV2::rotationTime, 0.5f)
      .Field("carRig", &OpenBoxPuzzleSystemV2::carRig)
      .Field("numberOfTurns", &OpenBoxPuzzleSystemV2::numberOfTurns, 3)
      .Field("speedMultiplier", &OpenBoxPuzzleSystemV2::speedMultiplier, 10.0f)
      .Field("turnsBeforeBlured", &OpenBoxPuzzleSystemV2::turnsBeforeBlured, 1)
      .Field("turnsBeforeBluredEyes", &OpenBoxPuzzleSystemV2::turnsBeforeBluredEyes, 2)
      .Field("turnsBeforeEyes", &OpenBoxPuzzleSystemV2::turnsBeforeEyes, 3)
      .Field("manyEyeanimationCurve", &OpenBoxPuzzleSystemV2::manyEyeanimationCurve)
      .Field("_rotateDrumEvent", &OpenBoxPuzzleSystemV2::_rotateDrumEvent)
      .Field("_barSlideOut", &OpenBoxPuzzleSystemV2::_barSlideOut)
      .Field("_barSlideFail", &OpenBoxPuzzleSystemV2::_barSlideFail)
      .Field("_barBlocked", &OpenBoxPuzzleSystemV2::_barBlocked)
      .Method("TeleportCar", &OpenBoxPuzzleSystemV2::TeleportCar);
  // None of the three fields has a default here, so the scene data has to supply the nodes and
  // both transforms for the effect to have something to work on.
  engine::Reflect<LockedBoxPuzzleEffect>("Roadmoor.LockedBoxPuzzleEffect")
      .Field("visibleSceneNodes", &LockedBoxPuzzleEffect::visibleSceneNodes)
      .Field("puzzleTransform", &LockedBoxPuzzleEffect::puzzleTransform)
      .Field("targetPuzzleTransform", &LockedBoxPuzzleEffect::targetPuzzleTransform);
}

// Built up in layers: the two enums, plain cable data, lookup tables keyed by the enums, the
// views, the pairs of model and view, and last the puzzle that refers to them.
void RegisterCableBox() {
  // None has a name of its own here and in ColorType, and it is the default wherever a single
  // symbol or color is registered below. A value nobody set therefore reads as no symbol or no
  // color, and not as Cross or Pink.
  engine::RegisterEnum<SymbolType>("Roadmoor.SymbolType", {{"None", SymbolType::None},
                                                          {"Cross", SymbolType::Cross},
                                                          {"Line", SymbolType::Line},
                                                          {"Circle", SymbolType::Circle}});
  engine::RegisterEnum<ColorType>("Roadmoor.ColorType", {{"None", ColorType::None},
                                                        {"Pink", ColorType::Pink},
                                                        {"Green", ColorType::Green},
                                                        {"Blue", ColorType::Blue}});
  // A cable carries one color and one symbol. What an end asks for is the separate
  // DesiredCableData, so a field added here does not appear on the wanting side.
  engine::Reflect<CableData>("Roadmoor.CableData")
      .Field("colorType", &CableData::colorType, ColorType::None)
      .Field("symbolType", &CableData::symbolType, SymbolType::None);
  // In contrast to CableData the symbols and colors are plural here, so one end can accept more
  // than one of each. isUndesired defaults to false; an entry has to be switched over explicitly
  // before it stands for something unwanted.
  engine::Reflect<DesiredCableData>("Roadmoor.DesiredCableData")
      .Field("isUndesired", &DesiredCableData::isUndesired, false)
      .Field("symbolTypes", &DesiredCableData::symbolTypes)
      .Field("colorTypes", &DesiredCableData::colorTypes);
  // The start and the end of a cable each wrap a single piece of data: CableData for what is
  // offered, DesiredCableData for what is asked for.
  engine::Reflect<CableStart>("Roadmoor.CableStart").Field("cableData", &CableStart::cableData);
  engine::Reflect<CableEnd>("Roadmoor.CableEnd").Field("desiredCableData", &CableEnd::desiredCableData);
  // The nested Entry needs a registration and a name of its own, and the name follows the nesting
  // with dots. An entry whose key was never set has the key None, so it describes the empty symbol
  // and not a real one.
  engine::Reflect<SymbolTypeDataTable::Entry>("Roadmoor.SymbolTypeDataTable.Entry")
      .Field("key", &SymbolTypeDataTable::Entry::key, SymbolType::None)
      .Field("value", &SymbolTypeDataTable::Entry::value);
  engine::Reflect<SymbolTypeDataTable>("Roadmoor.SymbolTypeDataTable")
      .Field("_symbolTypeData", &SymbolTypeDataTable::_symbolTypeData);
  // Has the same shape as the symbol table but is a separate type, since its key is a ColorType. A
  // field added to one table's entry does not carry over to the other.
  engine::Reflect<ColorTypeDataTable::Entry>("Roadmoor.ColorTypeDataTable.Entry")
      .Field("key", &ColorTypeDataTable::Entry::key, ColorType::None)
      .Field("value", &ColorTypeDataTable::Entry::value);
  engine::Reflect<ColorTypeDataTable>("Roadmoor.ColorTypeDataTable")
      .Field("_colorTypeData", &ColorTypeDataTable::_colorTypeData);
  // The registered name model differs from the member _model. The string and the pointer are
  // independent: renaming the member leaves the registered name as it is, while changing the
  // string cuts off whatever looks the field up under the old one.
  engine::Reflect<SymbolTypeElementView>("Roadmoor.SymbolTypeElementView")
      .Field("image", &SymbolTypeElementView::image)
      .Field("symbolTable", &SymbolTypeElementView::symbolTable)
      .Field("model", &SymbolTypeElementView::_model, SymbolType::None);
  // Mirrors the symbol view with a renderer in place of the image. Here too model stands for the
  // member _model, this time holding a ColorType.
  engine::Reflect<ColorTypeElementView>("Roadmoor.ColorTypeElementView")
      .Field("renderer", &ColorTypeElementView::renderer)
      .Field("colorTable", &ColorTypeElementView::colorTable)
      .Field("model", &ColorTypeElementView::_model, ColorType::None);
  // The element views are plural, so a start can show its symbol and its color in more than one
  // spot. Each element view has its own table reference, which is why the start registers none.
  engine::Reflect<CableStartView>("Roadmoor.CableStartView")
      .Field("button", &CableStartView::button)
      .Field("selectionFrame", &CableStartView::selectionFrame)
      .Field("symbolTypeViews", &CableStartView::symbolTypeViews)
      .Field("colorTypeViews", &CableStartView::colorTypeViews);
  // One set of these references serves the color and another the symbol in the view below, so a
  // field added to this struct appears for both.
  engine::Reflect<DesiredCableDataView::ElementReferences>("Roadmoor.DesiredCableDataView.ElementReferences")
      .Field("container", &DesiredCableDataView::ElementReferences::container)
      .Field("mainImage", &DesiredCableDataView::ElementReferences::mainImage)
      .Field("isUndesiredImage", &DesiredCableDataView::ElementReferences::isUndesiredImage);
  // Unlike CableStartView, which leaves the tables to its element views, this view has both tables
  // itself and needs each of them set.
  engine::Reflect<DesiredCableDataView>("Roadmoor.DesiredCableDataView")
      .Field("colorReferences", &DesiredCableDataView::colorReferences)
      .Field("symbolReferences", &DesiredCableDataView::symbolReferences)
      .Field("symbolTable", &DesiredCableDataView::symbolTable)
      .Field("colorTable", &DesiredCableDataView::colorTable);
  // The end has one material for each outcome: neutral, success and failure. None has a default
  // here, so an end that is to show all three needs all three assigned.
  engine::Reflect<CableEndView>("Roadmoor.CableEndView")
      .Field("button", &CableEndView::button)
      .Field("neutralMaterial", &CableEndView::neutralMaterial)
      .Field("successMaterial", &CableEndView::successMaterial)
      .Field("failureMaterial", &CableEndView::failureMaterial)
      .Field("lightBulb", &CableEndView::lightBulb)
      .Field("attachTransform", &CableEndView::attachTransform)
      .Field("desiredCableDataUI", &CableEndView::desiredCableDataUI);
  engine::Reflect<CableView>("Roadmoor.CableView")
      .Field("lineRenderer", &CableView::lineRenderer)
      .Field("cableCapTransform", &CableView::cableCapTransform);
  using Puzzle = TrunkEscapePuzzle;
  // Pairs one model object with the view that shows it. The start and end versions use the same
  // two field names, cable and cableView, but are distinct types, so data written for one has to
  // name the right type.
  engine::Reflect<Puzzle::CableStartViewModel>("Roadmoor.TrunkEscapePuzzle.CableStartViewModel")
      .Field("cable", &Puzzle::CableStartViewModel::cable)
      .Field("cableView", &Puzzle::CableStartViewModel::cableView);
  engine::Reflect<Puzzle::CableEndViewModel>("Roadmoor.TrunkEscapePuzzle.CableEndViewModel")
      .Field("cable", &Puzzle::CableEndViewModel::cable)
      .Field("cableView", &Puzzle::CableEndViewModel::cableView);
  // Puzzle is a local alias here, and other helpers use the same alias for their own classes. A
  // block copied from one helper to another therefore registers whatever class the alias names
  // there, while the type string has to be changed by hand; the compiler does not compare the two.
  engine::Reflect<Puzzle>("Roadmoor.TrunkEscapePuzzle")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("startModelViews", &Puzzle::startModelViews)
      .Field("endModelViews", &Puzzle::endModelViews)
      .Field("cableViews", &Puzzle::cableViews)
      .Field("uiCamera", &Puzzle::uiCamera)
      .Field("cableBoxUI", &Puzzle::cableBoxUI)
      .Field("_attachCorrectWireSoundEvent", &Puzzle::_attachCorrectWireSoundEvent)
      .Field("_attachWrongWireSoundEvent", &Puzzle::_attachWrongWireSoundEvent)
      .Field("_grabWireSoundEvent", &Puzzle::_grabWireSoundEvent)
      .Field("_returnWireSoundEvent", &Puzzle::_returnWireSoundEvent)
      .Field("_solvedSoundEvent", &Puzzle::_solvedSoundEvent)
      .Method("AutoFillModelViewReferences", &Puzzle::AutoFillModelViewReferences)
      .Method("PlayReturnWireSoundEvent", &Puzzle::PlayReturnWireSoundEvent)
      .Method("OnNoMouseOrTouchPlatform", &Puzzle::OnNoMouseOrTouchPlatform);
}

// The fields every part of the camera assembly has as a selectable with an outline.
template <class T>
engine::TypeBuilder<T>& MagicCameraObjectFields(engine::TypeBuilder<T>& t) {
  // Registers the outline alone, without the glowHighlight of drums and bars.
  // LockedBoxElementFields could not serve a class that lacks a glowHighlight member, because
  // taking the member's address would not compile.
  return t.template Base<ZETOSelectable>().template Field<engine::Ref<engine::HighlightEffect>>(
      "outlineHighlight", &T::outlineHighlight);
}

// The puzzle and its parts are tied together by CubeSide: the enum is nested in the puzzle class,
// but the field that uses it here is correctSide of MagicCameraPart.
void RegisterCameraAssembly() {
  using Puzzle = AssembleMagicCameraPuzzleSystem3D;
  using Side = Puzzle::CubeSide;
  // The list has six sides, one for each face of a cube. A part's correctSide defaults to front,
  // so two parts left at the default would both belong on the same side.
  engine::RegisterEnum<Side>("Roadmoor.AssembleMagicCameraPuzzleSystem3D.CubeSide",
                             {{"front", Side::front}, {"top", Side::top}, {"back", Side::back},
                              {"left", Side::left}, {"bottom", Side::bottom}, {"right", Side::right}});
  engine::RegisterEnum<Puzzle::PuzzleType>(
      "Roadmoor.AssembleMagicCameraPuzzleSystem3D.PuzzleType",
      {{"onlyCorrectPlace", Puzzle::PuzzleType::onlyCorrectPlace},
       {"allObjectsInAllPlaces", Puzzle::PuzzleType::allObjectsInAllPlaces}});
  // The default of selectionType below is GhostObjects, the second name in this list, whereas
  // puzzleType defaults to the first name in its own. The position in a list says nothing about
  // the default, so look at the field.
  engine::RegisterEnum<Puzzle::SelectionType>(
      "Roadmoor.AssembleMagicCameraPuzzleSystem3D.SelectionType",
      {{"Direct", Puzzle::SelectionType::Direct}, {"GhostObjects", Puzzle::SelectionType::GhostObjects}});
  // Each literal is wrapped in std::string so that the default is a string object and not a const
  // char array. The three sound defaults are events of ride_2, so using this puzzle in another
  // ride means giving it other paths. _soundEmitter holds the name of an emitter and not an event
  // path.
  engine::Reflect<Puzzle>("Roadmoor.AssembleMagicCameraPuzzleSystem3D")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("magicCamera", &Puzzle::magicCamera)
      .Field("movementSettings", &Puzzle::movementSettings)
      .Field("puzzleType", &Puzzle::puzzleType, Puzzle::PuzzleType::onlyCorrectPlace)
      .Field("selectionType", &Puzzle::selectionType, Puzzle::SelectionType::GhostObjects)
      .Field("cameraShakeSoundEvent", &Puzzle::cameraShakeSoundEvent, std::string("event:/ride_2/sd/puzzle/wrong_answer"))
      .Field("puzzleSolvedSoundEvent", &Puzzle::puzzleSolvedSoundEvent, std::string("event:/ride_2/sd/puzzle/solved"))
      .Field("cameraRotateSoundEvent", &Puzzle::cameraRotateSoundEvent, std::string("event:/ride_2/sd/puzzle/box_move"))
      .Field("_soundEmitter", &Puzzle::_soundEmitter, std::string("AssembledCamera"))
      .Field("carRig", &Puzzle::carRig);
  // The two methods are registered by plain address, which works while each has a single overload.
  // Adding a second one would make the address ambiguous and call for a cast here.
  MagicCameraObjectFields(engine::Reflect<MagicCamera>("Roadmoor.MagicCamera"))
      .Field("rotationAnimator", &MagicCamera::rotationAnimator)
      .Field("globalAnimator", &MagicCamera::globalAnimator)
      .Method("RotateCamera", &MagicCamera::RotateCamera)
      .Method("FloatInFrontOfFace", &MagicCamera::FloatInFrontOfFace);
  // The attach and detach sounds get no default, unlike the puzzle's own three sounds above, so
  // each part has to bring its own.
  MagicCameraObjectFields(engine::Reflect<MagicCameraPart>("Roadmoor.MagicCameraPart"))
      .Field("objectName", &MagicCameraPart::objectName)
      .Field("holoObject", &MagicCameraPart::holoObject)
      .Field("onAttachedSoundEvent", &MagicCameraPart::onAttachedSoundEvent)
      .Field("onDetachedSoundEvent", &MagicCameraPart::onDetachedSoundEvent)
      .Field("correctSide", &MagicCameraPart::correctSide, Side::front);
  // boundCameraPart leads from the hologram to the part, and the part's holoObject leads the other
  // way. Nothing in the registration keeps the two in step: setting one leaves the other as it
  // was, so check both when pairing objects.
  MagicCameraObjectFields(engine::Reflect<HoloObject>("Roadmoor.HoloObject"))
      .Field("boundCameraPart", &HoloObject::boundCameraPart);
  // Adds no entry of its own; its reflected fields come through Base. A field meant for spawners
  // in general belongs with MovableObjectsSpawner, and one meant for this spawner alone goes here.
  engine::Reflect<MagicCamObjectsSpawner>("Roadmoor.MagicCamObjectsSpawner").Base<MovableObjectsSpawner>();
}

void RegisterShellGame() {
  using Place = MustardBottle::MustardPlace;
  // Both startPlace and currentPlace default to left. Bottles without values of their own would
  // all claim that one place, so each bottle needs its place set.
  engine::RegisterEnum<Place>("Roadmoor.MustardBottle.MustardPlace",
                              {{"left", Place::left}, {"middle", Place::middle}, {"right", Place::right}});
  // RightBottle is a flag and has nothing to do with the place called right: a bottle can have the
  // flag set and stand at left. puzzleMaster leads from the bottle to the puzzle while the puzzle
  // lists its bottles, so a bottle added to a scene has to be entered at both ends.
  engine::Reflect<MustardBottle>("Roadmoor.MustardBottle")
      .Field("startPlace", &MustardBottle::startPlace, Place::left)
      .Field("currentPlace", &MustardBottle::currentPlace, Place::left)
      .Field("RightBottle", &MustardBottle::RightBottle, false)
      .Field("puzzleMaster", &MustardBottle::puzzleMaster);
  using Puzzle = MustardMontePuzzle;
  // The fade sound and the three move sounds, one per speed, default to events of ride_3. The two
  // emitter fields have no default, so the event paths alone do not settle where the sounds play.
  // speed is a float with the default 1.0f, while puzzleIterations and wrongGuesses are whole
  // numbers, 15 and 1.
  engine::Reflect<Puzzle>("Roadmoor.MustardMontePuzzle")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("bottles", &Puzzle::bottles)
      .Field("startTransforms", &Puzzle::startTransforms)
      .Field("puzzleIterations", &Puzzle::puzzleIterations, 15)
      .Field("SetupAnimatedObject", &Puzzle::SetupAnimatedObject)
      .Field("speed", &Puzzle::speed, 1.0f)
      .Field("_fadeSoundEmitter", &Puzzle::_fadeSoundEmitter)
      .Field("_moveSoundEmitter", &Puzzle::_moveSoundEmitter)
      .Field("_fadeToHoloSoundEvent", &Puzzle::_fadeToHoloSoundEvent,
             std::string("event:/ride_3/sd/puzzle/mustard_monte/mustard_disappear"))
      .Field("_moveSoundEventFast", &Puzzle::_moveSoundEventFast,
             std::string("event:/ride_3/sd/puzzle/mustard_monte/mustard_move_fast"))
      .Field("_moveSoundEventMedium", &Puzzle::_moveSoundEventMedium,
             std::string("event:/ride_3/sd/puzzle/mustard_monte/mustard_move_medium"))
      .Field("_moveSoundEventSlow", &Puzzle::_moveSoundEventSlow,
             std::string("event:/ride_3/sd/puzzle/mustard_monte/mustard_move_slow"))
      .Field("wrongGuesses", &Puzzle::wrongGuesses, 1);
}

void RegisterShootingGallery() {
  using Gallery = ShootingGalleryPuzzleSystem;
  // iterations and intervalBetweenObjectSpawn default to zero, where the mustard puzzle's
  // puzzleIterations starts at 15, so a gallery needs values of its own for both. The two sound
  // events have no default either.
  engine::Reflect<Gallery>("Roadmoor.ShootingGalleryPuzzleSystem")
      .Field<RegisterScope>("registrationLifetime", &Gallery::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Gallery::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Gallery::onPuzzleSolved)
      .Field("movableObjectsInOrder", &Gallery::movableObjectsInOrder)
      .Field("iterations", &Gallery::iterations, 0)
      .Field("intervalBetweenObjectSpawn", &Gallery::intervalBetweenObjectSpawn, 0.0f)
      .Field("scoreSumText", &Gallery::scoreSumText)
      .Field("objectScore", &Gallery::objectScore)
      .Field("puzzleCanvas", &Gallery::puzzleCanvas)
      .Field("scoreContainer", &Gallery::scoreContainer)
      .Field("scoreAnimation", &Gallery::scoreAnimation)
      .Field("shootingCroshair", &Gallery::shootingCroshair)
      .Field("popupTemplate", &Gallery::popupTemplate)
      .Field("_spawnSoundEvent", &Gallery::_spawnSoundEvent)
      .Field("_shootSoundEvent", &Gallery::_shootSoundEvent);
  // A target left at the default has a base value of 0 points, so forgetting to set it does not
  // show up as an error. crosshairTemplate belongs to the single target and is independent of the
  // gallery's shootingCroshair.
  engine::Reflect<Shootable>("Roadmoor.Shootable")
      .Field("basePointValue", &Shootable::basePointValue, 0)
      .Field("crosshairTemplate", &Shootable::crosshairTemplate)
      .Method("OnDisappear", &Shootable::OnDisappear);
  // The hit and not-hit rings are two fields beside ring and ringAim, so both looks have to be
  // assigned; supplying only one leaves the other without an object.
  engine::Reflect<Crosshair>("Roadmoor.Crosshair")
      .Field("ring", &Crosshair::ring)
      .Field("ringAim", &Crosshair::ringAim)
      .Field("ringAim_NotHit", &Crosshair::ringAim_NotHit)
      .Field("ringAim_Hit", &Crosshair::ringAim_Hit);
  // With the defaults the fade-in of 0.5 seconds is a sixth as long as the 3.0 seconds of
  // secondsVisible. When shortening the visible time, keep it above the fade-in.
  engine::Reflect<Highscore3D_Popup>("Roadmoor.Highscore3D_Popup")
      .Field("textField", &Highscore3D_Popup::textField)
      .Field("countFadeInSeconds", &Highscore3D_Popup::countFadeInSeconds, 0.5f)
      .Field("secondsVisible", &Highscore3D_Popup::secondsVisible, 3.0f);
  // Taken as a rate, the default addScorePerSeconds of 1000 counts up the default score of a
  // HighscorePopupTrigger, also 1000, in one second; a score of 2500 would take two and a half.
  // countFadeInSeconds has the same default as in the popup but is set separately.
  engine::Reflect<Highscore3D_Counter>("Roadmoor.Highscore3D_Counter")
      .Field("textField", &Highscore3D_Counter::textField)
      .Field("addScorePerSeconds", &Highscore3D_Counter::addScorePerSeconds, 1000.0f)
      .Field("countFadeInSeconds", &Highscore3D_Counter::countFadeInSeconds, 0.5f);
  // The trigger has its own popupTemplate and crosshair, so changing the gallery's template leaves
  // the popups of these triggers alone.
  engine::Reflect<HighscorePopupTrigger>("Roadmoor.HighscorePopupTrigger")
      .Field("score", &HighscorePopupTrigger::score, 1000)
      .Field("cameraTransform", &HighscorePopupTrigger::cameraTransform)
      .Field("crosshair", &HighscorePopupTrigger::crosshair)
      .Field("popupTemplate", &HighscorePopupTrigger::popupTemplate);
}

void RegisterFireflies() {
  // Registered ahead of the system that has the targetList. rotSpeed defaults to 0, so a target
  // does not get a rotation speed unless the data gives it one.
  engine::Reflect<FireFlySystem::Target>("Roadmoor.FireFlySystem.Target")
      .Field("controller", &FireFlySystem::Target::controller)
      .Field("target", &FireFlySystem::Target::target)
      .Field("rotSpeed", &FireFlySystem::Target::rotSpeed, 0.0f);
  // Speed, look-at precision, particle limit and radius start from non-zero defaults, while spread
  // starts at 0 and needs a value before it has an effect. maxNumParticles is a whole number, 250
  // by default, and is set apart from psys, so check the two against each other when swapping the
  // particle system.
  engine::Reflect<FireFlySystem>("Roadmoor.FireFlySystem")
      .Field("psys", &FireFlySystem::psys)
      .Field("targetSpeed", &FireFlySystem::targetSpeed, 6.0f)
      .Field("targetList", &FireFlySystem::targetList)
      .Field("neededLookAtPrecision", &FireFlySystem::neededLookAtPrecision, 0.8f)
      .Field("maxNumParticles", &FireFlySystem::maxNumParticles, 250)
      .Field("radius", &FireFlySystem::radius, 1.0f)
      .Field("averagePositionTransform", &FireFlySystem::averagePositionTransform)
      .Field("spread", &FireFlySystem::spread, 0.0f);
  using Puzzle = FireFlyPuzzleSystem;
  // fireflySystem and followfireflySystem are separate fields, so each has to be assigned even if
  // both mean the same swarm. The two send fields hold event names as text: whatever waits for
  // MagicCamBackToDashboard or PhotoToDashboard has to use the same spelling, so a change here
  // means a change there. The two camera sounds default to events of ride_2, whereas the firefly
  // sound and both emitters have no default.
  engine::Reflect<Puzzle>("Roadmoor.FireFlyPuzzleSystem")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field<engine::BoundEvent<>>("onFirefliesArrived", &Puzzle::onFirefliesArrived)
      .Field("fireflySystem", &Puzzle::fireflySystem)
      .Field("targetInteractable", &Puzzle::targetInteractable)
      .Field("targetInteraction", &Puzzle::targetInteraction)
      .Field("carJumpNode", &Puzzle::carJumpNode)
      .Field("carSpeed", &Puzzle::carSpeed)
      .Field("dynamicSpeedAdjustment", &Puzzle::dynamicSpeedAdjustment, true)
      .Field("followfireflySystem", &Puzzle::followfireflySystem)
      .Field("followDistance", &Puzzle::followDistance, 0.0f)
      .Field("magicCameraObject", &Puzzle::magicCameraObject)
      .Field("photoInCamera", &Puzzle::photoInCamera)
      .Field("sendWhenPhotoTakenFinished", &Puzzle::sendWhenPhotoTakenFinished, std::string("MagicCamBackToDashboard"))
      .Field("sendEventOnPhotoToDashboard", &Puzzle::sendEventOnPhotoToDashboard, std::string("PhotoToDashboard"))
      .Field("_fireflySoundEvent", &Puzzle::_fireflySoundEvent)
      .Field("_fireflySoundEmitter", &Puzzle::_fireflySoundEmitter)
      .Field("_cameraZoomInSoundEvent", &Puzzle::_cameraZoomInSoundEvent,
             std::string("event:/ride_2/sd/puzzle/magic_camera_zoom"))
      .Field("_cameraTakePhotoSoundEvent", &Puzzle::_cameraTakePhotoSoundEvent,
             std::string("event:/ride_2/sd/puzzle/magic_camera_take_photo"))
      .Field("_cameraSoundEmitter", &Puzzle::_cameraSoundEmitter)
      .Method("StartFollow", &Puzzle::StartFollow);
}

// Serves both radio puzzles because each has a RadioState with the enumerators off, increasing and
// decreasing. State cannot be deduced from the name argument, so the caller has to give it
// explicitly. An enum lacking one of the three enumerators fails to compile here, and an
// additional enumerator gets no name until it is added to the list.
template <class State>
void RegisterRadioState(const char* name) {
  engine::RegisterEnum<State>(name, {{"off", State::off}, {"increasing", State::increasing}, {"decreasing", State::decreasing}});
}

void RegisterRadios() {
  // The two enums are distinct types despite their equal names, hence one call for each. The
  // string is not checked against the type: swapping the two strings would still compile and
  // register each enum under the other's name.
  RegisterRadioState<LanguagePuzzle::RadioState>("Roadmoor.LanguagePuzzle.RadioState");
  RegisterRadioState<TwisterPuzzle::RadioState>("Roadmoor.TwisterPuzzle.RadioState");
  using Pin = LanguagePuzzle::Slider3D;
  // Pin is both the local alias for Slider3D and the name of one of its members, so &Pin::Pin is
  // the address of the member Pin in LanguagePuzzle::Slider3D.
  engine::Reflect<Pin>("Roadmoor.LanguagePuzzle.Slider3D")
      .Field("Pin", &Pin::Pin)
      .Field("LeftEnd", &Pin::LeftEnd)
      .Field("RightEnd", &Pin::RightEnd);
  // Both limits default to 0, which makes a range of zero width. A slider needs at least one of
  // them set before its handle has room to move; with 0 and 4, for example, the range is 4 wide.
  engine::Reflect<RadioSlider>("Roadmoor.RadioSlider")
      .Field("handle", &RadioSlider::handle)
      .Field("minPositionX", &RadioSlider::minPositionX, 0.0f)
      .Field("maxPositionX", &RadioSlider::maxPositionX, 0.0f)
      .Field("debugPosition", &RadioSlider::debugPosition, 0.0f);
  using Language = LanguagePuzzle;
  // This puzzle has a single ChannelCurve and VolumeCurve on itself, while TwisterPuzzle keeps
  // such a pair in each of its levels. AccuracyThreshhold is 90 in both puzzles, but the two
  // defaults are written separately, so adjusting one leaves the other alone.
  engine::Reflect<Language>("Roadmoor.LanguagePuzzle")
      .Field<RegisterScope>("registrationLifetime", &Language::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Language::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Language::onPuzzleSolved)
      .Field("ChannelCurve", &Language::ChannelCurve)
      .Field("VolumeCurve", &Language::VolumeCurve)
      .Field("AccuracyThreshhold", &Language::AccuracyThreshhold, 90.0f)
      .Field("channelSlider", &Language::channelSlider)
      .Field("volumeSlider", &Language::volumeSlider)
      .Field("volumePins", &Language::volumePins)
      .Field("channelPins", &Language::channelPins)
      .Field("fadeColor", &Language::fadeColor, engine::Color(0, 0, 0, 1))
      .Field("RadioSoundEventEmitter", &Language::RadioSoundEventEmitter, std::string("Radio"))
      .Field("RadioParanRefs", &Language::RadioParanRefs)
      .Field("radioUIObject", &Language::radioUIObject)
      .Field("placeholderModel", &Language::placeholderModel)
      .Field("animationTimeOut", &Language::animationTimeOut, 17.3f)
      .Method("ToggleVolumeButton", &Language::ToggleVolumeButton)
      .Method("ToggleChannelButton", &Language::ToggleChannelButton);
  using Level = TwisterPuzzle::TwisterLevels;
  // A level brings its own curves and its own solveAnimator, so a new level needs all three set
  // and takes none of them from the puzzle.
  engine::Reflect<Level>("Roadmoor.TwisterPuzzle.TwisterLevels")
      .Field("ChannelCurve", &Level::ChannelCurve)
      .Field("VolumeCurve", &Level::VolumeCurve)
      .Field("solveAnimator", &Level::solveAnimator);
  using Twister = TwisterPuzzle;
  // Some field names come close to those of LanguagePuzzle without being equal: VolumeSlider here
  // is volumeSlider there, and _radioParamRefs here is RadioParanRefs there. A lookup by name
  // needs the exact form, so data cannot simply be moved from one puzzle to the other. The twister
  // and the radio each have their own emitter and event fields.
  engine::Reflect<Twister>("Roadmoor.TwisterPuzzle")
      .Field<RegisterScope>("registrationLifetime", &Twister::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Twister::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Twister::onPuzzleSolved)
      .Field("StormLevels", &Twister::StormLevels)
      .Field("AccuracyThreshhold", &Twister::AccuracyThreshhold, 90.0f)
      .Field("hintTimeout", &Twister::hintTimeout, 30.0f)
      .Field("VolumeSlider", &Twister::VolumeSlider)
      .Field("ChannelSlider", &Twister::ChannelSlider)
      .Field("volumePins", &Twister::volumePins)
      .Field("channelPins", &Twister::channelPins)
      .Field("Clouds", &Twister::Clouds)
      .Field("puzzleModel", &Twister::puzzleModel)
      .Field("volumeAnimator", &Twister::volumeAnimator)
      .Field("channelAnimator", &Twister::channelAnimator)
      .Field("_twisterSoundEmitter", &Twister::_twisterSoundEmitter)
      .Field("_twisterSoundEvent", &Twister::_twisterSoundEvent)
      .Field("_twisterSoundParam", &Twister::_twisterSoundParam)
      .Field("_radioSoundEmitter", &Twister::_radioSoundEmitter)
      .Field("_radioSoundEvent", &Twister::_radioSoundEvent)
      .Field("_radioParamRefs", &Twister::_radioParamRefs)
      .Field("radioUI", &Twister::radioUI)
      .Method("enablePuzzle", &Twister::enablePuzzle)
      .Method("ToggleTwisterPuzzle", &Twister::ToggleTwisterPuzzle)
      .Method("ToggleMaterialsWithAnimation", &Twister::ToggleMaterialsWithAnimation);
}

// Method is a local alias for SplitViewRenderMethod. The .Method calls further down do not clash
// with it, since a name after a dot is looked up in the builder's class first.
void RegisterScarecrows() {
  using Method = SplitViewRenderMethod;
  // Two classes below hold a value of this enum: activatedRenderMethod in the controller and
  // renderMethod in the binoculars. Both default to ViewportAdjustment but are set independently,
  // so turning one to RenderTextures leaves the other unchanged.
  engine::RegisterEnum<Method>("Roadmoor.SplitViewRenderMethod", {{"ViewportAdjustment", Method::ViewportAdjustment},
                                                                  {"RenderTextures", Method::RenderTextures}});
  // index defaults to 0, so scarecrows without a value of their own all share that index. Leaning
  // and spinning have separate emitter fields, and neither has a default here.
  engine::Reflect<Scarecrow>("Roadmoor.Scarecrow")
      .Field("index", &Scarecrow::index, 0)
      .Field("_leanSoundEventEmitter", &Scarecrow::_leanSoundEventEmitter)
      .Field("_spinSoundEventEmitter", &Scarecrow::_spinSoundEventEmitter)
      .Field("solveAngle", &Scarecrow::solveAngle, 0.8f)
      .Field("minSpeed", &Scarecrow::minSpeed, 0.2f)
      .Field("slowdownRotation", &Scarecrow::slowdownRotation, 0.0f);
  using Puzzle = ScarecrowPuzzleController;
  // The crow's cry has a default for both its emitter, named Window, and its event. The three
  // scarecrow sounds have only default events on the controller; the lean and spin emitters are
  // fields of each Scarecrow.
  engine::Reflect<Puzzle>("Roadmoor.ScarecrowPuzzleController")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("windmillCameraRT", &Puzzle::windmillCameraRT)
      .Field("windmillCameraVP", &Puzzle::windmillCameraVP)
      .Field("CarPlaceholder", &Puzzle::CarPlaceholder)
      .Field("Windmill", &Puzzle::Windmill)
      .Field("speed", &Puzzle::speed, 0.2f)
      .Field("newCrowTransform", &Puzzle::newCrowTransform)
      .Field("endingAnim", &Puzzle::endingAnim)
      .Field("_crowCrySoundEmitter", &Puzzle::_crowCrySoundEmitter, std::string("Window"))
      .Field("_crowCrySoundEvent", &Puzzle::_crowCrySoundEvent, std::string("event:/ride_1/sd/various/crow_cry"))
      .Field("_scarecrowSpinSoundEvent", &Puzzle::_scarecrowSpinSoundEvent,
             std::string("event:/ride_1/sd/puzzle/scarecrow_move"))
      .Field("_scarecrowDownSoundEvent", &Puzzle::_scarecrowDownSoundEvent,
             std::string("event:/ride_1/sd/puzzle/scarecrow_down"))
      .Field("_scarecrowUpSoundEvent", &Puzzle::_scarecrowUpSoundEvent, std::string("event:/ride_1/sd/puzzle/scarecrow_up"))
      .Field("activatedRenderMethod", &Puzzle::activatedRenderMethod, Method::ViewportAdjustment)
      .Method("WindowCrankSpin", &Puzzle::WindowCrankSpin)
      .Method("HideScareCrowPuzzle", &Puzzle::HideScareCrowPuzzle);
  engine::Reflect<ScarecrowPuzzleCamera>("Roadmoor.ScarecrowPuzzleCamera")
      .Field("camera", &ScarecrowPuzzleCamera::camera)
      .Field("controller", &ScarecrowPuzzleCamera::controller)
      .Method("DisableCameraController", &ScarecrowPuzzleCamera::DisableCameraController);
  using Binoculars = ShowScarecroPuzzleBinoculars;
  // HideScareCrowPuzzle is registered on this class and on the controller above under the same
  // string. The type tells them apart, so a binding has to target the right object, and a rename
  // on one class does not affect the other.
  engine::Reflect<Binoculars>("Roadmoor.ShowScarecroPuzzleBinoculars")
      .Field("renderMethod", &Binoculars::renderMethod, Method::ViewportAdjustment)
      .Field("binocRTCanvas", &Binoculars::binocRTCanvas)
      .Field("settings", &Binoculars::settings)
      .Method("ShowScareCrowPuzzle", &Binoculars::ShowScareCrowPuzzle)
      .Method("HideScareCrowPuzzle", &Binoculars::HideScareCrowPuzzle);
  // Takes its default from the class's own ASPECT, so the ratio is written down once; a number
  // typed in here could drift away from the constant.
  engine::Reflect<BinocularsFitter>("Roadmoor.BinocularsFitter")
      .Field("binocularsRect", &BinocularsFitter::binocularsRect)
      .Field("parentCanvasRect", &BinocularsFitter::parentCanvasRect)
      .Field("additionalStripe1Rect", &BinocularsFitter::additionalStripe1Rect)
      .Field("additionalStripe2Rect", &BinocularsFitter::additionalStripe2Rect)
      .Field("binocularsAspectRatio", &BinocularsFitter::binocularsAspectRatio, BinocularsFitter::ASPECT);
  // Has just one entry, the puzzles to choose from, and no default for it, so the scene has to
  // fill it before there is a choice.
  engine::Reflect<SelectScarecrowPuzzleLogic>("Roadmoor.SelectScarecrowPuzzleLogic")
      .Field("puzzles", &SelectScarecrowPuzzleLogic::puzzles);
}

void RegisterHanggliding() {
  using Puzzle = HangglidingPuzzle;
  // SpawnObjectTimeout has a default of 8 seconds' worth of countdown, while waittimeBetweenStages
  // has none here, so a scene that sets neither gets a registered timing for the spawning alone.
  engine::Reflect<Puzzle>("Roadmoor.HangglidingPuzzle")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("memoryObjects", &Puzzle::memoryObjects)
      .Field("waittimeBetweenStages", &Puzzle::waittimeBetweenStages)
      .Field("SpawnObjectTimeout", &Puzzle::SpawnObjectTimeout, 8.0f)
      .Field("ObjectSpawner", &Puzzle::ObjectSpawner)
      .Field("_spawnObjectSoundEvent", &Puzzle::_spawnObjectSoundEvent)
      .Field("_collectObjectSoundEvent", &Puzzle::_collectObjectSoundEvent);
  // GlidingSpeed and speed are two fields: the first defaults to 1, the second to 0. Both look
  // clamp vectors default to zero and describe no range until they are given values.
  // MaximumMovement is built from two numbers, so its two directions can be limited differently,
  // for example 5 and 3.
  engine::Reflect<GliderMovement>("Roadmoor.GliderMovement")
      .Field("GlidingSpeed", &GliderMovement::GlidingSpeed, 1.0f)
      .Field("MaximumMovement", &GliderMovement::MaximumMovement, engine::Vector2(5.0f, 5.0f))
      .Field("speed", &GliderMovement::speed, 0.0f)
      .Field("objectSpawner", &GliderMovement::objectSpawner)
      .Field("LookatContainer", &GliderMovement::LookatContainer)
      .Field("returnTimer", &GliderMovement::returnTimer, 0.0f)
      .Field("accelerationCurve", &GliderMovement::accelerationCurve)
      .Field("rotationValue", &GliderMovement::rotationValue, 10.0f)
      .Field("xAxisLookClampVector", &GliderMovement::xAxisLookClampVector, engine::Vector2(0.0f))
      .Field("yAxisLookClampVector", &GliderMovement::yAxisLookClampVector, engine::Vector2(0.0f))
      .Field("cameraController", &GliderMovement::cameraController)
      .Method("InitGliding", &GliderMovement::InitGliding);
}

void RegisterOutsideInteraction() {
  using Puzzle = OutsideInteractionPuzzle;
  // The lifetime is the one entry with a default. The camera, spline, interactables, light,
  // timeline and driver container all depend on the scene, so a new instance of this puzzle needs
  // each of them assigned.
  engine::Reflect<Puzzle>("Roadmoor.OutsideInteractionPuzzle")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("outsideCam", &Puzzle::outsideCam)
      .Field("splineController", &Puzzle::splineController)
      .Field("interactables", &Puzzle::interactables)
      .Field("finishInteraction", &Puzzle::finishInteraction)
      .Field("lightOnAlongSpline", &Puzzle::lightOnAlongSpline)
      .Field("timelineBeforeSolve", &Puzzle::timelineBeforeSolve)
      .Field("driverContainer", &Puzzle::driverContainer)
      .Method("EndPuzzle", &Puzzle::EndPuzzle);
}

void RegisterSlideViewer() {
  // currentImage has a float default and not a whole number, so it can also stand for a position
  // between two images, such as 1.5 halfway between 1 and 2. Keep it a float when changing the
  // type of its neighbours.
  engine::Reflect<UIViewMasterImageContainer>("Roadmoor.UIViewMasterImageContainer")
      .Field("radius", &UIViewMasterImageContainer::radius, 0.0f)
      .Field("angle", &UIViewMasterImageContainer::angle, 0.0f)
      .Field("currentImage", &UIViewMasterImageContainer::currentImage, 0.0f)
      .Field("angleFix", &UIViewMasterImageContainer::angleFix, 25.0f)
      .Field("rootTransform", &UIViewMasterImageContainer::rootTransform)
      .Field("elements", &UIViewMasterImageContainer::elements)
      .Field("imageSwapAnim", &UIViewMasterImageContainer::imageSwapAnim)
      .Field("fadeSeconds", &UIViewMasterImageContainer::fadeSeconds, 0.5f);
  using Puzzle = RobotDoublesPuzzle;
  // interruptAfterImage defaults to -1, a number no image counted from zero has, so by default no
  // image matches it. Setting it to 0 would already name the first image under that counting.
  engine::Reflect<Puzzle>("Roadmoor.RobotDoublesPuzzle")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("nextSlideAction", &Puzzle::nextSlideAction)
      .Field("viewMasterUI", &Puzzle::viewMasterUI)
      .Field("moveToCamera", &Puzzle::moveToCamera)
      .Field("moveToRest", &Puzzle::moveToRest)
      .Field("interruptAfterImage", &Puzzle::interruptAfterImage, -1)
      .Field("_putOnSoundEvent", &Puzzle::_putOnSoundEvent)
      .Field("_takeOffSoundEvent", &Puzzle::_takeOffSoundEvent)
      .Field("_nextSlideSoundEvent", &Puzzle::_nextSlideSoundEvent)
      .Field("_viewMasterSoundEmitter", &Puzzle::_viewMasterSoundEmitter)
      .Method("NextSlideByButton", &Puzzle::NextSlideByButton);
}

// The handlers' mode is read with the enum's names where the node library registers them.
void RegisterCutscenes() {
  using Puzzle = CutscenePuzzleController;
  // The default mode is Play, so a handler that is given just an event and an emitter plays the
  // event; other modes have to be chosen.
  engine::Reflect<Puzzle::AudioEventHandler>("Roadmoor.CutscenePuzzleController.AudioEventHandler")
      .Field("eventName", &Puzzle::AudioEventHandler::eventName)
      .Field("emitter", &Puzzle::AudioEventHandler::emitter)
      .Field("mode", &Puzzle::AudioEventHandler::mode, SoundService::EventMode::Play);
  // With autoStartNextPart at its default of false a part does not bring on the next one by
  // itself; NextCutscene, registered on the controller below, is the named way forward. The extra
  // delay defaults to zero.
  engine::Reflect<Puzzle::CutscenePart>("Roadmoor.CutscenePuzzleController.CutscenePart")
      .Field("cutsceneName", &Puzzle::CutscenePart::cutsceneName)
      .Field("timeline", &Puzzle::CutscenePart::timeline)
      .Field("additionalDelay", &Puzzle::CutscenePart::additionalDelay, 0.0f)
      .Field("finalStillImage", &Puzzle::CutscenePart::finalStillImage)
      .Field("additionalStillImageElements", &Puzzle::CutscenePart::additionalStillImageElements)
      .Field("autoStartNextPart", &Puzzle::CutscenePart::autoStartNextPart, false)
      .Field("firstSelected", &Puzzle::CutscenePart::firstSelected)
      .Field("audioHandlers", &Puzzle::CutscenePart::audioHandlers);
  // Both switches default to false: a scene that sets neither gets no automatic first part and no
  // solve from the last one. For a cutscene that is to run through and solve unaided, turn on both
  // here and autoStartNextPart in each part that has a successor.
  engine::Reflect<Puzzle>("Roadmoor.CutscenePuzzleController")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("cutsceneParts", &Puzzle::cutsceneParts)
      .Field("autoPlayFirstPart", &Puzzle::autoPlayFirstPart, false)
      .Field("lastCutsceneSolvesPuzzle", &Puzzle::lastCutsceneSolvesPuzzle, false)
      .Field("overlay", &Puzzle::overlay)
      .Field("stillImage", &Puzzle::stillImage)
      .Field("voEmitter", &Puzzle::voEmitter)
      .Field("soundEmitter", &Puzzle::soundEmitter)
      .Method("NextCutscene", &Puzzle::NextCutscene);
  // Trigger and triggerName are different things: the first is a method that content can call, the
  // second is text data for the animator. waitForAnim is a float with the default 1.0 and not a
  // flag, so false or true would be the wrong kind of value for it.
  engine::Reflect<CutscenePuzzlePartController>("Roadmoor.CutscenePuzzlePartController")
      .Field("animator", &CutscenePuzzlePartController::animator)
      .Field("triggerName", &CutscenePuzzlePartController::triggerName)
      .Field("waitForAnim", &CutscenePuzzlePartController::waitForAnim, 1.0f)
      .Field("controller", &CutscenePuzzlePartController::controller)
      .Method("Trigger", &CutscenePuzzlePartController::Trigger);
}

void RegisterStreetSigns() {
  using Puzzle = FindAsperStreetPuzzleController;
  // crossRoadsSqrRadius is a squared length while slowDownDistance is a plain one. A radius of 5
  // is entered as 25, and the default slowDownDistance of 10 corresponds to 100 when squared, so
  // the two numbers cannot be compared directly. The radius defaults to 0 and needs a value. The
  // guess sound defaults to a general interface event and not to one of a ride.
  engine::Reflect<Puzzle>("Roadmoor.FindAsperStreetPuzzleController")
      .Field<RegisterScope>("registrationLifetime", &Puzzle::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &Puzzle::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &Puzzle::onPuzzleSolved)
      .Field("crossRoadsSqrRadius", &Puzzle::crossRoadsSqrRadius, 0.0f)
      .Field("asperAnagrams", &Puzzle::asperAnagrams)
      .Field("otherStreetNames", &Puzzle::otherStreetNames)
      .Field("slowDownDistance", &Puzzle::slowDownDistance, 10.0f)
      .Field("movementInPhases", &Puzzle::movementInPhases)
      .Field("guessSoundEmitter", &Puzzle::guessSoundEmitter, std::string("R2_FindAsperStreet"))
      .Field("guessSoundEvent", &Puzzle::guessSoundEvent, std::string("event:/ui/hover"));
}

}  // namespace

// The types have no description before this has run, so it has to come ahead of whatever looks
// them up by name.
void RegisterPuzzleTypes() {
  // A new group of puzzle classes needs both a helper in the unnamed namespace and a call in this
  // list. A helper without a call compiles but leaves its types unregistered.
  RegisterSelectionKit();
  RegisterLockedBox();
  RegisterCableBox();
  RegisterCameraAssembly();
  RegisterShellGame();
  RegisterShootingGallery();
  RegisterFireflies();
  RegisterRadios();
  RegisterScarecrows();
  RegisterHanggliding();
  RegisterOutsideInteraction();
  RegisterSlideViewer();
  RegisterCutscenes();
  RegisterStreetSigns();
  // Exposes the overlay reference alone. The current puzzle and the finished callback are private
  // run-time state written by TryStartPuzzle, so they have no entry.
  engine::Reflect<PuzzleSystemController>("Roadmoor.PuzzleSystemController")
      .Field("placeholderUI", &PuzzleSystemController::placeholderUI);
  // The class itself declares neither the lifetime, the inactive flag nor the two events, so a
  // pointer to one of them carries the base class in its type. Naming the field type in angle
  // brackets spares the template from deducing it across that difference. The defaults for
  // autoSolve and secondsToSolve repeat the initializers in the class, true and 10, so change both
  // places together. Among the puzzles registered here, this one alone lists
  // setInactiveAfterRegistration.
  engine::Reflect<PlaceholderPuzzleSystem>("Roadmoor.PlaceholderPuzzleSystem")
      .Field<RegisterScope>("registrationLifetime", &PlaceholderPuzzleSystem::registrationLifetime,
                            RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &PlaceholderPuzzleSystem::setInactiveAfterRegistration, false)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &PlaceholderPuzzleSystem::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &PlaceholderPuzzleSystem::onPuzzleSolved)
      .Field("title", &PlaceholderPuzzleSystem::title)
      .Field("description", &PlaceholderPuzzleSystem::description)
      .Field("autoSolve", &PlaceholderPuzzleSystem::autoSolve, true)
      .Field("secondsToSolve", &PlaceholderPuzzleSystem::secondsToSolve, 10.0f)
      .Field("timer", &PlaceholderPuzzleSystem::timer);
  // Solve is registered because the click content of btnSolve binds to it; without this entry or
  // under another string the button would no longer reach the puzzle. The kept onSolve has no
  // entry, since ShowPuzzleUI supplies it at run time.
  ReflectMenuOverlay<PuzzlePlaceholderUI>("Roadmoor.PuzzlePlaceholderUI")
      .Field("txtTitle", &PuzzlePlaceholderUI::txtTitle)
      .Field("txtDescription", &PuzzlePlaceholderUI::txtDescription)
      .Field("txtTime", &PuzzlePlaceholderUI::txtTime)
      .Field("btnSolve", &PuzzlePlaceholderUI::btnSolve)
      .Method("Solve", &PuzzlePlaceholderUI::Solve);
}

}  // namespace Roadmoor
