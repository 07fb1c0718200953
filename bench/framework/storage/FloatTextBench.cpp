// A float's text as the record files hold it (seven digits where they read back, else nine)
// and as the log lines write it (seven), per value, against the floor: std::to_chars in its
// shortest round-trip form on the same values. Two sets: bit patterns drawn across every
// exponent, and the kind of values the records hold (volumes, ratios, progress).
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "framework/persistence/XmlConvert.h"
#include "framework/utility/GeneralFormat.h"

namespace {

using Tarnwick::Persistence::XmlConvert;

const std::vector<float>& EveryExponent() {
  static const std::vector<float> values = [] {
    std::mt19937 random(7);
    std::vector<float> out;
    while (out.size() < 4096) {
      const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      if (std::isfinite(value)) out.push_back(value);
    }
    return out;
  }();
  return values;
}

const std::vector<float>& RecordValues() {
  static const std::vector<float> values = [] {
    std::vector<float> out;
    for (int i = 0; i < 4096; ++i) out.push_back(static_cast<float>(i) / 7.0f);
    return out;
  }();
  return values;
}

const std::vector<float>& Values(const benchmark::State& state) {
  return state.range(0) == 0 ? EveryExponent() : RecordValues();
}

void ToCharsShortest(benchmark::State& state) {
  const std::vector<float>& values = Values(state);
  char text[32];
  for (auto _ : state) {
    for (const float value : values) {
      benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, value).ptr);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void RecordFloatText(benchmark::State& state) {
  const std::vector<float>& values = Values(state);
  for (auto _ : state) {
    for (const float value : values) {
      benchmark::DoNotOptimize(XmlConvert::ToString(value));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void LogFloatText(benchmark::State& state) {
  const std::vector<float>& values = Values(state);
  char text[Tarnwick::kGeneralFormatRoom];
  for (auto _ : state) {
    for (const float value : values) {
      benchmark::DoNotOptimize(Tarnwick::FormatGeneral(value, 7, text));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

// Argument 0: every exponent; 1: record values.
BENCHMARK(ToCharsShortest)->Arg(0)->Arg(1);
BENCHMARK(RecordFloatText)->Arg(0)->Arg(1);
BENCHMARK(LogFloatText)->Arg(0)->Arg(1);

}  // namespace
