#include "ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/inventory/InventoryUIController.h"
#include "ui/UIManager.h"
#include "ui/hud/SaveIndicatorController.h"
#include "ui/layout/RectCopyFixBadCode.h"
#include "ui/layout/ScreenLayoutSwitcher.h"
#include "ui/layout/ScrollRectNaviHelper.h"
#include "ui/localization/CultureCodeProvider.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TextMeshFontProvider.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/screenflow/CanvasScreenGroup.h"
#include "ui/screenflow/CanvasScreenHistory.h"
#include "ui/screenflow/CrossSceneScreen.h"
#include "ui/screenflow/ImposterScreen.h"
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

namespace Roadmoor::UI {

void RegisterUITypes() {
  engine::Reflect<UIManager>("Roadmoor.UI.UIManager")
      .Field("playerChoicesController", &UIManager::playerChoicesController)
      .Field("interactableController", &UIManager::interactableController)
      .Field("menuOpenerItem", &UIManager::menuOpenerItem)
      .Field("inventoryController", &UIManager::inventoryController);
  using PauseMode = PauseManager::PauseMode;
  engine::RegisterEnum<PauseMode>("Roadmoor.PauseManager.PauseMode", {{"None", PauseMode::None},
                                                                       {"HardPause", PauseMode::HardPause},
                                                                       {"SoftPause", PauseMode::SoftPause},
                                                                       {"All", PauseMode::All}});
  engine::Reflect<UIPlayerChoicesController>("Roadmoor.UI.UIPlayerChoicesController")
      .Field("canvas", &UIPlayerChoicesController::canvas);
  engine::Reflect<UIInteractableController>("Roadmoor.UI.UIInteractableController");
  engine::Reflect<SaveIndicatorController>("Roadmoor.UI.SaveIndicatorController")
      .Field("rotatingIcon", &SaveIndicatorController::rotatingIcon)
      .Field("animatedIcon", &SaveIndicatorController::animatedIcon);

  using Tarnwick::Services::LanguageFont;
  engine::Reflect<LanguageFont>("Tarnwick.Services.LanguageFont")
      .Field("languageCode", &LanguageFont::languageCode)
      .Field("resourcePath", &LanguageFont::resourcePath)
      .Field("scale", &LanguageFont::scale, 1.0f);
  engine::Reflect<Tarnwick::Services::TextMeshFontProvider>("Tarnwick.Services.TextMeshFontProvider");
  engine::Reflect<LanguageCulture>("Roadmoor.LanguageCulture")
      .Field("languageCode", &LanguageCulture::languageCode)
      .Field("cultureCode", &LanguageCulture::cultureCode);
  engine::Reflect<CultureCodeProvider>("Roadmoor.CultureCodeProvider");
  engine::Reflect<Tarnwick::Services::LocalizationService>("Tarnwick.Services.LocalizationService");

  namespace flow = Cindervale::ScreenFlow;
  using flow::ScreenGroupBreakdown;
  engine::RegisterEnum<ScreenGroupBreakdown>("Cindervale.ScreenFlow.ScreenGroupBreakdown",
                                             {{"ParentsOnly", ScreenGroupBreakdown::ParentsOnly},
                                              {"ChildrenOnly", ScreenGroupBreakdown::ChildrenOnly}});
  using Visibility = flow::CanvasScreen::InitialVisibility;
  engine::RegisterEnum<Visibility>("Cindervale.ScreenFlow.CanvasScreen.InitialVisibility",
                                   {{"Auto", Visibility::Auto},
                                    {"Visible", Visibility::Visible},
                                    {"HideOnAwake", Visibility::HideOnAwake},
                                    {"HideOnStart", Visibility::HideOnStart},
                                    {"HideOnSecondUpdate", Visibility::HideOnSecondUpdate}});
  engine::Reflect<flow::CrossSceneScreen>("Cindervale.ScreenFlow.CrossSceneScreen");
  engine::Reflect<flow::CanvasScreen>("Cindervale.ScreenFlow.CanvasScreen");
  engine::Reflect<flow::CanvasScreenGroup>("Cindervale.ScreenFlow.CanvasScreenGroup");
  engine::Reflect<flow::CanvasScreenHistory>("Cindervale.ScreenFlow.CanvasScreenHistory");
  engine::Reflect<flow::ImposterScreen>("Cindervale.ScreenFlow.ImposterScreen");

  engine::Reflect<ScrollRectNaviHelper>("Roadmoor.ScrollRectNaviHelper");
  engine::Reflect<ScreenLayoutSwitcher>("Roadmoor.ScreenLayoutSwitcher");
  engine::Reflect<RectCopyFixBadCode>("RectCopyFixBadCode");

  engine::Reflect<TextLocalizer>("TextLocalizer");
  engine::Reflect<SplitTextLocalizer>("SplitTextLocalizer");
  engine::Reflect<LoadTextResource>("Roadmoor.LoadTextResource");
  engine::Reflect<LoadTextResourceOnDemand>("Roadmoor.LoadTextResourceOnDemand");
  engine::Reflect<DisplayApplicationVersion>("Roadmoor.DisplayApplicationVersion");
  engine::Reflect<TextController>("Roadmoor.TextController");
  engine::Reflect<UIScalableTextLayoutGroup>("Roadmoor.UIScalableTextLayoutGroup");
  engine::Reflect<FontSizeScaler>("Roadmoor.FontSizeScaler");
  engine::Reflect<TextImageScaler>("Roadmoor.TextImageScaler");
  engine::Reflect<NormalizeWidthLayoutGroup>("Roadmoor.NormalizeWidthLayoutGroup");
}

}  // namespace Roadmoor::UI
