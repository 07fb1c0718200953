// Translate over 10,000 keys (terms that exist, keys that fall back to their last segment,
// keys that are missing, looked up without the error line) against the floor of a bare
// std::unordered_map<std::string, std::string> look-up of the same keys; and SetTextMeshText
// of a 200-character right-to-left text against fribidi alone reordering and shaping it.
// Every figure is per call.
#include <benchmark/benchmark.h>
#include <fribidi.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TranslationUtils.h"

namespace {

constexpr int KEYS = 10000;

using engine::loc::LocalizationPackage;

enum class Kind { Existing, Segment, Missing };

std::string KeyOf(Kind kind, int i) {
  switch (kind) {
    case Kind::Existing:
      return "Menu.Item." + std::to_string(i);
    case Kind::Segment:
      return "Ride1.Object" + std::to_string(i) + ".Use" + std::to_string(i);
    case Kind::Missing:
      return "Ride1.Nothing." + std::to_string(i);
  }
  return {};
}

void FillPackage() {
  engine::Log::SetStderrEnabled(false);
  LocalizationPackage::SetLanguages({{"English", "en"}});
  for (int i = 0; i < KEYS; ++i) {
    LocalizationPackage::AddTerm(KeyOf(Kind::Existing, i), {"Item number " + std::to_string(i)});
    LocalizationPackage::AddTerm("Use" + std::to_string(i), {"Use it " + std::to_string(i)});
  }
  LocalizationPackage::SetCurrentLanguageCode("en");
}

void BM_Translate(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  FillPackage();
  std::vector<std::string> keys;
  for (int i = 0; i < KEYS; ++i) keys.push_back(KeyOf(kind, i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Cindervale::TranslationUtils::Translate(keys[next], false));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  LocalizationPackage::SetLanguages({});
}
BENCHMARK(BM_Translate)->ArgName("existing0_segment1_missing2")->DenseRange(0, 2);

// The floor: the same keys in a bare map, the text copied out as Translate gives it.
void BM_MapFloor(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  std::unordered_map<std::string, std::string> terms;
  for (int i = 0; i < KEYS; ++i) terms.emplace(KeyOf(Kind::Existing, i), "Item number " + std::to_string(i));
  std::vector<std::string> keys;
  for (int i = 0; i < KEYS; ++i) keys.push_back(KeyOf(kind, i));
  std::size_t next = 0;
  for (auto _ : state) {
    const auto found = terms.find(keys[next]);
    benchmark::DoNotOptimize(found == terms.end() ? std::string() : found->second);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_MapFloor)->ArgName("existing0_segment1_missing2")->DenseRange(0, 2);

std::string RightToLeftText() {
  std::string text;
  const std::string word = "كلمة ";  // five characters
  while (text.size() < 200 * 2) text += word;
  return text.substr(0, text.rfind(' ')) + " [123]";
}

void BM_SetTextMeshTextRightToLeft(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  LocalizationPackage::SetLanguages({{"Arabic", "ar"}});
  LocalizationPackage::SetCurrentLanguageCode("ar");
  engine::testing::HeadlessWorld world;
  auto& service = world.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
  service.fontChangeProvider = std::make_shared<Tarnwick::Services::TextMeshFontProvider>();
  auto& label = world.CreateWith<engine::text::TextMesh>("Label");
  const std::string text = RightToLeftText();
  for (auto _ : state) {
    service.SetTextMeshText(text, &label, nullptr);
    benchmark::DoNotOptimize(label.text().data());
  }
  LocalizationPackage::SetLanguages({});
}
BENCHMARK(BM_SetTextMeshTextRightToLeft);

// The floor: fribidi's own conversion, reordering and Arabic shaping of the same text.
void BM_FribidiFloor(benchmark::State& state) {
  const std::string text = RightToLeftText();
  std::vector<FriBidiChar> logical(text.size() + 1), visual(text.size() + 1);
  std::vector<char> out(text.size() * 4 + 1);
  for (auto _ : state) {
    const FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), logical.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    benchmark::DoNotOptimize(
        fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, nullptr, nullptr));
    benchmark::DoNotOptimize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), n, out.data()));
  }
}
BENCHMARK(BM_FribidiFloor);

}  // namespace
