/*
 * Tells the engine's reflection under which names the interaction types, their fields and some of
 * their methods are known. RegisterInteractionTypes is the one entry point: it registers the
 * highlight, the registered assets and the movement types itself and leaves interactables,
 * behaviours and the inspection screen to local helpers; the inventory group runs from inside the
 * interactable group. A builder takes chained calls that pair a string with a member pointer and,
 * for some fields, a default. The strings are not derived from the C++ names, so renaming a member
 * leaves its registered name as it was.
 */
#include "interaction/InteractionTypes.h"

#include <string>

#include "engine/data/Reflection.h"
#include "interaction/InteractionIconList.h"
#include "interaction/InteractionInvoker.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/RegisteredTransformReference.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/behaviours/ActivateOnVisible.h"
#include "interaction/behaviours/ApplyOnlySceneNode.h"
#include "interaction/behaviours/ChangeMaterial.h"
#include "interaction/behaviours/EnableObjects.h"
#include "interaction/behaviours/EnableOneChild.h"
#include "interaction/behaviours/EnforceDisabledComponents.h"
#include "interaction/behaviours/IgnoreCollider.h"
#include "interaction/behaviours/MassComponentTrigger.h"
#include "interaction/behaviours/OptionalVisualToggle.h"
#include "interaction/behaviours/PasteObject.h"
#include "interaction/behaviours/ReplaceChildrenWithTemplates.h"
#include "interaction/behaviours/SetParentAtCreation.h"
#include "interaction/behaviours/ToggleSceneNodes.h"
#include "interaction/extensions/InteractableExtensionState.h"
#include "interaction/extensions/InteractableExtensionValue.h"
#include "interaction/extensions/InteractableToggleReactionBase.h"
#include "interaction/highlight/Highlight.h"
#include "interaction/inventory/InventoryAlphaModifier.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/inventory/InventoryItemCollection.h"
#include "interaction/inventory/InventoryUIController.h"
#include "interaction/inventory/LookAtModelSwitcher.h"
#include "interaction/inventory/UIInventoryItem.h"
#include "interaction/inventory/UIInventoryPageDot.h"
#include "interaction/lookat/LookAtCallTest.h"
#include "interaction/lookat/UILookAtController.h"
#include "interaction/lookat/UILookAtItemDisplay.h"
#include "interaction/movement/MovableObjectsSpawner.h"
#include "interaction/movement/ObjectMovementEventListener.h"
#include "presentation/audio/RegisteredSoundEmitter.h"

