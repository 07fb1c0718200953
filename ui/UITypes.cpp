/*
 * Registers the interface types with the engine's reflection registry, pairing a name string with
 * each type, enumerator, field or method that it lists. RegisterUITypes is the way in; it
 * registers the in-game interface itself and calls one helper for the main menu and one for
 * widgets, and the main menu helper in turn calls one for the settings records. Each registration
 * is a chain of calls on the builder that Reflect hands back, with an optional third argument on
 * Field giving a default value. The strings are written by hand, so renaming a C++ member leaves
 * its registered name as it was. No state is held here between calls; whatever is registered lives
 * in the engine.
 */
#include "ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/inventory/InventoryUIController.h"
#include "interaction/lookat/UILookAtController.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameplayCheatsController.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "ui/UIManager.h"
#include "ui/faders/FadeAlpha.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/pause/PauseMenuController.h"
#include "ui/hud/HintController.h"
#include "ui/hud/NonVRScreenTextController.h"
#include "ui/hud/SaveIndicatorController.h"
#include "ui/hud/UIInteractableMarkerConfig.h"
#include "ui/hud/UIInteractableMarkerController.h"
#include "ui/hud/UIInteractableMarkerControllerHighlight.h"
#include "ui/hud/UIInteractableTextController.h"
#include "ui/layout/RectCopyFixBadCode.h"
#include "ui/layout/ScreenLayoutSwitcher.h"
#include "ui/layout/ScrollRectNaviHelper.h"
#include "ui/localization/CultureCodeProvider.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TextMeshFontProvider.h"
#include "ui/mainmenu/CreditsController.h"
#include "ui/faders/GraphicsFader.h"
#include "ui/mainmenu/IntroOverlayController.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "ui/mainmenu/LinkToStore.h"
#include "ui/mainmenu/LoadingScreenController.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/mainmenu/ReplayRideLock.h"
#include "ui/mainmenu/SettingsDropdownListEntry.h"
#include "ui/mainmenu/SettingsScreenController.h"
#include "ui/mainmenu/UILanguageSelection.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/screenflow/CanvasScreenGroup.h"
#include "ui/screenflow/CanvasScreenHistory.h"
#include "ui/screenflow/CrossSceneScreen.h"
#include "ui/screenflow/ImposterScreen.h"
#include "ui/selection/SelectableGroup.h"
#include "ui/selection/SelectableGroupCallback.h"
#include "ui/text/DisplayApplicationVersion.h"
#include "ui/text/FontSizeScaler.h"
#include "ui/text/LoadTextResource.h"
#include "ui/text/LoadTextResourceOnDemand.h"
#include "ui/text/NormalizeWidthLayoutGroup.h"
#include "ui/text/SplitTextLocalizer.h"
#include "ui/text/TextController.h"
#include "ui/text/TextImageScaler.h"
#include "ui/text/TextLocalizer.h"
#include "ui/text/UIScalableTextLayoutGroup.h"
#include "ui/sound/UISoundTrigger.h"
#include "ui/sound/UISoundTriggerConfig.h"
#include "ui/widgets/ButtonSetColors.h"
#include "ui/widgets/MultiGraphicsButton.h"
#include "ui/widgets/UIRadioGroupWidget.h"
#include "ui/widgets/UIRadiostyleSelection.h"
#include "ui/widgets/UISliderWidget.h"
#include "ui/widgets/UISoundController.h"
#include "ui/widgets/UIToggleWidget.h"
#include "ui/widgets/UserInterfaceIdentifier.h"

