#pragma once
// CreditsController: the credits screen's rolling text. At creation it builds one rich text
// from the credits table (CSVReader's format; the first row is the header, then rows of
// type, text 1, text 2, text 3) and shows it in txtCredits; each enabling puts the scroll
// area back where it was at creation, and every frame moves it up by scrollSpeed canvas units
// per second unless PauseScrolling holds it. Without a table the label keeps its text.
//
// A row's type says which lines it adds (each ending in a line feed); an empty type is the
// type of the row above, and any other type adds nothing:
//   Title, Link, Game            text 1, when not empty
//   Section, Company, Copyright  emptyLinesBeforeCompany blank lines, text 1 between the
//                                company affixes, then texts 2 and 3 when not empty
//   Person                       with a role (text 1): emptyLinesBeforeRole blank lines and
//                                the role between its affixes; with a name (text 2): the name
//                                between its affixes
//   Dedication                   text 1 between its affixes, texts 2 and 3 when not empty,
//                                then emptyLinesAfterDedication blank lines
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/data/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class CreditsController : public engine::Component {
 public:
  void ResetCredits();
  // The text the table's rows make with this controller's affixes and blank lines.
  [[nodiscard]] std::string BuildCredits(std::string_view table) const;

  std::shared_ptr<engine::TextAsset> creditsCSV;
  engine::Ref<engine::Text> txtCredits;
  engine::Ref<engine::RectTransform> scrollArea;
  float scrollSpeed = 100.0f;
  int emptyLinesBeforeCompany = 3;
  int emptyLinesBeforeRole = 1;
  int emptyLinesAfterDedication = 3;
  std::string companyRolePrefix = " --- <b>", companyRolePostfix = "</b> ---";
  std::string personRolePrefix = "<b>", personRolePostfix = "</b>";
  std::string personNamePrefix = "   ", personNamePostfix;
  std::string dedicationPrefix = "<b>", dedicationPostfix = "</b>";
  std::string credits;
  engine::Vector2 initialAnchoredPosition{0.0f};
  bool PauseScrolling = false;

  static void Describe(engine::TypeBuilder<CreditsController>& t);

 protected:
  void Awake() override;
  void OnEnable() override { ResetCredits(); }
  void Update() override;
};

}  // namespace Roadmoor