namespace Roadmoor {

namespace {

// A registered class with the fields of its RegisteredAssetBase<T>.
template <class T>
engine::TypeBuilder<T>& ReflectRegistered(std::string name) {
  // The builder's type depends on T, so the compiler needs the word "template" before Field<...>
  // to read the angle bracket as an argument list. The field types are written out because these
  // members are declared in a base class, which makes &T::registrationLifetime a pointer to a
  // member of that base. The builder is returned so that callers can chain the fields of the class
  // itself.
  return engine::Reflect<T>(std::move(name))
      .template Field<RegisterScope>("registrationLifetime", &T::registrationLifetime,
                                     RegisterScope::CREATION_DESTROY)
      .template Field<bool>("setInactiveAfterRegistration", &T::setInactiveAfterRegistration, false);
}

// The scene behaviours. The two aliases name lists of plain nodes and of base-class components; a
// Components list can therefore hold components of different classes side by side.
void RegisterBehaviourTypes() {
  using Nodes = std::vector<engine::Ref<engine::Node>>;
  using Components = std::vector<engine::Ref<engine::Component>>;
  // C++ cannot list an enum's values by itself, so a new enumerator needs its own pair here. The
  // text and the enumerator are separate: renaming the enumerator alone keeps the registered text.
  engine::RegisterEnum<ActivateOnVisible::TargetingMode>(
      "Roadmoor.ActivateOnVisible.TargetingMode",
      {{"sceneNode", ActivateOnVisible::TargetingMode::sceneNode},
       {"meshRenderer", ActivateOnVisible::TargetingMode::meshRenderer},
       {"script", ActivateOnVisible::TargetingMode::script}});
  // "cooldown" is registered twice with different meanings: here as a repeat mode, and below as a
  // float field of the component. Changing one does not touch the other.
  engine::RegisterEnum<ActivateOnVisible::RepeatMode>(
      "Roadmoor.ActivateOnVisible.RepeatMode", {{"repeat", ActivateOnVisible::RepeatMode::repeat},
                                                {"cooldown", ActivateOnVisible::RepeatMode::cooldown},
                                                {"noRepeat", ActivateOnVisible::RepeatMode::noRepeat}});
  // Both enums are registered before the class whose fields use them, an order kept throughout
  // these functions. The mode defaults are sceneNode and repeat, the values that stand first in
  // their lists.
  engine::Reflect<ActivateOnVisible>("Roadmoor.ActivateOnVisible")
      .Field("targetingMode", &ActivateOnVisible::targetingMode, ActivateOnVisible::TargetingMode::sceneNode)
      .Field<Components>("targetScripts", &ActivateOnVisible::targetScripts)
      .Field("meshRenderers", &ActivateOnVisible::meshRenderers)
      .Field("deactivateOnInvisible", &ActivateOnVisible::deactivateOnInvisible, false)
      .Field("repeatMode", &ActivateOnVisible::repeatMode, ActivateOnVisible::RepeatMode::repeat)
      .Field("cooldown", &ActivateOnVisible::cooldown, 0.0f);
  // Registered by name alone: no field or method of it is exposed here.
  engine::Reflect<ApplyOnlySceneNode>("Roadmoor.ApplyOnlySceneNode");
  // The nested element type comes before the class that holds a list of it. Its registered name
  // carries the outer class as a prefix, which keeps it apart from a type of the same short name
  // elsewhere.
  engine::Reflect<ChangeMaterial::SwapingObject>("Roadmoor.ChangeMaterial.SwapingObject")
      .Field("renderer", &ChangeMaterial::SwapingObject::renderer)
      .Field("materials", &ChangeMaterial::SwapingObject::materials);
  // The spellings "swapingObjects" and "ChanageMaterial" are the registered names. Whatever looks
  // the field or method up by text must use them exactly, so correcting a string here also means
  // changing the data that names it.
  engine::Reflect<ChangeMaterial>("Roadmoor.ChangeMaterial")
      .Field("swapingObjects", &ChangeMaterial::swapingObjects)
      .Method("ChanageMaterial", &ChangeMaterial::ChanageMaterial);
  // The four enable and disable flags are independent fields, not one mode, so data can set
  // several at once, even opposing ones. They and disableAtCreation default to false, so a
  // reaction has to be chosen explicitly.
  engine::Reflect<EnableObjects>("Roadmoor.EnableObjects")
      .Field<Nodes>("objectReferences", &EnableObjects::objectReferences)
      .Field("enableWhenEnabled", &EnableObjects::enableWhenEnabled, false)
      .Field("disableWhenEnabled", &EnableObjects::disableWhenEnabled, false)
      .Field("enableWhenDisabled", &EnableObjects::enableWhenDisabled, false)
      .Field("disableWhenDisabled", &EnableObjects::disableWhenDisabled, false)
      .Field("disableAtCreation", &EnableObjects::disableAtCreation, false);
  // Enable is exposed by name besides the fields, so it can be reached through reflection as well
  // as from C++. startIndex defaults to 0, the first place in a zero-based list.
  engine::Reflect<EnableOneChild>("Roadmoor.EnableOneChild")
      .Field("enableOnStart", &EnableOneChild::enableOnStart, false)
      .Field("enableRandomChild", &EnableOneChild::enableRandomChild, false)
      .Field<Nodes>("orderOfEnabling", &EnableOneChild::orderOfEnabling)
      .Field("startIndex", &EnableOneChild::startIndex, 0)
      .Method("Enable", &EnableOneChild::Enable);
  // The behaviours list is typed on the base component class, so unlike components can share one
  // entry of this type together with a single reason.
  engine::Reflect<EnforceDisabledComponents>("Roadmoor.EnforceDisabledComponents")
      .Field("reasonForDisabling", &EnforceDisabledComponents::reasonForDisabling)
      .Field<Components>("behaviours", &EnforceDisabledComponents::behaviours);
  engine::Reflect<IgnoreCollider>("Roadmoor.IgnoreCollider")
      .Field("TargetColliders", &IgnoreCollider::TargetColliders);
  // methodName is data, not a member pointer, so the compiler cannot check that the target has
  // such a method. Renaming a method elsewhere does not update the text stored in this field.
  engine::Reflect<MassComponentTrigger>("Roadmoor.MassComponentTrigger")
      .Field("targetScript", &MassComponentTrigger::targetScript)
      .Field("methodName", &MassComponentTrigger::methodName)
      .Field("onlySpecific", &MassComponentTrigger::onlySpecific, false)
      .Field<Components>("specificScripts", &MassComponentTrigger::specificScripts);
  // OnToggleChanged is registered as a method so that it can be found by name; ToggleOffImage is
  // the only field exposed here.
  engine::Reflect<OptionalVisualToggle>("Roadmoor.OptionalVisualToggle")
      .Field("ToggleOffImage", &OptionalVisualToggle::ToggleOffImage)
      .Method("OnToggleChanged", &OptionalVisualToggle::OnToggleChanged);
  // resetPosRotAfterReparenting defaults to false, so resetting position and rotation has to be
  // asked for in the data.
  engine::Reflect<SetParentAtCreation>("Roadmoor.SetParentAtCreation")
      .Field("parentTransform", &SetParentAtCreation::parentTransform)
      .Field("resetPosRotAfterReparenting", &SetParentAtCreation::resetPosRotAfterReparenting, false);
  // There are two separate sources of nodes: the explicit list and getSceneNodesToToggleFrom. Both
  // are registered without a default, and nothing here makes one exclude the other.
  engine::Reflect<ToggleSceneNodes>("Roadmoor.ToggleSceneNodes")
      .Field<Nodes>("sceneNodesToToggle", &ToggleSceneNodes::sceneNodesToToggle)
      .Field("getSceneNodesToToggleFrom", &ToggleSceneNodes::getSceneNodesToToggleFrom)
      .Method("Toggle", &ToggleSceneNodes::Toggle);
  // "both" is a value of its own, not a combination of left and right, so code that switches on
  // the side has three cases to handle.
  engine::RegisterEnum<PasteObject::SpawnSide>("Roadmoor.PasteObject.SpawnSide",
                                               {{"left", PasteObject::SpawnSide::left},
                                                {"right", PasteObject::SpawnSide::right},
                                                {"both", PasteObject::SpawnSide::both}});
  // The side defaults to left, and both flags default to false; deleting the target object is
  // therefore something the data must ask for. The field name "offSet" keeps its inner capital,
  // and a lookup by text has to match it.
  engine::Reflect<PasteObject>("Roadmoor.PasteObject")
      .Field("original", &PasteObject::original)
      .Field("sideToSpawn", &PasteObject::sideToSpawn, PasteObject::SpawnSide::left)
      .Field("offSet", &PasteObject::offSet)
      .Field("randomYRotation", &PasteObject::randomYRotation, false)
      .Field("deleteTargetObjectAfter", &PasteObject::deleteTargetObjectAfter, false);
  engine::Reflect<ReplaceChildrenWithTemplates>("Roadmoor.ReplaceChildrenWithTemplates")
      .Field("replacementTemplate", &ReplaceChildrenWithTemplates::replacementTemplate);
}

// Called from RegisterInteractableTypes right after InventoryItem is registered, so the item type
// is already known when the collections and screens that work with items are described.
void RegisterInventoryTypes() {
  engine::Reflect<InventoryItemCollection>("Roadmoor.InventoryItemCollection")
      .Field("items", &InventoryItemCollection::items);
  using Pair = LookAtModelSwitcher::ModelSpritePair;
  // The pair type precedes LookAtModelSwitcher, which holds a list of pairs. Keeping model and
  // sprite in one element means that reordering the list cannot mismatch them, as two parallel
  // lists could.
  engine::Reflect<Pair>("Roadmoor.LookAtModelSwitcher.ModelSpritePair")
      .Field("model", &Pair::model)
      .Field("sprite", &Pair::sprite);
  // currentIndex is exposed like the authored fields and defaults to 0, the first pair of a
  // zero-based list. An index set in data is not checked against the number of pairs here.
  engine::Reflect<LookAtModelSwitcher>("Roadmoor.LookAtModelSwitcher")
      .Field("inventoryItem", &LookAtModelSwitcher::inventoryItem)
      .Field("modelSpritePairs", &LookAtModelSwitcher::modelSpritePairs)
      .Field("currentIndex", &LookAtModelSwitcher::currentIndex, 0);
  engine::Reflect<UIInventoryItem>("Roadmoor.UIInventoryItem")
      .Field("title", &UIInventoryItem::title)
      .Field("image", &UIInventoryItem::image)
      .Field("group", &UIInventoryItem::group)
      .Field("button", &UIInventoryItem::button);
  // Both colours default to opaque white, so a dot's normal and active states have the same colour
  // until the data sets at least one of them differently.
  engine::Reflect<UIInventoryPageDot>("Roadmoor.UIInventoryPageDot")
      .Field("image", &UIInventoryPageDot::image)
      .Field("normal", &UIInventoryPageDot::normal, engine::Color{1, 1, 1, 1})
      .Field("active", &UIInventoryPageDot::active, engine::Color{1, 1, 1, 1});
  engine::Reflect<InventoryAlphaModifier>("Roadmoor.InventoryAlphaModifier")
      .Field("bgImages", &InventoryAlphaModifier::bgImages)
      .Field("blackBGImage", &InventoryAlphaModifier::blackBGImage);
  using C = InventoryUIController;
  // The entry begins with ReflectMenuOverlay instead of engine::Reflect, as the inspection
  // screen's controller does below; the chained calls then add the inventory's fields.
  // itemsPerPage defaults to 8 on its own and is not derived from itemSlots, so nothing here
  // adjusts one when the other changes. The three methods are registered for lookup by name.
  ReflectMenuOverlay<C>("Roadmoor.InventoryUIController")
      .Field("itemsPerPage", &C::itemsPerPage, 8)
      .Field("currentPage", &C::currentPage, 0)
      .Field("onlyHideUnusedSlots", &C::onlyHideUnusedSlots, false)
      .Field("availableItems", &C::availableItems)
      .Field("itemSlots", &C::itemSlots)
      .Field("pageDots", &C::pageDots)
      .Field("knobLeft", &C::knobLeft)
      .Field("knobRight", &C::knobRight)
      .Field("_enterSoundEvent", &C::_enterSoundEvent)
      .Field("_exitSoundEvent", &C::_exitSoundEvent)
      .Method("CloseInventory", &C::CloseInventory)
      .Method("NextPage", &C::NextPage)
      .Method("PrevPage", &C::PrevPage);
}

// Everything around a clickable object, with parts before owners: the interaction, the
// interactable that lists interactions, the invoker, the icon list, the inventory item and its
// group, and last the extensions.
void RegisterInteractableTypes() {
  using SoundSyncMode = Interaction::SoundSyncMode;
  // Registered ahead of Interaction, whose soundSync field has this type. NoSync stands first in
  // the list but is not the field's default, which is SyncWithAnimation; do not take the first
  // pair for the default.
  engine::RegisterEnum<SoundSyncMode>("Roadmoor.Interaction.SoundSyncMode",
                                      {{"NoSync", SoundSyncMode::NoSync},
                                       {"SyncWithAnimation", SoundSyncMode::SyncWithAnimation},
                                       {"SyncWithState", SoundSyncMode::SyncWithState}});
  // _enabled defaults to true while unskipable and onlyInLookAt default to false, so an
  // interaction that sets none of them is enabled and carries neither restriction. The spelling
  // "unskipable" is the registered one.
  engine::Reflect<Interaction>("Roadmoor.Interaction")
      .Field("name", &Interaction::name)
      .Field("_enabled", &Interaction::_enabled, true)
      .Field("unskipable", &Interaction::unskipable, false)
      .Field("onlyInLookAt", &Interaction::onlyInLookAt, false)
      .Field("animationClip", &Interaction::animationClip)
      .Field("soundSync", &Interaction::soundSync, SoundSyncMode::SyncWithAnimation)
      .Field("soundEvent", &Interaction::soundEvent)
      .Field("onInteracted", &Interaction::onInteracted)
      .Field("onAnimationEnded", &Interaction::onAnimationEnded);

  using LookAtMode = RegisteredInteractable::LookAtMode;
  using AnimationMode = RegisteredInteractable::AnimationMode;
  // Both enums of the interactable are registered before the class itself. Its fields then default
  // to Auto and WaitUntilFinished.
  engine::RegisterEnum<LookAtMode>(
      "Roadmoor.RegisteredInteractable.LookAtMode",
      {{"Auto", LookAtMode::Auto}, {"Always", LookAtMode::Always}, {"Never", LookAtMode::Never}});
  engine::RegisterEnum<AnimationMode>("Roadmoor.RegisteredInteractable.AnimationMode",
                                      {{"WaitUntilFinished", AnimationMode::WaitUntilFinished},
                                       {"PlayFromStart", AnimationMode::PlayFromStart},
                                       {"PlayMirrored", AnimationMode::PlayMirrored}});
  using I = RegisteredInteractable;
  // ReflectRegistered adds the lifetime and inactivity fields first, so they are not repeated in
  // this chain. HandleClick is overloaded, and the static_cast picks the version without
  // arguments; a bare &I::HandleClick would not say which one is meant. A wired event can thus
  // trigger a click without supplying a context. Several flags default to true, among them
  // _localIsInteractable and disableIfFarAway, so data must turn them off explicitly.
  ReflectRegistered<I>("Roadmoor.RegisteredInteractable")
      .Field("_inventoryItem", &I::_inventoryItem)
      .Field("_inventoryInteractionName", &I::_inventoryInteractionName)
      .Field("inventoryActivateable", &I::inventoryActivateable)
      .Field("_localIsInteractable", &I::_localIsInteractable, true)
      .Field("showInteractableMarker", &I::showInteractableMarker, true)
      .Field("showInteractableText", &I::showInteractableText, true)
      .Field("disableIfFarAway", &I::disableIfFarAway, true)
      .Field("sqrDistanceAtWhichToHide", &I::sqrDistanceAtWhichToHide, 1000.0f)
      .Field("selectionDistance", &I::selectionDistance, 0.1f)
      .Field("_lookAtMode", &I::_lookAtMode, LookAtMode::Auto)
      .Field("_lookAtModel", &I::_lookAtModel)
      .Field("_enterLookAtSoundEvent", &I::_enterLookAtSoundEvent)
      .Field("_exitLookAtSoundEvent", &I::_exitLookAtSoundEvent)
      .Field("_animation", &I::_animation)
      .Field("_soundEmitter", &I::_soundEmitter)
      .Field("_startInteraction", &I::_startInteraction)
      .Field("_animationMode", &I::_animationMode, AnimationMode::WaitUntilFinished)
      .Field("_interactions", &I::_interactions)
      .Field("onClicked", &I::onClicked)
      .Field("onHover", &I::onHover)
      .Field("onStoppedHovering", &I::onStoppedHovering)
      .Field("onStateChanged", &I::onStateChanged)
      .Method("HandleClick", static_cast<void (I::*)()>(&I::HandleClick))
      .Method("StartHighlight", &I::StartHighlight)
      .Method("EndHighlight", &I::EndHighlight);

  // InvokeInteraction passes only the text in "interaction" to the interactable. The _interactions
  // list is the choice offered in the editor and is not read by that call, so a name can be
  // invoked even when the list lacks it.
  engine::Reflect<InteractionInvoker>("Roadmoor.InteractionInvoker")
      .Field("interactable", &InteractionInvoker::interactable)
      .Field("interaction", &InteractionInvoker::interaction)
      .Field("_interactions", &InteractionInvoker::_interactions)
      .Method("InvokeInteraction", &InteractionInvoker::InvokeInteraction);
  // interactionName is compared exactly, including case, with the last part of a localization key.
  // If two entries share a name, FindIconSprite takes the first one in the list.
  engine::Reflect<InteractionIconList::LookAtIcon>("Roadmoor.InteractionIconList.LookAtIcon")
      .Field("interactionName", &InteractionIconList::LookAtIcon::interactionName)
      .Field("icon", &InteractionIconList::LookAtIcon::icon);
  // The order of the list matters only for duplicate names. The "Default" entry can stand
  // anywhere, since it is searched for separately after the first search fails.
  engine::Reflect<InteractionIconList>("Roadmoor.InteractionIconList")
      .Field("interactions", &InteractionIconList::interactions);
  // The scale defaults to 1 on each axis, which leaves a model's size unchanged; a zero scale
  // would collapse it. Position and rotation are given no default here. itemKey and saveGameKey
  // are separate fields, so changing one does not change the other.
  engine::Reflect<InventoryItem>("Roadmoor.InventoryItem")
      .Field("itemKey", &InventoryItem::itemKey)
      .Field("saveGameKey", &InventoryItem::saveGameKey)
      .Field("sprite", &InventoryItem::sprite)
      .Field("spriteColor", &InventoryItem::spriteColor, engine::Color{1, 1, 1, 1})
      .Field("position", &InventoryItem::position)
      .Field("rotation", &InventoryItem::rotation)
      .Field("scale", &InventoryItem::scale, engine::Vector3{1, 1, 1})
      .Field("lookAtModel", &InventoryItem::lookAtModel)
      .Field("enterLookAtSoundEvent", &InventoryItem::enterLookAtSoundEvent)
      .Field("exitLookAtSoundEvent", &InventoryItem::exitLookAtSoundEvent);
  // Runs at this point because the inventory classes build on the item type registered just above.
  RegisterInventoryTypes();

  using Entry = AbstractInteractableExtension::ExtensionAnimation;
  // One element of the animation lists that both extensions below hold, hence registered before
  // them. The three sync flags default to true, while updateGlobalParam defaults to false and must
  // be switched on in the data.
  engine::Reflect<Entry>("Roadmoor.AbstractInteractableExtension.ExtensionAnimation")
      .Field("animation", &Entry::animation)
      .Field("animationClip", &Entry::animationClip)
      .Field("syncAnimationPlayback", &Entry::syncAnimationPlayback, true)
      .Field("syncAnimationFramePerfect", &Entry::syncAnimationFramePerfect, true)
      .Field("soundEmitter", &Entry::soundEmitter)
      .Field("syncSoundPlayback", &Entry::syncSoundPlayback, true)
      .Field("loopedSoundEvent", &Entry::loopedSoundEvent)
      .Field("loopedSoundParam", &Entry::loopedSoundParam)
      .Field("updateGlobalParam", &Entry::updateGlobalParam, false);
  // The list's type is spelled out as a vector of Entry, the element registered just above. The
  // two interaction names are plain text with the defaults "Activate" and "Deactivate", so an
  // interactable that names its interactions differently needs both fields set.
  engine::Reflect<InteractableExtensionState>("Roadmoor.InteractableExtensionState")
      .Field<std::vector<Entry>>("_extensionAnimations", &InteractableExtensionState::_extensionAnimations)
      .Field("_activateInteractionName", &InteractableExtensionState::_activateInteractionName, "Activate")
      .Field("_deactivateInteractionName", &InteractableExtensionState::_deactivateInteractionName,
             "Deactivate")
      .Field("onToggle", &InteractableExtensionState::onToggle);
  using V = InteractableExtensionValue;
  // Unlike the state extension, the two interaction names here have no default. SetValue is
  // registered as a method, which gives events and other lookups by name the same entry that C++
  // callers use.
  engine::Reflect<V>("Roadmoor.InteractableExtensionValue")
      .Field<std::vector<Entry>>("_extensionAnimations", &V::_extensionAnimations)
      .Field("_increaseInteractionName", &V::_increaseInteractionName)
      .Field("_decreaseInteractionName", &V::_decreaseInteractionName)
      .Field("_startValue", &V::_startValue, 0.0f)
      .Field("_minValue", &V::_minValue, 0.0f)
      .Field("_maxValue", &V::_maxValue, 1.0f)
      .Field("_step", &V::_step, 0.1f)
      .Field("onValueChange", &V::onValueChange)
      .Method("SetValue", &V::SetValue);
  using T = InteractableToggleReactionBase;
  // The alias T is local to this function and has nothing to do with the template parameter of
  // ReflectRegistered. Show and Hide are callable methods, whereas onShow and onHide are event
  // fields. The four flags default to true, so data lists only the ones to turn off.
  engine::Reflect<T>("Roadmoor.InteractableToggleReactionBase")
      .Field("onInteraction", &T::onInteraction)
      .Field("waitForOnAnimation", &T::waitForOnAnimation, true)
      .Field("offInteraction", &T::offInteraction)
      .Field("waitForOffAnimation", &T::waitForOffAnimation, true)
      .Field("hideWhenDisabled", &T::hideWhenDisabled, true)
      .Field("toggleInteractions", &T::toggleInteractions, true)
      .Field("onShow", &T::onShow)
      .Field("onHide", &T::onHide)
      .Method("Show", &T::Show)
      .Method("Hide", &T::Hide);
}

// The inspection screen, built up from its parts: the rotation settings, the item display, the
// small panels, and then the controller that refers to them.
void RegisterLookAtTypes() {
  // Both axes share the same defaults, 0.2 for smoothness and 7 for sensitivity. They remain
  // separate fields, so tuning one axis leaves the other as it was.
  engine::Reflect<LookAtRotationMovementConfig>("Roadmoor.LookAtRotationMovementConfig")
      .Field("smoothnessX", &LookAtRotationMovementConfig::smoothnessX, 0.2f)
      .Field("smoothnessY", &LookAtRotationMovementConfig::smoothnessY, 0.2f)
      .Field("sensitivityX", &LookAtRotationMovementConfig::sensitivityX, 7.0f)
      .Field("sensitivityY", &LookAtRotationMovementConfig::sensitivityY, 7.0f);
  engine::Reflect<UILookAtItemDisplay_Rotation>("Roadmoor.UILookAtItemDisplay_Rotation")
      .Field("rotationMovementConfig", &UILookAtItemDisplay_Rotation::rotationMovementConfig);
  engine::Reflect<UILookAtItemDisplay_RotatorInput>("Roadmoor.UILookAtItemDisplay_RotatorInput")
      .Field("triggerAction", &UILookAtItemDisplay_RotatorInput::triggerAction);
  // Its rotation handler and rotator inputs are the two classes registered just before it; the
  // display refers to them as fields instead of repeating their settings.
  engine::Reflect<UILookAtItemDisplay>("Roadmoor.UILookAtItemDisplay")
      .Field("rotationHandler", &UILookAtItemDisplay::rotationHandler)
      .Field("rawImage", &UILookAtItemDisplay::rawImage)
      .Field("renderTextureCamera", &UILookAtItemDisplay::renderTextureCamera)
      .Field("rotatorInputs", &UILookAtItemDisplay::rotatorInputs)
      .Field("objectContainer", &UILookAtItemDisplay::objectContainer)
      .Field("availableInventoryItems", &UILookAtItemDisplay::availableInventoryItems);
  // interactionIconList is the asset that maps interaction names to icons. It is set here as a
  // field, so different screens can use different lists.
  engine::Reflect<UILookAt_Buttons>("Roadmoor.UILookAt_Buttons")
      .Field("interactionButtons", &UILookAt_Buttons::interactionButtons)
      .Field("interactionIconList", &UILookAt_Buttons::interactionIconList);
  engine::Reflect<UILookAt_Visibility>("Roadmoor.UILookAt_Visibility")
      .Field("canvasGroup", &UILookAt_Visibility::canvasGroup);
  // "UILookat_Cancel" has a small "a" where its sibling types have "UILookAt". The type and its
  // registered string agree on this, and a lookup by text has to match it.
  engine::Reflect<UILookat_Cancel>("Roadmoor.UILookat_Cancel").Field("backButton", &UILookat_Cancel::backButton);
  engine::Reflect<UILookAt_Title>("Roadmoor.UILookAt_Title").Field("titleText", &UILookAt_Title::titleText);
  engine::Reflect<UILookAt_RotationHint>("Roadmoor.UILookAt_RotationHint")
      .Field("_rotationHintMouse", &UILookAt_RotationHint::_rotationHintMouse)
      .Field("_rotationHintNavigation", &UILookAt_RotationHint::_rotationHintNavigation);
  using L = UILookAtController;
  // The controller is registered last of the screen's parts and refers to them through six fields,
  // one for the item display and five for the panels. Like the inventory screen it starts from
  // ReflectMenuOverlay.
  ReflectMenuOverlay<L>("Roadmoor.UILookAtController")
      .Field("itemDisplayController", &L::itemDisplayController)
      .Field("buttons", &L::buttons)
      .Field("visibility", &L::visibility)
      .Field("cancel", &L::cancel)
      .Field("title", &L::title)
      .Field("rotationHint", &L::rotationHint);
  // Exposes an event and a method with different names: ActivateLookAtEvent is what can be called
  // by name, onLookAt is the field that listeners are attached to.
  engine::Reflect<LookAtCallTest>("Roadmoor.LookAtCallTest")
      .Field("onLookAt", &LookAtCallTest::onLookAt)
      .Method("ActivateLookAtEvent", &LookAtCallTest::ActivateLookAtEvent);
}

}  // namespace

// The only function here visible to other source files; the helpers above sit in an unnamed
// namespace and cannot be called from elsewhere. A new interaction type has to be added to this
// function or to a helper it calls, or it is not registered by this code.
void RegisterInteractionTypes() {
  // The default curve runs straight from (0, 0) to (1, 1), so 0.25 maps to 0.25, and startValue
  // and endValue span the same 0 to 1. A scaleMultiplier of 1 leaves a scale unchanged.
  // shaderPropertyName is plain text, so the compiler cannot check it against the material.
  engine::Reflect<HighlightAsset>("Roadmoor.HighlightAsset")
      .Field("duration", &HighlightAsset::duration, 0.2f)
      .Field("animationCurve", &HighlightAsset::animationCurve, engine::AnimationCurve::Linear(0, 0, 1, 1))
      .Field("material", &HighlightAsset::material)
      .Field("shaderPropertyName", &HighlightAsset::shaderPropertyName, "ShaderProp")
      .Field("startValue", &HighlightAsset::startValue, 0.0f)
      .Field("endValue", &HighlightAsset::endValue, 1.0f)
      .Field("canUpscale", &HighlightAsset::canUpscale, true)
      .Field("scaleMultiplier", &HighlightAsset::scaleMultiplier, 1.0f);
  // The settings live in the shared HighlightAsset, registered just above; the component holds a
  // reference to it and an optional-looking override node, neither with a default given here.
  engine::Reflect<Highlight>("Roadmoor.Highlight")
      .Field("highlightAsset", &Highlight::highlightAsset)
      .Field("sceneNodeOverride", &Highlight::sceneNodeOverride);

  // The anchors that movement content names.
  engine::RegisterEnum<RegisterScope>("Roadmoor.RegisterScope",
                                      {{"CREATION_DESTROY", RegisterScope::CREATION_DESTROY},
                                       {"START_DESTROY", RegisterScope::START_DESTROY},
                                       {"ENABLE_DISABLE", RegisterScope::ENABLE_DISABLE}});
  // It has its own deactivateAfterRegistration besides the setInactiveAfterRegistration that
  // ReflectRegistered adds. They are two distinct fields, both false by default, so setting one in
  // data does not set the other.
  ReflectRegistered<RegisteredActivateable>("Roadmoor.RegisteredActivateable")
      .Field("deactivateAfterRegistration", &RegisteredActivateable::deactivateAfterRegistration, false)
      .Field("activationTarget", &RegisteredActivateable::activationTarget)
      .Field("onActivate", &RegisteredActivateable::onActivate)
      .Field("onDeactivate", &RegisteredActivateable::onDeactivate);
  // enableOnlyForState defaults to true, unlike the two flags of the activateable above, so the
  // data must say so when it is not wanted.
  ReflectRegistered<RegisteredAnimateable>("Roadmoor.RegisteredAnimateable")
      .Field("enableOnlyForState", &RegisteredAnimateable::enableOnlyForState, true);
  ReflectRegistered<RegisteredDirector>("Roadmoor.RegisteredDirector")
      .Field("director", &RegisteredDirector::director);
  // This type, the transform and the tweenable add nothing of their own: ReflectRegistered
  // supplies their two exposed fields, the lifetime and the inactivity flag.
  ReflectRegistered<RegisteredParticleEmitter>("Roadmoor.RegisteredParticleEmitter");
  ReflectRegistered<RegisteredTransform>("Roadmoor.RegisteredTransform");
  ReflectRegistered<RegisteredTweenable>("Roadmoor.RegisteredTweenable");
  // Uses engine::Reflect directly, so despite its name it gets neither the lifetime nor the
  // inactivity field. It exposes a transform and a name as two independent fields.
  engine::Reflect<RegisteredTransformReference>("Roadmoor.RegisteredTransformReference")
      .Field("transform", &RegisteredTransformReference::transform)
      .Field("transformName", &RegisteredTransformReference::transformName);

  // Has to come after RegisterScope if the enum is to be known first, because
  // RegisteredInteractable also carries a lifetime field of that type.
  RegisterInteractableTypes();

  // One straight curve from (0, 0) to (1, 1) serves as the default for the movement types below;
  // at 0.5 it gives 0.5, meaning no easing. Changing it here changes the default of all their
  // curve fields together.
  const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // The fields it shares with ObjectMovementSettings have the same defaults there: one second,
  // linear curves and no separate y curve. Change both if the two ways of moving an object are to
  // keep starting alike.
  engine::Reflect<ObjectMover>("Roadmoor.ObjectMover")
      .Field("secondsToMove", &ObjectMover::secondsToMove, 1.0f)
      .Field("positionCurve", &ObjectMover::positionCurve, linear)
      .Field("rotationCurve", &ObjectMover::rotationCurve, linear)
      .Field("yCurve", &ObjectMover::yCurve, linear)
      .Field("useYCurve", &ObjectMover::useYCurve, false)
      .Field("restingTransform", &ObjectMover::restingTransform);
  // yCurve and scalingCurve have flags of their own, useYCurve and useScaling, both false by
  // default. Filling in a curve therefore does not set its flag; the data has to carry both.
  engine::Reflect<ObjectMovementSettings>("Roadmoor.ObjectMovementSettings")
      .Field("secondsToMove", &ObjectMovementSettings::secondsToMove, 1.0f)
      .Field("keepUpdatingAfterMove", &ObjectMovementSettings::keepUpdatingAfterMove, false)
      .Field("positionCurve", &ObjectMovementSettings::positionCurve, linear)
      .Field("rotationCurve", &ObjectMovementSettings::rotationCurve, linear)
      .Field("useYCurve", &ObjectMovementSettings::useYCurve, false)
      .Field("yCurve", &ObjectMovementSettings::yCurve, linear)
      .Field("useScaling", &ObjectMovementSettings::useScaling, false)
      .Field("scalingCurve", &ObjectMovementSettings::scalingCurve, linear);
  engine::Reflect<ObjectMovementHandler>("Roadmoor.ObjectMovementHandler");
  // The settings type is registered before this class, which embeds it as a field. ForceMoveNow is
  // exposed by name besides eventToListenFor, so a wired event can call the move directly.
  engine::Reflect<ObjectMovementEventListener>("Roadmoor.ObjectMovementEventListener")
      .Field("movementHandler", &ObjectMovementEventListener::movementHandler)
      .Field("eventToListenFor", &ObjectMovementEventListener::eventToListenFor)
      .Field("startTransform", &ObjectMovementEventListener::startTransform)
      .Field("targetTransform", &ObjectMovementEventListener::targetTransform)
      .Field("settings", &ObjectMovementEventListener::settings)
      .Field("onMoveStarted", &ObjectMovementEventListener::onMoveStarted)
      .Field("onMoveFinished", &ObjectMovementEventListener::onMoveFinished)
      .Method("ForceMoveNow", &ObjectMovementEventListener::ForceMoveNow);
  using ObjectToMove = MovableObjectsSpawner::ObjectToMove;
  // overrideSpawnYCurve defaults to false although spawnYCurve already has a linear default, so a
  // curve entered in data also needs the flag. The element type precedes the spawner that lists
  // it.
  engine::Reflect<ObjectToMove>("Roadmoor.MovableObjectsSpawner.ObjectToMove")
      .Field("obj", &ObjectToMove::obj)
      .Field("startTransform", &ObjectToMove::startTransform)
      .Field("moveToStartAtCreation", &ObjectToMove::moveToStartAtCreation, false)
      .Field("overrideSpawnYCurve", &ObjectToMove::overrideSpawnYCurve, false)
      .Field("spawnYCurve", &ObjectToMove::spawnYCurve, linear);
  engine::Reflect<MovableObjectsSpawner>("Roadmoor.MovableObjectsSpawner")
      .Field("transformSpawn", &MovableObjectsSpawner::transformSpawn)
      .Field("transformView", &MovableObjectsSpawner::transformView)
      .Field("objectsToMove", &MovableObjectsSpawner::objectsToMove);

  // These two groups need nothing from each other. The inspection screen comes last, after the
  // interactable group has registered the inventory items and the icon list that its classes refer
  // to.
  RegisterBehaviourTypes();
  RegisterLookAtTypes();
}

}  // namespace Roadmoor
