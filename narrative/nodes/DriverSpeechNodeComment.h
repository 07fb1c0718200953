#pragma once
// DriverSpeechNodeComment: the text the authoring tools show on a speech node, its pieces
// parted by an empty line: the key's entry and one line per split key (the translation in
// double quotes, or an error naming a key without translation or one that cannot be
// validated); the clip overrides; the ignored lengths as "Voice/Body/Face" with "-" for each
// one kept; the interruptions turned off as "Entry/Exit" with "-" for each one kept.
#include <string>

namespace Roadmoor {

class DriverSpeechNarrativeNode;

class DriverSpeechNodeComment {
 public:
  [[nodiscard]] static std::string GenerateComment(const DriverSpeechNarrativeNode& node);
};

}  // namespace Roadmoor
