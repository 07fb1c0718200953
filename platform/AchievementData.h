#pragma once
// AchievementData: a self-serialising XML record of achievement counters, in member order
// version, counter. Counter gives the list, replacing an empty one with a single 0 first.
// Nothing in the game makes or stores one yet.
#include <vector>

#include "framework/persistence/AbstractSelfSerializable.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class AchievementData : public AbstractSelfSerializable<XMLSerializer<AchievementData>>,
                        public ITWSerializationCallbackReceiver {
 public:
  enum class CounterType { MyEvent = 0, Max = 1 };

  int version = 0;
  std::vector<int> counter;

  [[nodiscard]] std::vector<int>& Counter() {
    if (counter.empty()) counter = {0};
    return counter;
  }

  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override {}

  static const XmlLayout<AchievementData>& XmlMembers() {
    using L = XmlLayout<AchievementData>;
    static const L layout("AchievementData",
                          {L::Field("version", &AchievementData::version), L::Field("counter", &AchievementData::counter)});
    return layout;
  }
};

}  // namespace Tarnwick::Persistence
