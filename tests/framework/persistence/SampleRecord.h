#pragma once
// A record with one member of every kind the XML form knows, for the tests, the fuzz target
// and the benchmark of the record files.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/persistence/AbstractPersistableSelfSerializable.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"

namespace storage_samples {

using namespace Tarnwick::Persistence;

enum class Quality : std::int32_t { VERYLOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };

}  // namespace storage_samples

template <>
struct Tarnwick::Persistence::XmlEnumNames<storage_samples::Quality> {
  using Q = storage_samples::Quality;
  static constexpr std::pair<Q, std::string_view> members[] = {
      {Q::VERYLOW, "VERYLOW"}, {Q::LOW, "LOW"}, {Q::MEDIUM, "MEDIUM"}, {Q::HIGH, "HIGH"}};
};

namespace storage_samples {

// A list item with a type name of its own and element names per member.
struct Entry {
  std::string name;
  bool on = false;
  float progress = 0;
  std::vector<std::string> tags;  // flat: one <t> per tag straight inside <e>

  friend bool operator==(const Entry&, const Entry&) = default;

  static const XmlLayout<Entry>& XmlMembers() {
    using L = XmlLayout<Entry>;
    static const L layout("Entry", "e",
                          {L::Field("n", &Entry::name), L::Field("o", &Entry::on), L::Field("p", &Entry::progress),
                           L::FlatList("t", &Entry::tags)});
    return layout;
  }
};

struct Volumes {
  float master = 1;
  float music = 1;

  friend bool operator==(const Volumes&, const Volumes&) = default;

  static const XmlLayout<Volumes>& XmlMembers() {
    using L = XmlLayout<Volumes>;
    static const L layout("Volumes", {L::Field("master", &Volumes::master), L::Field("music", &Volumes::music)});
    return layout;
  }
};

// Nothing stored: its element is always empty.
struct Empty {
  friend bool operator==(const Empty&, const Empty&) = default;
  static const XmlLayout<Empty>& XmlMembers() {
    static const XmlLayout<Empty> layout("Empty", {});
    return layout;
  }
};

class SampleRecord : public AbstractPersistableSelfSerializable<XMLSerializer<SampleRecord>>,
                     public ITWSerializationCallbackReceiver {
 public:
  // Like the global choices: the constructor's entry stays in front of the entries read.
  SampleRecord() { entries.push_back({.name = "first", .on = false, .progress = 0, .tags = {}}); }

  std::int32_t version = 0;
  std::string title = "untitled";
  std::optional<std::string> checkpoint;  // left out while null
  bool flag = false;
  std::int64_t big = 0;
  float ratio = 0.5f;
  Quality quality = Quality::MEDIUM;
  Volumes volumes;
  Empty empty;
  std::shared_ptr<Volumes> extra;  // left out while null
  std::vector<std::string> words;
  std::vector<Entry> entries;

  // A property after the fields, stored through its accessors.
  [[nodiscard]] DateTime stamp() const { return DateTime(DateTimeTicks(stampTicks)); }
  void SetStamp(DateTime value) { stampTicks = value.time_since_epoch().count(); }
  std::int64_t stampTicks = 0;  // not stored itself

  // Callbacks, counted so the tests can tell when they ran.
  void OnBeforeSerialize() override { ++beforeSerialize; }
  void OnAfterDeserialize() override { ++afterDeserialize; }
  int beforeSerialize = 0;
  int afterDeserialize = 0;

  [[nodiscard]] bool SameStored(const SampleRecord& o) const {
    return version == o.version && title == o.title && checkpoint == o.checkpoint && flag == o.flag && big == o.big &&
           ratio == o.ratio && quality == o.quality && volumes == o.volumes &&
           ((!extra && !o.extra) || (extra && o.extra && *extra == *o.extra)) && words == o.words &&
           entries == o.entries && stampTicks == o.stampTicks;
  }

  static const XmlLayout<SampleRecord>& XmlMembers() {
    using L = XmlLayout<SampleRecord>;
    static const L layout("SampleRecord",
                          {L::Field("version", &SampleRecord::version), L::Field("title", &SampleRecord::title),
                           L::Field("checkpoint", &SampleRecord::checkpoint), L::Field("flag", &SampleRecord::flag),
                           L::Field("big", &SampleRecord::big), L::Field("ratio", &SampleRecord::ratio),
                           L::Field("quality", &SampleRecord::quality), L::Field("volumes", &SampleRecord::volumes),
                           L::Field("empty", &SampleRecord::empty), L::Field("extra", &SampleRecord::extra),
                           L::Field("words", &SampleRecord::words), L::Field("entries", &SampleRecord::entries),
                           L::Property("stamp", &SampleRecord::stamp, &SampleRecord::SetStamp)});
    return layout;
  }
};

}  // namespace storage_samples