namespace Roadmoor::UI {

namespace {

// The settings screen's records: each names its base's fields as its own.
void RegisterSettingsRecords() {
  using Refs = MainMenuReferences;
  using Screen = engine::Ref<MainMenuScreen>;
  using S = Refs::SettingsScreen;
  // The cast on "screen" matters because a pointer to an inherited member has the base class as
  // its owner, even when written &S::screen. Casting it to a member of S gives Field the same
  // owner type as the other members in the chain. The remaining fields are passed without a cast.
  engine::Reflect<S>("Roadmoor.MainMenuReferences.SettingsScreen")
      .Field("screen", static_cast<Screen S::*>(&S::screen))
      .Field("videoScreenTabButtonThing", &S::videoScreenTabButtonThing)
      .Field("SpacerOfVideoScreenTabButtonThing", &S::SpacerOfVideoScreenTabButtonThing)
      .Field("tabToggleGroup", &S::tabToggleGroup)
      .Field("achievementsButton", &S::achievementsButton)
      .Field("achievementsButtonSpacer", &S::achievementsButtonSpacer)
      .Field("creditsButton", &S::creditsButton)
      .Field("supportButton", &S::supportButton)
      .Field("privacyButton", &S::privacyButton)
      .Field("websiteButton", &S::websiteButton)
      .Field("facebookButton", &S::facebookButton)
      .Field("twitterButton", &S::twitterButton);
  // Adds the two fields that the tabbed settings pages share. P is deduced from the builder passed
  // in, so one lambda serves every page record. It takes and returns the builder by reference,
  // which lets the caller go on chaining the page's own fields onto the same builder. The argument
  // must be an lvalue, as the reference Reflect returns is.
  const auto page = []<class P>(engine::TypeBuilder<P>& t) -> engine::TypeBuilder<P>& {
    using Tab = engine::Ref<engine::Toggle>;
    // Both members are cast to members of P, for the same reason as in the settings record above:
    // the shared fields come through a base, while the builder is for P.
    return t.Field("screen", static_cast<Screen P::*>(&P::screen)).Field("tabToggle", static_cast<Tab P::*>(&P::tabToggle));
  };
  using G = Refs::SettingsGeneralScreen;
  // Here P is deduced as G. The lambda adds "screen" and "tabToggle" first, then the six calls
  // below run on the returned builder, so this record ends with eight fields.
  page(engine::Reflect<G>("Roadmoor.MainMenuReferences.SettingsGeneralScreen"))
      .Field("lanquageSelectionButton", &G::lanquageSelectionButton)
      .Field("lanquageSelectionLocalize", &G::lanquageSelectionLocalize)
      .Field("subtitlesToggle", &G::subtitlesToggle)
      .Field("fontScaleSlider", &G::fontScaleSlider)
      .Field("fontSizeText", &G::fontSizeText)
      .Field("deleteSavegameButton", &G::deleteSavegameButton);
  using V = Refs::SettingsVideoScreen;
  // The two shared fields come first and fourteen of the page's own follow, sixteen in all.
  // Several settings register a group beside their control, such as fullscreenModeGroup with
  // fullscreenModeToggle, and each half needs its own entry. A setting added to the record has to
  // be added to this chain too, since nothing is collected from the class by itself.
  page(engine::Reflect<V>("Roadmoor.MainMenuReferences.SettingsVideoScreen"))
      .Field("qualityLevelButton", &V::qualityLevelButton)
      .Field("qualityLevelLocalize", &V::qualityLevelLocalize)
      .Field("displayButton", &V::displayButton)
      .Field("displayText", &V::displayText)
      .Field("resolutionButton", &V::resolutionButton)
      .Field("resolutionText", &V::resolutionText)
      .Field("renderResolutionButton", &V::renderResolutionButton)
      .Field("renderResolutionLocalize", &V::renderResolutionLocalize)
      .Field("fullscreenModeGroup", &V::fullscreenModeGroup)
      .Field("fullscreenModeToggle", &V::fullscreenModeToggle)
      .Field("gammaSlider", &V::gammaSlider)
      .Field("showFramerateGroup", &V::showFramerateGroup)
      .Field("showFramerateToggle", &V::showFramerateToggle)
      .Field("autoDetectButton", &V::autoDetectButton);
  using A = Refs::SettingsAudioScreen;
  // Four sliders follow the shared pair, which makes six fields. No default is passed for them
  // here, unlike the slider widget's own fields in RegisterWidgetTypes.
  page(engine::Reflect<A>("Roadmoor.MainMenuReferences.SettingsAudioScreen"))
      .Field("masterVolumeSlider", &A::masterVolumeSlider)
      .Field("musicVolumeSlider", &A::musicVolumeSlider)
      .Field("soundVolumeSlider", &A::soundVolumeSlider)
      .Field("voiceVolumeSlider", &A::voiceVolumeSlider);
  using C = Refs::SettingsControlsScreen;
  // Seven fields in all, the shared pair and five more. The sensitivity setting registers a group,
  // a slider and a text, while the inverted axis registers just a group and a toggle.
  page(engine::Reflect<C>("Roadmoor.MainMenuReferences.SettingsControlsScreen"))
      .Field("inputSensitivityGroup", &C::inputSensitivityGroup)
      .Field("inputSensitivitySlider", &C::inputSensitivitySlider)
      .Field("inputSensitivityText", &C::inputSensitivityText)
      .Field("invertVerticalGroup", &C::invertVerticalGroup)
      .Field("invertVerticalToggle", &C::invertVerticalToggle);
  // Adds the three fields common to the dropdown list records. Unlike the page lambda it returns
  // nothing, so a record that needs further fields cannot chain them onto this call; they would
  // need a changed return type or a separate registration.
  const auto list = []<class L>(engine::TypeBuilder<L>& t) {
    using D = Refs::SettingsDropdownListScreen;
    // The toggle group and template are taken through D and cast to members of L, which compiles
    // only for an L related to D by inheritance. A list record outside that hierarchy therefore
    // fails at compile time instead of being registered with the wrong layout.
    t.Field("screen", static_cast<Screen L::*>(&L::screen))
        .Field("toggleGroup", static_cast<engine::Ref<engine::ToggleGroup> L::*>(&D::toggleGroup))
        .Field("toggleTemplate", static_cast<std::shared_ptr<engine::NodeTemplate> L::*>(&D::toggleTemplate));
  };
  // L is deduced as SettingsLanguageScreen, giving it "screen", "toggleGroup" and "toggleTemplate"
  // under its own type name. The four calls after it repeat this for the other lists, so a field
  // added in the lambda appears in all five records.
  list(engine::Reflect<Refs::SettingsLanguageScreen>("Roadmoor.MainMenuReferences.SettingsLanguageScreen"));
  // The quality list is a type of its own and not an alias of the language list, so the two can be
  // held and filled separately although their registered fields have the same names.
  list(engine::Reflect<Refs::SettingsQualityScreen>("Roadmoor.MainMenuReferences.SettingsQualityScreen"));
  // This list and the render resolution list below are separate records, matching the separate
  // resolution and render resolution buttons on the video page.
  list(engine::Reflect<Refs::SettingsResolutionScreen>("Roadmoor.MainMenuReferences.SettingsResolutionScreen"));
  list(engine::Reflect<Refs::SettingsRenderResolutionScreen>(
      "Roadmoor.MainMenuReferences.SettingsRenderResolutionScreen"));
  // The last of the five list records. Its counterpart on the video page is the displayButton and
  // displayText pair.
  list(engine::Reflect<Refs::SettingsDisplayScreen>("Roadmoor.MainMenuReferences.SettingsDisplayScreen"));
}

// The main menu's screens and the least of its controllers.
void RegisterMainMenuTypes() {
  using Refs = MainMenuReferences;
  // Base names CanvasScreen as the parent, so only the two fields added by the menu screen are
  // listed. RegisterUITypes calls this helper before it reaches CanvasScreen's own Reflect call,
  // so the parent has not yet been registered by this code when the link is made.
  engine::Reflect<MainMenuScreen>("Roadmoor.MainMenuScreen")
      .Base<Cindervale::ScreenFlow::CanvasScreen>()
      .Field("_selectableGroup", &MainMenuScreen::_selectableGroup)
      .Field("backButton", &MainMenuScreen::backButton);
  // The base record is registered by itself and needs no cast for "screen". The records below do
  // not name it with a Base call; each repeats "screen" as a field of its own, so a field added to
  // this chain does not carry over to theirs.
  engine::Reflect<Refs::BaseScreen>("Roadmoor.MainMenuReferences.BaseScreen").Field("screen", &Refs::BaseScreen::screen);
  using MainScreen = Refs::MainScreen;
  using ReplayScreen = Refs::ReplayScreen;
  using Screen = engine::Ref<MainMenuScreen>;
  // The inherited "screen" is cast to a member of MainScreen so that it agrees with the builder's
  // type. The buttons are registered one by one, each with its own name, where the replay screen
  // below has a single rideButtons field.
  engine::Reflect<MainScreen>("Roadmoor.MainMenuReferences.MainScreen")
      .Field("screen", static_cast<Screen MainScreen::*>(&MainScreen::screen))
      .Field("spacer", &MainScreen::spacer)
      .Field("continueButton", &MainScreen::continueButton)
      .Field("replayButton", &MainScreen::replayButton)
      .Field("newGameButton", &MainScreen::newGameButton)
      .Field("settingsButton", &MainScreen::settingsButton)
      .Field("gameCenterButton", &MainScreen::gameCenterButton)
      .Field("exitButton", &MainScreen::exitButton);
  // A plain record can register methods as well as fields: FadeScreen becomes reachable by name on
  // the replay screen. Its signature is taken from the member pointer, so no cast is needed as
  // long as the name has one overload.
  engine::Reflect<ReplayScreen>("Roadmoor.MainMenuReferences.ReplayScreen")
      .Field("screen", static_cast<Screen ReplayScreen::*>(&ReplayScreen::screen))
      .Field("rideButtons", &ReplayScreen::rideButtons)
      .Method("FadeScreen", &ReplayScreen::FadeScreen);
  // Runs ahead of the Reflect call for Refs, so the nested settings records are registered before
  // the record whose fields hold the settings screens. MainScreen and ReplayScreen above follow
  // the same order.
  RegisterSettingsRecords();
  // The hub of the main menu: it gathers the controllers, the shared groups and faders, and one
  // field for each screen. Both menu controllers registered below have a _mainMenuReferences
  // field. The desktop and mobile variants of the main screen are separate fields, so a change to
  // one in the data does not reach the other.
  engine::Reflect<Refs>("Roadmoor.MainMenuReferences")
      .Field("mainScreenController", &Refs::mainScreenController)
      .Field("settingsScreenController", &Refs::settingsScreenController)
      .Field("mainScreenLayoutSwitcher", &Refs::mainScreenLayoutSwitcher)
      .Field("modalWindowController", &Refs::modalWindowController)
      .Field("creditsController", &Refs::creditsController)
      .Field("gameCenterAccessPointController", &Refs::gameCenterAccessPointController)
      .Field("gameCenterAccessPointSelectableGroup", &Refs::gameCenterAccessPointSelectableGroup)
      .Field("gameCenterAccessPointButton", &Refs::gameCenterAccessPointButton)
      .Field("gameCenterAccessPointCanvasGroup", &Refs::gameCenterAccessPointCanvasGroup)
      .Field("introOverlayGraphicsFader", &Refs::introOverlayGraphicsFader)
      .Field("mainScreenMenuSelectableGroup", &Refs::mainScreenMenuSelectableGroup)
      .Field("mainScreen", &Refs::mainScreen)
      .Field("mainScreenMobile", &Refs::mainScreenMobile)
      .Field("replayScreen", &Refs::replayScreen)
      .Field("settingsScreen", &Refs::settingsScreen)
      .Field("settingsGeneralScreen", &Refs::settingsGeneralScreen)
      .Field("settingsVideoScreen", &Refs::settingsVideoScreen)
      .Field("settingsAudioScreen", &Refs::settingsAudioScreen)
      .Field("settingsControlsScreen", &Refs::settingsControlsScreen)
      .Field("settingsQualityScreen", &Refs::settingsQualityScreen)
      .Field("settingsLanguageScreen", &Refs::settingsLanguageScreen)
      .Field("settingsResolutionScreen", &Refs::settingsResolutionScreen)
      .Field("settingsRenderResolutionScreen", &Refs::settingsRenderResolutionScreen)
      .Field("settingsDisplayScreen", &Refs::settingsDisplayScreen)
      .Field("creditsScreen", &Refs::creditsScreen);
  // The cast on PopScreen selects the form that takes no arguments and returns void, and fixes
  // MainScreenController as the owner. Without it, an overloaded name could not be resolved, as
  // Field and Method have nothing else to choose by. The other methods are passed by plain
  // address, so giving one of them a second overload would require a similar cast.
  engine::Reflect<MainScreenController>("Roadmoor.MainScreenController")
      .Field("_mainMenuReferences", &MainScreenController::_mainMenuReferences)
      .Field("_disableContinue", &MainScreenController::_disableContinue)
      .Field("_disableReplay", &MainScreenController::_disableReplay)
      .Method("PopScreen", static_cast<void (MainScreenController::*)()>(&MainScreenController::PopScreen))
      .Method("OnNewGame", &MainScreenController::OnNewGame)
      .Method("LoadRide", &MainScreenController::LoadRide)
      .Method("QuitGame", &MainScreenController::QuitGame)
      .Method("ToggleCheat", &MainScreenController::ToggleCheat);
  // Methods only: the type exposes three actions by name and registers no data, so no address or
  // page is configurable through this registration.
  engine::Reflect<LinkToStore>("Roadmoor.LinkToStore")
      .Method("OpenAppStore", &LinkToStore::OpenAppStore)
      .Method("OpenAppFacebookPage", &LinkToStore::OpenAppFacebookPage)
      .Method("OpenAppWebsite", &LinkToStore::OpenAppWebsite);
  // No default is passed for rideNum or lockedColor, so this call does not say what they hold when
  // the data leaves them out. onLock and onUnlock are registered as fields, not methods, which
  // makes them part of the data of each lock.
  engine::Reflect<ReplayRideLock>("Roadmoor.ReplayRideLock")
      .Field("rideNum", &ReplayRideLock::rideNum)
      .Field("targetImage", &ReplayRideLock::targetImage)
      .Field("lockedColor", &ReplayRideLock::lockedColor)
      .Field("onLock", &ReplayRideLock::onLock)
      .Field("onUnlock", &ReplayRideLock::onUnlock);
  // ToggleCheat is also registered on MainScreenController. The two do not clash, because a method
  // name belongs to the type whose builder receives it.
  engine::Reflect<SettingsScreenController>("Roadmoor.SettingsScreenController")
      .Field("_mainMenuReferences", &SettingsScreenController::_mainMenuReferences)
      .Method("ToggleCheat", &SettingsScreenController::ToggleCheat);
  // Both a text and a localize field are registered, so an entry can refer to its label and to the
  // component that translates it separately.
  engine::Reflect<SettingsDropdownListEntry>("Roadmoor.SettingsDropdownListEntry")
      .Field("toggle", &SettingsDropdownListEntry::toggle)
      .Field("text", &SettingsDropdownListEntry::text)
      .Field("localize", &SettingsDropdownListEntry::localize);
  // The same two field names appear on UIRadiostyleSelection in the widget helper. The two
  // registrations are independent, and renaming a field in one leaves the other alone.
  engine::Reflect<UILanguageSelection>("Roadmoor.UILanguageSelection")
      .Field("widgetRoot", &UILanguageSelection::widgetRoot)
      .Field("firstWidget", &UILanguageSelection::firstWidget);
  // The name alone is registered. A field that should be set from data would need a Field call
  // here, even if it is public in the class.
  engine::Reflect<CreditsController>("Roadmoor.CreditsController");
}

// The widgets, faders and interface sounds placed on menu nodes.
void RegisterWidgetTypes() {
  // The default alpha range runs from 0.0 when faded out to 1.0 when faded in, with a fade-in time
  // of 1.0; no fade-out time is registered. The four autoDetect flags default to false, so data
  // must switch on each one it wants. The four lists are registered separately for graphics and
  // selectables, in and out, and have no default passed.
  engine::Reflect<GraphicsFader>("Roadmoor.GraphicsFader")
      .Field("fadeInTime", &GraphicsFader::fadeInTime, 1.0f)
      .Field("fadeInAlphaValue", &GraphicsFader::fadeInAlphaValue, 1.0f)
      .Field("fadeOutAlphaValue", &GraphicsFader::fadeOutAlphaValue, 0.0f)
      .Field("autoDetectFadeInGraphics", &GraphicsFader::autoDetectFadeInGraphics, false)
      .Field("autoDetectFadeOutGraphics", &GraphicsFader::autoDetectFadeOutGraphics, false)
      .Field("autoDetectFadeInSelectables", &GraphicsFader::autoDetectFadeInSelectables, false)
      .Field("autoDetectFadeOutSelectables", &GraphicsFader::autoDetectFadeOutSelectables, false)
      .Field("fadeInGraphics", &GraphicsFader::fadeInGraphics)
      .Field("fadeOutGraphics", &GraphicsFader::fadeOutGraphics)
      .Field("fadeInSelectables", &GraphicsFader::fadeInSelectables)
      .Field("fadeOutSelectables", &GraphicsFader::fadeOutSelectables);
  using Tarnwick::UI::FadeAlpha;
  // The defaults are a one-second fade with interaction disabled and the activation hook off. Note
  // that disableInteraction starts true while hookActivationChange starts false, so omitting both
  // in data does not give the same answer for both. The type belongs to another namespace, and its
  // registered name carries that prefix.
  engine::Reflect<FadeAlpha>("Tarnwick.UI.FadeAlpha")
      .Field("defaultFadeSeconds", &FadeAlpha::defaultFadeSeconds, 1.0f)
      .Field("hookActivationChange", &FadeAlpha::hookActivationChange, false)
      .Field("disableInteraction", &FadeAlpha::disableInteraction, true)
      .Field("animationCurve", &FadeAlpha::animationCurve)
      .Field("canvasGroup", &FadeAlpha::canvasGroup);
  // The events are kept in a config type of their own, which the trigger registered next refers to
  // through its single "config" field. Sounds are therefore edited on the config and not on the
  // trigger.
  engine::Reflect<UISoundTriggerConfig>("Roadmoor.UISoundTriggerConfig")
      .Field("defaultEvent", &UISoundTriggerConfig::defaultEvent)
      .Field("hoverEnterEvent", &UISoundTriggerConfig::hoverEnterEvent)
      .Field("hoverExitEvent", &UISoundTriggerConfig::hoverExitEvent);
  // Just the reference to the config is registered; per-trigger events would need fields of their
  // own here.
  engine::Reflect<UISoundTrigger>("Roadmoor.UISoundTrigger").Field("config", &UISoundTrigger::config);
  // A toggle with no data starts on, with the texts "Toggle Label", "On" and "Off". The texts are
  // wrapped in std::string so that the default has a string type and not that of a character
  // pointer. Toggle and SetToggle are registered as methods, while isToggleOn is the stored state.
  engine::Reflect<UIToggleWidget>("Roadmoor.UIToggleWidget")
      .Field("isToggleOn", &UIToggleWidget::isToggleOn, true)
      .Field("labelText", &UIToggleWidget::labelText, std::string("Toggle Label"))
      .Field("onLabelText", &UIToggleWidget::onLabelText, std::string("On"))
      .Field("offLabelText", &UIToggleWidget::offLabelText, std::string("Off"))
      .Field("onSprite", &UIToggleWidget::onSprite)
      .Field("offSprite", &UIToggleWidget::offSprite)
      .Field("label", &UIToggleWidget::label)
      .Field("onLabel", &UIToggleWidget::onLabel)
      .Field("offLabel", &UIToggleWidget::offLabel)
      .Field("onButton", &UIToggleWidget::onButton)
      .Field("offButton", &UIToggleWidget::offButton)
      .Method("Toggle", &UIToggleWidget::Toggle)
      .Method("SetToggle", &UIToggleWidget::SetToggle);
  // The default range is 0.0 to 1.0, with fractions allowed and the value shown as a percentage.
  // Over that range a value of 0.25 lies a quarter of the way along, so value and fraction are
  // equal; with limits of 0 and 10 the same position would be 2.5. Changing the limits in data
  // therefore separates the two.
  engine::Reflect<UISliderWidget>("Roadmoor.UISliderWidget")
      .Field("labelText", &UISliderWidget::labelText, std::string("Label"))
      .Field("minValue", &UISliderWidget::minValue, 0.0f)
      .Field("maxValue", &UISliderWidget::maxValue, 1.0f)
      .Field("wholeNumbers", &UISliderWidget::wholeNumbers, false)
      .Field("valueAsPercentage", &UISliderWidget::valueAsPercentage, true)
      .Field("percentageValue", &UISliderWidget::percentageValue, 0.0f)
      .Field("slider", &UISliderWidget::slider)
      .Field("descriptiveLabel", &UISliderWidget::descriptiveLabel)
      .Field("numericLabel", &UISliderWidget::numericLabel);
  // Besides the two fields it shares by name with UILanguageSelection, this type registers its
  // items and their group, so both can be assigned in data.
  engine::Reflect<UIRadiostyleSelection>("Roadmoor.UIRadiostyleSelection")
      .Field("widgetRoot", &UIRadiostyleSelection::widgetRoot)
      .Field("firstWidget", &UIRadiostyleSelection::firstWidget)
      .Field("selectableItems", &UIRadiostyleSelection::selectableItems)
      .Field("group", &UIRadiostyleSelection::group);
  // The title appears twice, as the "title" and "titleText" fields, and the toggles are listed
  // apart from the group they belong with. Each of these is registered separately and none is
  // derived from another in this call.
  engine::Reflect<UIRadioGroupWidget>("Roadmoor.UIRadioGroupWidget")
      .Field("title", &UIRadioGroupWidget::title)
      .Field("titleText", &UIRadioGroupWidget::titleText)
      .Field("group", &UIRadioGroupWidget::group)
      .Field("toggles", &UIRadioGroupWidget::toggles);
  // All three colours default to 1 in every component, so a button whose data sets none of them
  // has the same colour for normal, hover and clicked. To make a state visible, data must change
  // at least one. The registered name has no namespace prefix, and adding one would change the
  // name the registry knows.
  engine::Reflect<ButtonSetColors>("ButtonSetColors")
      .Field("button", &ButtonSetColors::button)
      .Field("normal", &ButtonSetColors::normal, engine::Color(1, 1, 1, 1))
      .Field("hover", &ButtonSetColors::hover, engine::Color(1, 1, 1, 1))
      .Field("clicked", &ButtonSetColors::clicked, engine::Color(1, 1, 1, 1))
      .Field("log", &ButtonSetColors::log, false);
  using Cindervale::UI::MultiGraphicsButton;
  // Base names the engine's button as the parent, and this chain adds only the list of extra
  // graphics. The button itself is not registered by this code, so its own fields are the engine's
  // concern.
  engine::Reflect<MultiGraphicsButton>("Cindervale.UI.MultiGraphicsButton")
      .Base<engine::Button>()
      .Field("_additionalGraphics", &MultiGraphicsButton::_additionalGraphics);
  using Group = UserInterfaceIdentifier::SoundGroup;
  // Each enumerator is listed by hand with its string. A new SoundGroup value would compile
  // without a row here, but would get no name from this call.
  engine::RegisterEnum<Group>("Roadmoor.UserInterfaceIdentifier.SoundGroup",
                              {{"Continue", Group::Continue}, {"Back", Group::Back}});
  // Group means two things in this chain: &UserInterfaceIdentifier::Group is the data member,
  // while Group::Continue uses the local alias for the enum. The default makes an identifier with
  // no data count as Continue, so a back button has to set Back explicitly.
  engine::Reflect<UserInterfaceIdentifier>("Roadmoor.UserInterfaceIdentifier")
      .Field("Group", &UserInterfaceIdentifier::Group, Group::Continue)
      .Field("customSound", &UserInterfaceIdentifier::customSound);
  // Registered by name without fields, so this call offers nothing to configure on the sound
  // controller.
  engine::Reflect<UISoundController>("Roadmoor.UISoundController");
}

}  // namespace

// The one function here visible to other translation units; the helpers have internal linkage. It
// has no branches and no early return, so every call runs all the registrations in the order
// written. Enums are registered just before the types listed after them, and the two helpers run
// partway through.
void RegisterUITypes() {
  using Roadmoor::UIManager;
  // The in-game counterpart of MainMenuReferences: it gathers the controllers and panels of the
  // running game. Two defaults are passed: fadeColorVR has its first three components at 0 and the
  // last at 1, and _noninternativeFramesAfterPause is 2. The ordinary and OXR marker containers
  // are separate fields, so both must be assigned where both are used. The three methods at the
  // end open, pop and close menus by name.
  engine::Reflect<UIManager>("Roadmoor.UIManager")
      .Field("managedScreens", &UIManager::managedScreens)
      .Field("screenTextController", &UIManager::screenTextController)
      .Field("playerChoicesController", &UIManager::playerChoicesController)
      .Field("hintTextController", &UIManager::hintTextController)
      .Field("crosshairController", &UIManager::crosshairController)
      .Field("interactableController", &UIManager::interactableController)
      .Field("inventoryController", &UIManager::inventoryController)
      .Field("puzzlePlaceholderUI", &UIManager::puzzlePlaceholderUI)
      .Field("lookAtController", &UIManager::lookAtController)
      .Field("pauseMenuController", &UIManager::pauseMenuController)
      .Field("modalWindowController", &UIManager::modalWindowController)
      .Field("gameplayCheatsController", &UIManager::gameplayCheatsController)
      .Field("fadeAlphaScript", &UIManager::fadeAlphaScript)
      .Field("fadeColorVR", &UIManager::fadeColorVR, engine::Color(0, 0, 0, 1))
      .Field("markerContainer", &UIManager::markerContainer)
      .Field("OXR_markerContainer", &UIManager::OXR_markerContainer)
      .Field("uiBinocularPanel", &UIManager::uiBinocularPanel)
      .Field("uiMagicCamera", &UIManager::uiMagicCamera)
      .Field("menuOpenerItem", &UIManager::menuOpenerItem)
      .Field("_cutsceneScreen", &UIManager::_cutsceneScreen)
      .Field("_pauseButtonObject", &UIManager::_pauseButtonObject)
      .Field("gameCenterAccessPoint", &UIManager::gameCenterAccessPoint)
      .Field("_noninternativeFramesAfterPause", &UIManager::_noninternativeFramesAfterPause, 2)
      .Method("OpenPauseMenu", &UIManager::OpenPauseMenu)
      .Method("PopMenu", &UIManager::PopMenu)
      .Method("CloseAllMenus", &UIManager::CloseAllMenus);
  using Pointer = Roadmoor::MenuOverlayPointerMode;
  // The registered string uses the dotted type name, while the C++ type is reached through a local
  // alias. Each pointer mode needs a row here to have a name in the registry.
  engine::RegisterEnum<Pointer>("Roadmoor.MenuOverlayPointerMode",
                                {{"None", Pointer::None}, {"Crosshair", Pointer::Crosshair}, {"Cursor", Pointer::Cursor}});
  // The base overlay goes through ReflectMenuOverlay instead of Reflect, as does the pause menu
  // below. Whatever that template registers is thus applied to each type it is given, under that
  // type's own name.
  Roadmoor::ReflectMenuOverlay<Roadmoor::MenuOverlayBase>("Roadmoor.MenuOverlayBase");
  using Roadmoor::PauseMenuController;
  // The template returns something that can be chained on, so the pause menu adds its own fields
  // and methods after the shared ones. Both the methods that show a dialog and those that act are
  // registered: ShowQuitGameDialog and QuitGame are distinct names, and binding a button to the
  // second skips the first.
  Roadmoor::ReflectMenuOverlay<PauseMenuController>("Roadmoor.PauseMenuController")
      .Field("resumeButton", &PauseMenuController::resumeButton)
      .Field("mainmenuButton", &PauseMenuController::mainmenuButton)
      .Field("quitButton", &PauseMenuController::quitButton)
      .Field("gameCenterButton", &PauseMenuController::gameCenterButton)
      .Field("menuEntriesSelectableGroup", &PauseMenuController::menuEntriesSelectableGroup)
      .Field("gameCenterAccessPointController", &PauseMenuController::gameCenterAccessPointController)
      .Field("gameCenterAccessPointCanvasGroup", &PauseMenuController::gameCenterAccessPointCanvasGroup)
      .Field("gameCenterAccessPointSelectableGroup", &PauseMenuController::gameCenterAccessPointSelectableGroup)
      .Method("OnResume", &PauseMenuController::OnResume)
      .Method("ShowBackToMainMenuGameDialog", &PauseMenuController::ShowBackToMainMenuGameDialog)
      .Method("ShowQuitGameDialog", &PauseMenuController::ShowQuitGameDialog)
      .Method("BackToMainMenu", &PauseMenuController::BackToMainMenu)
      .Method("QuitGame", &PauseMenuController::QuitGame)
      .Method("Restart", &PauseMenuController::Restart);
  using Roadmoor::ModalWindowController;
  // It has two screen fields, menuScreen and mainMenuScreen, and both this registration and the
  // one for the main menu references deal with the same window type. Yes, No and Back are methods,
  // while YesButton, NoButton and BackButton are fields; the names differ, so neither replaces the
  // other.
  engine::Reflect<ModalWindowController>("Roadmoor.ModalWindowController")
      .Field("headerText", &ModalWindowController::headerText)
      .Field("yesButtonText", &ModalWindowController::yesButtonText)
      .Field("noButtonText", &ModalWindowController::noButtonText)
      .Field("YesButton", &ModalWindowController::YesButton)
      .Field("NoButton", &ModalWindowController::NoButton)
      .Field("BackButton", &ModalWindowController::BackButton)
      .Field("menuScreen", &ModalWindowController::menuScreen)
      .Field("mainMenuScreen", &ModalWindowController::mainMenuScreen)
      .Method("Yes", &ModalWindowController::Yes)
      .Method("No", &ModalWindowController::No)
      .Method("Back", &ModalWindowController::Back);
  // The 2D and VR text controllers are separate fields of one front, so each can be assigned
  // without regard to the other.
  engine::Reflect<UIScreenTextController>("Roadmoor.UI.UIScreenTextController")
      .Field("screenTextController2D", &UIScreenTextController::screenTextController2D)
      .Field("screenTextControllerVR", &UIScreenTextController::screenTextControllerVR);
  // The registered name "layoutGroup" differs from the member, scalableLayoutGroup. Anyone
  // searching for the member by the name used in data will not find it, and making the string
  // match the member would change the registered name.
  engine::Reflect<NonVRScreenTextController>("Roadmoor.NonVRScreenTextController")
      .Field("canvasGroup", &NonVRScreenTextController::canvasGroup)
      .Field("textMesh", &NonVRScreenTextController::textMesh)
      .Field("layoutGroup", &NonVRScreenTextController::scalableLayoutGroup)
      .Field("parentCanvas", &NonVRScreenTextController::parentCanvas);
  // Images and texts do not pair up one to one. There are six images and four texts: touch has a
  // text and no image, while the pads have separate images and a single textGameController. A new
  // input device may need an entry in one set and not in the other.
  engine::Reflect<HintController>("Roadmoor.UI.HintController")
      .Field("imageMouse", &HintController::imageMouse)
      .Field("imagePs4", &HintController::imagePs4)
      .Field("imageXboxOne", &HintController::imageXboxOne)
      .Field("imageSiriRemote", &HintController::imageSiriRemote)
      .Field("imageSwitch", &HintController::imageSwitch)
      .Field("imageGenericGamepad", &HintController::imageGenericGamepad)
      .Field("textMouse", &HintController::textMouse)
      .Field("textTouch", &HintController::textTouch)
      .Field("textSirRemote", &HintController::textSirRemote)
      .Field("textGameController", &HintController::textGameController);
  // The string "canvasgroup" is all lower case, like its member, whereas other types here register
  // "canvasGroup". String comparison is case-sensitive in C++, so the two should not be treated as
  // interchangeable.
  engine::Reflect<UIHintTextController>("Roadmoor.UI.UIHintTextController")
      .Field("primaryHintText", &UIHintTextController::primaryHintText)
      .Field("secondaryHintText", &UIHintTextController::secondaryHintText)
      .Field("canvasgroup", &UIHintTextController::canvasgroup)
      .Field("animations", &UIHintTextController::animations);
  // One crosshair field exists for each kind of use, and fadeSeconds defaults to 1.0. Two canvas
  // groups are registered, one for hiding and one for the crosshair type, so they can be assigned
  // to different nodes.
  engine::Reflect<UICrosshairController>("Roadmoor.UI.UICrosshairController")
      .Field("regularCrosshair", &UICrosshairController::regularCrosshair)
      .Field("playerChoiceCrosshair", &UICrosshairController::playerChoiceCrosshair)
      .Field("scarecrowCroshair", &UICrosshairController::scarecrowCroshair)
      .Field("shootingGalleryCrosshair", &UICrosshairController::shootingGalleryCrosshair)
      .Field("fadeSeconds", &UICrosshairController::fadeSeconds, 1.0f)
      .Field("hideCrosshairCanvasGroup", &UICrosshairController::hideCrosshairCanvasGroup)
      .Field("typeCrosshairCanvasGroup", &UICrosshairController::typeCrosshairCanvasGroup);
  using PauseMode = PauseManager::PauseMode;
  // "All" is an enumerator with its own row, next to the single modes. A value outside these four
  // rows gets no name from this call.
  engine::RegisterEnum<PauseMode>("Roadmoor.PauseManager.PauseMode", {{"None", PauseMode::None},
                                                                       {"HardPause", PauseMode::HardPause},
                                                                       {"SoftPause", PauseMode::SoftPause},
                                                                       {"All", PauseMode::All}});
  using Choices = Roadmoor::UIPlayerChoicesController;
  // Registered just before the choices panel, whose movementType field uses it. The enum is nested
  // in the panel class, and its registered name mirrors that nesting with dots.
  engine::RegisterEnum<Choices::MovementType>(
      "Roadmoor.UIPlayerChoicesController.MovementType",
      {{"oldTimeBasedMode", Choices::MovementType::oldTimeBasedMode},
       {"fakeWorldSpaceCanvas", Choices::MovementType::fakeWorldSpaceCanvas},
       {"followMouseMoveVertical", Choices::MovementType::followMouseMoveVertical},
       {"followMouseMoveHorizontalAndVertical", Choices::MovementType::followMouseMoveHorizontalAndVertical}});
  // Without data, movement falls back to oldTimeBasedMode. The default timings are 0.5 for
  // selection, 0.05 for death and 0.3 for the delay, so delay and selection add up to 0.8 and the
  // death time is a tenth of the selection time. The two colours and the list of choices have no
  // default passed here.
  engine::Reflect<Choices>("Roadmoor.UIPlayerChoicesController")
      .Field("movementType", &Choices::movementType, Choices::MovementType::oldTimeBasedMode)
      .Field("normalColor", &Choices::normalColor)
      .Field("highlightedColor", &Choices::highlightedColor)
      .Field("selectionTime", &Choices::selectionTime, 0.5f)
      .Field("deathTime", &Choices::deathTime, 0.05f)
      .Field("selectionDelay", &Choices::selectionDelay, 0.3f)
      .Field("cameraMoveMultiplier", &Choices::cameraMoveMultiplier, 10.0f)
      .Field("choices", &Choices::choices)
      .Field("canvasGroup", &Choices::canvasGroup)
      .Field("playerChoiceCanvasScaler", &Choices::playerChoiceCanvasScaler)
      .Field("playerchoiceCrosshair", &Choices::playerchoiceCrosshair)
      .Field("layoutGroup", &Choices::layoutGroup)
      .Field("onPanelShown", &Choices::onPanelShown)
      .Field("canvas", &Choices::canvas);
  // The two markers are plain references with no defaults, so the cross hair relies on data or on
  // other code to supply them.
  engine::Reflect<Roadmoor::UIPlayerChoiceCrossHair>("Roadmoor.UIPlayerChoiceCrossHair")
      .Field("lefMarker", &Roadmoor::UIPlayerChoiceCrossHair::lefMarker)
      .Field("rightMarker", &Roadmoor::UIPlayerChoiceCrossHair::rightMarker);
  // No field is registered, although playerChoicesController is a public member. It starts as null
  // and is supplied by Init at run time, so this registration does not let data set it.
  engine::Reflect<Roadmoor::UIPlayerChoicesPointerHandler>("Roadmoor.UIPlayerChoicesPointerHandler");
  // Markers are off by default, so data must turn them on. The opacity limits of 0.2 and 0.8 leave
  // a span of 0.6 for blinking, while alpha starts at 0.0, below the lower limit, with fadeIn
  // true. Raising alpha's default or clearing fadeIn changes the starting state independently of
  // the limits.
  engine::Reflect<UIInteractableMarkerConfig>("Roadmoor.UI.UIInteractableMarkerConfig")
      .Field("showInteractableMarkers", &UIInteractableMarkerConfig::showInteractableMarkers, false)
      .Field("markerBlinkingSpeed", &UIInteractableMarkerConfig::markerBlinkingSpeed, 2.0f)
      .Field("markerMinOpacity", &UIInteractableMarkerConfig::markerMinOpacity, 0.2f)
      .Field("markerMaxOpacity", &UIInteractableMarkerConfig::markerMaxOpacity, 0.8f)
      .Field("fadeIn", &UIInteractableMarkerConfig::fadeIn, true)
      .Field("alpha", &UIInteractableMarkerConfig::alpha, 0.0f);
  // Two templates are registered, the ordinary one and the XR one, alongside a single marker
  // config. Both kinds of marker therefore share the same config field.
  engine::Reflect<UIInteractableController>("Roadmoor.UI.UIInteractableController")
      .Field("markerTemplate", &UIInteractableController::markerTemplate)
      .Field("XRmarkerTemplate", &UIInteractableController::XRmarkerTemplate)
      .Field("markerConfig", &UIInteractableController::markerConfig);
  // The marker's text lives behind textController, not on the marker itself, which is why no text
  // field is registered here.
  engine::Reflect<UIInteractableMarkerController>("Roadmoor.UI.UIInteractableMarkerController")
      .Field("normalMarker", &UIInteractableMarkerController::normalMarker)
      .Field("selectedMarker", &UIInteractableMarkerController::selectedMarker)
      .Field("image", &UIInteractableMarkerController::image)
      .Field("textController", &UIInteractableMarkerController::textController)
      .Field("oxrButton", &UIInteractableMarkerController::oxrButton);
  // fadeSeconds defaults to 0.0 here, against 1.0 on the crosshair. The shared name does not mean
  // a shared default, so data that relies on omission behaves differently for the two types.
  engine::Reflect<UIInteractableTextController>("Roadmoor.UI.UIInteractableTextController")
      .Field("nameText", &UIInteractableTextController::nameText)
      .Field("interactionText", &UIInteractableTextController::interactionText)
      .Field("fadeSeconds", &UIInteractableTextController::fadeSeconds, 0.0f);
  // Holds a single reference back to a marker controller; no highlight settings are registered
  // with it.
  engine::Reflect<UIInteractableMarkerControllerHighlight>("Roadmoor.UI.UIInteractableMarkerControllerHighlight")
      .Field("markerController", &UIInteractableMarkerControllerHighlight::markerController);
  // Two icons can be assigned, one rotating and one animated, and the state name defaults to
  // "SaveIndicator". That string has to agree with the state name used by the animation if the
  // default is kept. AutoPlay is false, so the default configuration does not ask for automatic
  // playing.
  engine::Reflect<SaveIndicatorController>("Roadmoor.UI.SaveIndicatorController")
      .Field("rotatingIcon", &SaveIndicatorController::rotatingIcon)
      .Field("animatedIcon", &SaveIndicatorController::animatedIcon)
      .Field("animatedIconState", &SaveIndicatorController::animatedIconState, std::string("SaveIndicator"))
      .Field("minRotationTime", &SaveIndicatorController::minRotationTime, 2.0f)
      .Field("rotationSpeed", &SaveIndicatorController::rotationSpeed, 100.0f)
      .Field("AutoPlay", &SaveIndicatorController::AutoPlay, false);

  using Tarnwick::Services::LanguageFont;
  // The default scale of 1.0 is neutral for a multiplier, so an entry need state it only when its
  // font calls for another size. The language code and path have no default passed.
  engine::Reflect<LanguageFont>("Tarnwick.Services.LanguageFont")
      .Field("languageCode", &LanguageFont::languageCode)
      .Field("resourcePath", &LanguageFont::resourcePath)
      .Field("scale", &LanguageFont::scale, 1.0f);
  // The provider is registered by name alone; the per-language data is described by the
  // LanguageFont entry above.
  engine::Reflect<Tarnwick::Services::TextMeshFontProvider>("Tarnwick.Services.TextMeshFontProvider");
  // Language code and culture code are kept as two separate strings, so neither is worked out from
  // the other at this point.
  engine::Reflect<LanguageCulture>("Roadmoor.LanguageCulture")
      .Field("languageCode", &LanguageCulture::languageCode)
      .Field("cultureCode", &LanguageCulture::cultureCode);
  engine::Reflect<CultureCodeProvider>("Roadmoor.CultureCodeProvider");
  engine::Reflect<Tarnwick::Services::LocalizationService>("Tarnwick.Services.LocalizationService");
  // Registered before IntroSequencePlatformInstance, which has a field of this type. The
  // requirement and option faders each come in a desktop and a mobile form, so a sequence has four
  // fader fields and one filter.
  engine::Reflect<IntroSequence>("Roadmoor.IntroSequence")
      .Field("inputRequirementsFaderDesktop", &IntroSequence::inputRequirementsFaderDesktop)
      .Field("inputRequirementsFaderMobile", &IntroSequence::inputRequirementsFaderMobile)
      .Field("inputOptionsFaderDesktop", &IntroSequence::inputOptionsFaderDesktop)
      .Field("inputOptionsFaderMobile", &IntroSequence::inputOptionsFaderMobile)
      .Field("inputRequirementsFilter", &IntroSequence::inputRequirementsFilter);
  using IntroInstance = IntroSequencePlatformInstance;
  // Both members are inherited, so both need the cast that makes IntroInstance their owner. The
  // instance field holds an IntroSequence directly, not a reference to one, and the platform
  // defaults to Platform::None until data picks one.
  engine::Reflect<IntroInstance>("Roadmoor.IntroSequencePlatformInstance")
      .Field("platform", static_cast<Platform IntroInstance::*>(&IntroInstance::platform), Platform::None)
      .Field("instance", static_cast<IntroSequence IntroInstance::*>(&IntroInstance::instance));
  engine::Reflect<IntroOverlayController>("Roadmoor.IntroOverlayController");
  engine::Reflect<LoadingScreenController>("Roadmoor.LoadingScreenController");
  // Called before the ScreenFlow registrations below, which means MainMenuScreen names
  // CanvasScreen as its base ahead of that type's own entry.
  RegisterMainMenuTypes();

  // The widget helper shares nothing with the main menu helper except the registry, and its local
  // aliases stay inside it. That is why Group can mean a sound group there and a selectable group
  // further down.
  RegisterWidgetTypes();

  namespace flow = Cindervale::ScreenFlow;
  using flow::ScreenGroupBreakdown;
  // The flow alias shortens only the C++ side. The registered strings still spell out the whole
  // dotted name and must be kept in full.
  engine::RegisterEnum<ScreenGroupBreakdown>("Cindervale.ScreenFlow.ScreenGroupBreakdown",
                                             {{"ParentsOnly", ScreenGroupBreakdown::ParentsOnly},
                                              {"ChildrenOnly", ScreenGroupBreakdown::ChildrenOnly}});
  using Visibility = flow::CanvasScreen::InitialVisibility;
  // The hiding choices are distinct values for awake, start and second update, so a screen's data
  // has to name the exact moment. "Auto" is a value in its own right and is not treated as a
  // default by this call.
  engine::RegisterEnum<Visibility>("Cindervale.ScreenFlow.CanvasScreen.InitialVisibility",
                                   {{"Auto", Visibility::Auto},
                                    {"Visible", Visibility::Visible},
                                    {"HideOnAwake", Visibility::HideOnAwake},
                                    {"HideOnStart", Visibility::HideOnStart},
                                    {"HideOnSecondUpdate", Visibility::HideOnSecondUpdate}});
  engine::Reflect<flow::CrossSceneScreen>("Cindervale.ScreenFlow.CrossSceneScreen");
  // This is the type that MainMenuScreen names as its base. It is registered with no fields here,
  // so MainMenuScreen's chain adds its two fields to a parent described only by name in this code.
  engine::Reflect<flow::CanvasScreen>("Cindervale.ScreenFlow.CanvasScreen");
  engine::Reflect<flow::CanvasScreenGroup>("Cindervale.ScreenFlow.CanvasScreenGroup");
  engine::Reflect<flow::CanvasScreenHistory>("Cindervale.ScreenFlow.CanvasScreenHistory");
  engine::Reflect<flow::ImposterScreen>("Cindervale.ScreenFlow.ImposterScreen");

  using Group = Roadmoor::SelectableGroup;
  // InitMode is nested in SelectableGroup and keeps that nesting in its registered name. The local
  // alias Group keeps the rows short and must not be confused with the sound group alias used in
  // the widget helper.
  engine::RegisterEnum<Group::InitMode>("Roadmoor.SelectableGroup.InitMode", {{"None", Group::InitMode::None},
                                                                             {"Awake", Group::InitMode::Awake},
                                                                             {"Start", Group::InitMode::Start}});
  using Nav = Group::AutoNavigationMode;
  // The ten names fall into a manual mode, four that end in InGroup and five that begin with
  // OverwriteWith. The strings match the enumerators letter for letter, so changing the spelling
  // of an enumerator means deciding separately whether the string should follow.
  engine::RegisterEnum<Nav>("Roadmoor.SelectableGroup.AutoNavigationMode",
                            {{"Manual", Nav::Manual},
                             {"VerticalInGroup", Nav::VerticalInGroup},
                             {"HorizontalInGroup", Nav::HorizontalInGroup},
                             {"SeperateInGroup", Nav::SeperateInGroup},
                             {"AutomaticInGroup", Nav::AutomaticInGroup},
                             {"OverwriteWithNone", Nav::OverwriteWithNone},
                             {"OverwriteWithHorizontal", Nav::OverwriteWithHorizontal},
                             {"OverwriteWithVertical", Nav::OverwriteWithVertical},
                             {"OverwriteWithAutomatic", Nav::OverwriteWithAutomatic},
                             {"OverwriteWithExplicit", Nav::OverwriteWithExplicit}});
  using Flags = Roadmoor::EnterFlags;
  // The C++ type is EnterFlags directly in Roadmoor, yet it is registered as if nested in
  // SelectableGroup. Code that looks it up by string must use the dotted name given here.
  // DefaultFlags has its own row; a combination of flags whose value matches no row gets no name
  // from this call.
  engine::RegisterEnum<Flags>("Roadmoor.SelectableGroup.EnterFlags",
                              {{"None", Flags::None},
                               {"IncludeLastSelected", Flags::IncludeLastSelected},
                               {"IncludeLastDeselected", Flags::IncludeLastDeselected},
                               {"IncludeFavoredSelectables", Flags::IncludeFavoredSelectables},
                               {"IncludeDisfavoredSelectables", Flags::IncludeDisfavoredSelectables},
                               {"IncludeSelectables", Flags::IncludeSelectables},
                               {"AllowNull", Flags::AllowNull},
                               {"AllowDisabled", Flags::AllowDisabled},
                               {"AllowNonInteractable", Flags::AllowNonInteractable},
                               {"AllowDisfavored", Flags::AllowDisfavored},
                               {"ForceRediscover", Flags::ForceRediscover},
                               {"ForceSelect", Flags::ForceSelect},
                               {"PreventSelect", Flags::PreventSelect},
                               {"DefaultFlags", Flags::DefaultFlags}});
  // Registered after its three enums, with no fields listed.
  engine::Reflect<Group>("Roadmoor.SelectableGroup");
  // The two callbacks are registered as fields, so each selectable can carry its own reactions as
  // data. Neither has a default passed.
  engine::Reflect<Roadmoor::SelectableGroupCallback>("Roadmoor.SelectableGroupCallback")
      .Field("onSelected", &Roadmoor::SelectableGroupCallback::onSelected)
      .Field("onDeselected", &Roadmoor::SelectableGroupCallback::onDeselected);

  // This and the next two calls register layout helpers by name without fields. A setting on one
  // of them becomes known to the registry through this code only if a Field call is added.
  engine::Reflect<ScrollRectNaviHelper>("Roadmoor.ScrollRectNaviHelper");
  engine::Reflect<ScreenLayoutSwitcher>("Roadmoor.ScreenLayoutSwitcher");
  // Registered without a namespace prefix, as are TextLocalizer and SplitTextLocalizer below. The
  // prefix is part of the string, so the bare name is the whole registered name.
  engine::Reflect<RectCopyFixBadCode>("RectCopyFixBadCode");

  // The text components from here to the end are registered by name alone. Some carry the Roadmoor
  // prefix and some do not, so a new entry should copy the exact name its data uses and not infer
  // one from its neighbours.
  engine::Reflect<TextLocalizer>("TextLocalizer");
  engine::Reflect<SplitTextLocalizer>("SplitTextLocalizer");
  engine::Reflect<LoadTextResource>("Roadmoor.LoadTextResource");
  // The on-demand loader is registered as a separate type from LoadTextResource, and no Base call
  // links the two here.
  engine::Reflect<LoadTextResourceOnDemand>("Roadmoor.LoadTextResourceOnDemand");
  engine::Reflect<DisplayApplicationVersion>("Roadmoor.DisplayApplicationVersion");
  engine::Reflect<TextController>("Roadmoor.TextController");
  engine::Reflect<UIScalableTextLayoutGroup>("Roadmoor.UIScalableTextLayoutGroup");
  engine::Reflect<FontSizeScaler>("Roadmoor.FontSizeScaler");
  engine::Reflect<TextImageScaler>("Roadmoor.TextImageScaler");
  engine::Reflect<NormalizeWidthLayoutGroup>("Roadmoor.NormalizeWidthLayoutGroup");
}

}  // namespace Roadmoor::UI
