/*
 * Turns the credits table into one rich text and scrolls it. Awake passes the asset's text to
 * BuildCredits, gives the result to the label and records where the scroll area stands;
 * ResetCredits writes that position back and Update adds to it. BuildCredits walks the rows
 * CSVReader split, keeping the current type between them, and TypeOf maps that name to the layout
 * to write.
 */
#include "ui/mainmenu/CreditsController.h"

#include <array>

#include "engine/core/Time.h"
#include "ui/mainmenu/CSVReader.h"

namespace Roadmoor {

namespace {

enum class RowType { None, Line, Company, Person, Dedication };

// The match is exact and BuildCredits passes the type untrimmed, so "title" or " Title" gives
// None.
RowType TypeOf(std::string_view type) {
  static constexpr std::array<std::pair<std::string_view, RowType>, 8> TYPES{{
      {"Title", RowType::Line},
      {"Link", RowType::Line},
      {"Game", RowType::Line},
      {"Section", RowType::Company},
      {"Company", RowType::Company},
      {"Copyright", RowType::Company},
      {"Person", RowType::Person},
      {"Dedication", RowType::Dedication},
  }};
  for (const auto& [name, kind] : TYPES)
    if (name == type) return kind;
  return RowType::None;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view SPACE = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return {};
  // Both indices are inclusive, hence the + 1: "  Ann " has first 2 and last 4, so 3 characters
  // are kept.
  return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

void AddBlankLines(std::string& out, int count) {
  for (int k = 0; k < count; ++k) out += '\n';
}

void AddLine(std::string& out, std::string_view prefix, std::string_view text, std::string_view postfix) {
  out.append(prefix).append(text).append(postfix) += '\n';
}

void AddLineIfAny(std::string& out, std::string_view text) {
  if (!text.empty()) AddLine(out, {}, text, {});
}

}  // namespace

std::string CreditsController::BuildCredits(std::string_view table) const {
  CSVReader reader;
  reader.ReadCSV(table);
  std::string out;
  out.reserve(table.size() * 2);
  // A view into a row the reader owns; it stays valid because entries is not changed after
  // ReadCSV.
  std::string_view type;
  // Starts past the header; a table of one row or none gives an empty text.
  for (std::size_t r = 1; r < reader.entries.size(); ++r) {
    const CSVReader::Row& row = reader.entries[r];
    // Fields a short row lacks read as empty.
    const auto field = [&row](std::size_t k) { return k < row.size() ? std::string_view(row[k]) : std::string_view(); };
    if (!field(0).empty()) type = field(0);
    const std::string_view text1 = Trimmed(field(1)), text2 = Trimmed(field(2)), text3 = Trimmed(field(3));
    switch (TypeOf(type)) {
      case RowType::Line:
        AddLineIfAny(out, text1);
        break;
      case RowType::Company:
        AddBlankLines(out, emptyLinesBeforeCompany);
        // Written even when text 1 is empty, unlike the two lines after it.
        AddLine(out, companyRolePrefix, text1, companyRolePostfix);
        AddLineIfAny(out, text2);
        AddLineIfAny(out, text3);
        break;
      case RowType::Person:
        // Role and name are tested apart, so one role can head several names: a row with "Code"
        // and "Ann", then one with only "Bob", lists both under Code.
        if (!text1.empty()) {
          AddBlankLines(out, emptyLinesBeforeRole);
          AddLine(out, personRolePrefix, text1, personRolePostfix);
        }
        if (!text2.empty()) AddLine(out, personNamePrefix, text2, personNamePostfix);
        break;
      case RowType::Dedication:
        AddLine(out, dedicationPrefix, text1, dedicationPostfix);
        AddLineIfAny(out, text2);
        AddLineIfAny(out, text3);
        AddBlankLines(out, emptyLinesAfterDedication);
        break;
      case RowType::None:
        break;
    }
  }
  return out;
}

void CreditsController::Awake() {
  if (creditsCSV) {
    credits = BuildCredits(creditsCSV->text());
    if (auto* label = txtCredits.Get()) label->SetText(credits);
  }
  // Recorded even without a table, because ResetCredits needs it; until then ResetCredits would
  // write the zero vector.
  if (auto* area = scrollArea.Get()) initialAnchoredPosition = area->anchoredPosition();
}

void CreditsController::ResetCredits() {
  if (auto* area = scrollArea.Get()) area->SetAnchoredPosition(initialAnchoredPosition);
}

void CreditsController::Update() {
  auto* area = scrollArea.Get();
  if (PauseScrolling || !area) return;
  engine::Vector2 position = area->anchoredPosition();
  // Scaled by the frame time to be independent of the frame rate: at 100 units per second, a frame
  // of 0.02 s adds 2.
  position.y += engine::Time::deltaTime() * scrollSpeed;
  area->SetAnchoredPosition(position);
}

void CreditsController::Describe(engine::TypeBuilder<CreditsController>& t) {
  using C = CreditsController;
  // These defaults repeat the header's initialisers, so change both together. credits,
  // initialAnchoredPosition and PauseScrolling are run-time state and not listed.
  t.Field("creditsCSV", &C::creditsCSV)
      .Field("txtCredits", &C::txtCredits)
      .Field("scrollArea", &C::scrollArea)
      .Field("scrollSpeed", &C::scrollSpeed, 100.0f)
      .Field("emptyLinesBeforeCompany", &C::emptyLinesBeforeCompany, 3)
      .Field("emptyLinesBeforeRole", &C::emptyLinesBeforeRole, 1)
      .Field("emptyLinesAfterDedication", &C::emptyLinesAfterDedication, 3)
      .Field("companyRolePrefix", &C::companyRolePrefix, std::string(" --- <b>"))
      .Field("companyRolePostfix", &C::companyRolePostfix, std::string("</b> ---"))
      .Field("personRolePrefix", &C::personRolePrefix, std::string("<b>"))
      .Field("personRolePostfix", &C::personRolePostfix, std::string("</b>"))
      .Field("personNamePrefix", &C::personNamePrefix, std::string("   "))
      .Field("personNamePostfix", &C::personNamePostfix, std::string())
      .Field("dedicationPrefix", &C::dedicationPrefix, std::string("<b>"))
      .Field("dedicationPostfix", &C::dedicationPostfix, std::string("</b>"));
}

}  // namespace Roadmoor
