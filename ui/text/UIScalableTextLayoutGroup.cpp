/*
 * Gathers a group's texts, gives them font sizes and fits rects around them. Enabling and a
 * settings change both go through ApplyFontScale, which collects the texts, sizes them, calls
 * UpdateLayout and forces a rebuild. UpdateLayout also runs on its own from the layout passes, so
 * it collects again instead of relying on an earlier list. Base sizes are matched to texts by
 * index, so the order in which CollectTexts adds them, labels before rich texts, has to stay
 * stable.
 */
#include "ui/text/UIScalableTextLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/text/FontSizeScaler.h"

namespace Roadmoor {

using engine::RectTransform;
using Tarnwick::Services::ServiceLocator;

int UIScalableTextLayoutGroup::TextComponent::FontSize() const {
  if (text) return text->fontSize;
  if (textMesh) return static_cast<int>(textMesh->fontSize);
  return 0;
}

void UIScalableTextLayoutGroup::TextComponent::SetFontSize(int size) {
  if (text) text->fontSize = size;
  if (textMesh) textMesh->fontSize = static_cast<float>(size);
}

engine::Component* UIScalableTextLayoutGroup::TextComponent::component() const {
  return text ? static_cast<engine::Component*>(text) : textMesh;
}

float UIScalableTextLayoutGroup::TextComponent::preferredWidth() const {
  return text ? text->preferredWidth() : textMesh ? textMesh->preferredWidth() : 0.0f;
}

float UIScalableTextLayoutGroup::TextComponent::preferredHeight() const {
  return text ? text->preferredHeight() : textMesh ? textMesh->preferredHeight() : 0.0f;
}

void UIScalableTextLayoutGroup::CollectTexts() {
  // The entries are raw pointers into the node tree, so each pass drops the old ones before using
  // any.
  texts_.clear();
  // Each override list replaces the search for its own kind only: with labels listed and no rich
  // texts listed, the rich texts are still searched for. A list holding nothing but empty
  // references also suppresses its search.
  if (!textComponentsOverride.empty()) {
    for (const auto& label : textComponentsOverride)
      if (label) texts_.push_back({nullptr, label.Get()});
  } else {
    node().GetComponentsInChildren(labels_);
    for (engine::Text* label : labels_) texts_.push_back({nullptr, label});
  }
  if (!textMeshComponentsOverride.empty()) {
    for (const auto& mesh : textMeshComponentsOverride)
      if (mesh) texts_.push_back({mesh.Get(), nullptr});
  } else {
    node().GetComponentsInChildren(meshes_);
    for (engine::text::TextMesh* mesh : meshes_) texts_.push_back({mesh, nullptr});
  }
}

int UIScalableTextLayoutGroup::GetLocaScaledFontSize(float size) const {
  const float factor = _localizationService ? _localizationService->CurrentTextMeshScale() : 1.0f;
  return static_cast<int>(std::trunc(factor * size));
}

void UIScalableTextLayoutGroup::OnEnable() {
  // Stays 1 when there is no locator, settings service or record, so the texts are still sized.
  float factor = 1.0f;
  if (ServiceLocator::IsInstantiated()) {
    ServiceLocator* locator = ServiceLocator::Instance();
    _localizationService = locator->GetService<Tarnwick::Services::LocalizationService>();
    if (auto* settings = locator->GetService<Tarnwick::Persistence::SettingsService>())
      subscribed_ = settings->Settings();
    if (subscribed_) factor = subscribed_->fontSettings.FontScaleAdjustment();
  }
  ApplyFontScale(factor);
  if (subscribed_)
    subscribed_->OnApplyFontSettings.AddListener({this, &UIScalableTextLayoutGroup::OnFontScaleChanged});
}

void UIScalableTextLayoutGroup::OnDisable() {
  if (subscribed_)
    subscribed_->OnApplyFontSettings.RemoveListener({this, &UIScalableTextLayoutGroup::OnFontScaleChanged});
  subscribed_ = nullptr;
}

void UIScalableTextLayoutGroup::OnFontScaleChanged(float newScale) { ApplyFontScale(newScale); }

void UIScalableTextLayoutGroup::ApplyFontScale(float factor) {
  CollectTexts();
  if (applyUniformFontSize) {
    // Two steps of rounding: the setting's factor is applied and rounded, then the language factor
    // is applied and truncated. A base of 20 with a setting of 1.25 gives 25, and a language
    // factor of 0.75 makes 18.75, which becomes 18.
    const int size = GetLocaScaledFontSize(std::nearbyint(factor * static_cast<float>(uniformFontSize)));
    for (TextComponent& text : texts_) text.SetFontSize(size);
  } else {
    // Base sizes are taken only while the list is empty. Taking them again at a later enabling
    // would read sizes already scaled: at a factor of 1.5, a text of 20 would become 30 and then
    // 45. A list already filled through the field is kept as it is.
    if (originalTextSizes.empty()) {
      const engine::Node* parent = node().parent();
      const FontSizeScaler* scaler = parent ? parent->GetComponent<FontSizeScaler>() : nullptr;
      for (const TextComponent& text : texts_) {
        // A plain label's present size may already be scaled by the parent's FontSizeScaler, so
        // the size remembered there is preferred. Rich texts, and labels it does not remember, use
        // their current size as a whole number.
        const auto remembered = scaler && text.text ? scaler->OriginalFontSize(*text.text) : std::nullopt;
        originalTextSizes.push_back(static_cast<float>(remembered.value_or(text.FontSize())));
      }
    }
    // Texts that joined the group after its base sizes were taken keep their size.
    const std::size_t count = std::min(texts_.size(), originalTextSizes.size());
    for (std::size_t i = 0; i < count; ++i)
      texts_[i].SetFontSize(GetLocaScaledFontSize(std::nearbyint(factor * originalTextSizes[i])));
  }
  // Runs after the font sizes are set, because the preferred sizes it reads depend on them.
  UpdateLayout();
  if (RectTransform* own = rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

float UIScalableTextLayoutGroup::CappedPreferredWidth(const TextComponent& text) const {
  const float width = text.preferredWidth();
  return useMaxWidth ? std::min(width, maxTextWidth) : width;
}

void UIScalableTextLayoutGroup::UpdateLayout() {
  RectTransform* own = rectTransform();
  // Overwrites the configured maxTextWidth: a rect 400 wide with a padding of 20 gives 360. The
  // value limits the texts only when useMaxWidth is also set.
  if (useMaxWidthFromRect && own) maxTextWidth = own->rect().width - 2 * padding;
  CollectTexts();
  if (recalcTextRectSize) {
    for (const TextComponent& text : texts_) {
      auto* rect = text.component()->GetComponent<RectTransform>();
      if (!rect) continue;
      // Both anchors meet at one point, so no stretching with the parent enters the size set
      // below.
      rect->SetAnchorMin({0.5f, 0.5f});
      rect->SetAnchorMax({0.5f, 0.5f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
      rect->SetSizeDelta({CappedPreferredWidth(text), text.preferredHeight()});
    }
  }
  if (!recalcPaddingRectSize) return;
  float groupWidth = 0.0f;
  if (makeAllUniformWidth) {
    // Needs a pass of its own, since the widest text must be known before the first padding
    // element is sized.
    for (const TextComponent& text : texts_) groupWidth = std::max(groupWidth, CappedPreferredWidth(text));
    groupWidth += 2 * padding;
  }
  for (const TextComponent& text : texts_) {
    engine::Node* parent = text.component()->node().parent();
    auto* rect = text.component()->GetComponent<RectTransform>();
    // A text directly below the group has the group's own node as parent; it is skipped so that
    // the group does not resize itself as a padding element.
    auto* paddingRect = parent && parent != &node() ? parent->GetComponent<RectTransform>() : nullptr;
    if (!rect || !paddingRect) continue;
    // The uniform width already holds both paddings once: such an element is 4 x padding
    // wider than the widest text.
    const float width = makeAllUniformWidth ? groupWidth : rect->rect().width;
    // With a padding of 20 and a widest text of 100, the uniform case gives 140 + 40 = 180.
    // Otherwise a text rect 100 wide gives 140.
    paddingRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width + 2 * padding);
    paddingRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().height + 2 * padding);
  }
}

void UIScalableTextLayoutGroup::Describe(engine::TypeBuilder<UIScalableTextLayoutGroup>& t) {
  using G = UIScalableTextLayoutGroup;
  t.Field("recalcTextRectSize", &G::recalcTextRectSize, false)
      .Field("recalcPaddingRectSize", &G::recalcPaddingRectSize, false)
      .Field("makeAllUniformWidth", &G::makeAllUniformWidth, true)
      .Field("useMaxWidth", &G::useMaxWidth, false)
      .Field("useMaxWidthFromRect", &G::useMaxWidthFromRect, true)
      .Field("maxTextWidth", &G::maxTextWidth, 800.0f)
      .Field("padding", &G::padding, 20.0f)
      .Field("textComponentsOverride", &G::textComponentsOverride)
      .Field("textMeshComponentsOverride", &G::textMeshComponentsOverride)
      .Field("originalTextSizes", &G::originalTextSizes)
      .Field("applyUniformFontSize", &G::applyUniformFontSize, true)
      .Field("uniformFontSize", &G::uniformFontSize, 20);
}

}  // namespace Roadmoor
