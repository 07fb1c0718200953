/*
 * Fills process-wide localisation state before each test and takes it back afterwards. The
 * constructor registers the types, then the languages, then the terms, whose texts stand in the
 * order of the languages, and selects English; the destructor empties the language list and
 * restores the culture found at the start. Derived tests reach the world, content and log as
 * members.
 */
#pragma once
// The localisation tests' world: four languages (two written right to left) with a few
// terms, the fixture content with its fonts, and labels to set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/loc/CultureInfo.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextTypes.h"
#include "ui/UITypes.h"

namespace localization_testing {

using engine::loc::LocalizationPackage;
using engine::text::TextAlignmentOptions;
using engine::text::TextMesh;

class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    engine::text::RegisterTextTypes();
    Roadmoor::UI::RegisterUITypes();
    LocalizationPackage::SetLanguages(
        {{"English", "en"}, {"Deutsch", "de"}, {"العربية", "ar"}, {"עברית", "he"}});
    LocalizationPackage::AddTerm("Open", {"Open it", "Öffnen", "افتح", "פתח"});
    LocalizationPackage::AddTerm("Empty", {"", "", "", ""});
    LocalizationPackage::AddTerm("Greeting", {"Hello {0}, {{x}}", "Hallo {0}", "مرحبا {0}", "שלום {0}"});
    LocalizationPackage::AddTerm("Plain", {"No marker", "Ohne", "بدون", "בלי"});
    LocalizationPackage::AddTerm("Two", {"{1} and {0}", "", "", ""});
    LocalizationPackage::AddTerm("Settings.Video.DisplayName", {"Display", "Bildschirm", "شاشة", "מסך"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    // The log is opened last, so messages from the set-up do not count in a test's error totals.
    log.emplace();
  }
  ~LocalizationTest() override {
    LocalizationPackage::SetLanguages({});
    engine::loc::CultureInfo::SetCurrentCulture(culture);
  }

  TextMesh& Label(TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft,
                  std::shared_ptr<engine::text::FontAsset> font = nullptr) {
    auto& label = world.CreateWith<TextMesh>("Label");
    label.alignment = alignment;
    label.font = std::move(font);
    return label;
  }

  // Declared before the content, which is built on it and so must be destroyed first.
  engine::testing::HeadlessWorld world;
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/content"};
  std::optional<engine::CaptureSink> log;

 private:
  // Member initialisers run before the constructor's body, so this holds the culture from before
  // the fixture set a language.
  engine::loc::CultureInfo culture = engine::loc::CultureInfo::CurrentCulture();
};

}  // namespace localization_testing
