// A record holding 5,000 list items of mixed member types, written and read through its
// member table, and the floor: pugixml alone printing and parsing the same document. A third
// figure, parsing and then visiting every node once, shows what any reader of pugixml's tree
// pays before it builds anything.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include <pugixml.hpp>

#include "tests/framework/persistence/SampleRecord.h"

namespace {

using storage_samples::SampleRecord;

// The allocator keeps its memory between iterations. Left to itself, glibc may give a read's
// megabytes back to the system and fault them in again on the next iteration, or not, by
// where the last record happened to lie, and every figure would measure that instead.
[[maybe_unused]] const bool allocatorKeepsMemory = mallopt(M_TRIM_THRESHOLD, 1 << 30) && mallopt(M_MMAP_THRESHOLD, 32 << 20);

SampleRecord BigRecord() {
  SampleRecord record;
  record.title = "bench";
  for (int i = 0; i < 5000; ++i) {
    record.entries.push_back({.name = "interactable." + std::to_string(i),
                              .on = i % 3 == 0,
                              .progress = static_cast<float>(i) / 7.0f,
                              .tags = {"open", i % 2 ? "close" : "use"}});
  }
  return record;
}

const std::string& Text() {
  static const std::string text = [] {
    SampleRecord record = BigRecord();
    return record.Serialize();
  }();
  return text;
}

class StringWriter final : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : out_(out) {}
  void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

 private:
  std::string& out_;
};

void RecordWrite(benchmark::State& state) {
  SampleRecord record = BigRecord();
  for (auto _ : state) benchmark::DoNotOptimize(record.Serialize());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void RecordRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SampleRecord::Deserialize(Text()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

// Floor for writing: a document already built, printed.
void PugixmlPrint(benchmark::State& state) {
  pugi::xml_document document;
  document.load_buffer(Text().data(), Text().size(), pugi::parse_default | pugi::parse_declaration);
  for (auto _ : state) {
    std::string out;
    StringWriter writer(out);
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

// Floor for reading: the text parsed into a document.
void PugixmlParse(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(Text().data(), Text().size(),
                                                  pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                  pugi::encoding_utf8));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

// Each node's kind, an element's name, a text's value: what a reader asks of every node.
std::size_t Visit(pugi::xml_node parent) {
  std::size_t seen = 0;
  for (pugi::xml_node node = parent.first_child();; node = node.next_sibling()) {
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_null) return seen;
    seen += static_cast<unsigned char>(type == pugi::node_element ? *node.name() : *node.value());
    if (type == pugi::node_element) seen += Visit(node);
  }
}

void PugixmlParseVisit(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document document;
    document.load_buffer(Text().data(), Text().size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                         pugi::encoding_utf8);
    benchmark::DoNotOptimize(Visit(document));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

// Floors first.
BENCHMARK(PugixmlPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParseVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordRead)->Unit(benchmark::kMillisecond);

}  // namespace
