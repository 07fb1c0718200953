/*
 * Assembles the comment from pieces handed to AddPiece, so a setting left at its default adds
 * neither text nor a gap. The key piece is there even for an empty key, because KeyEntry answers
 * with either a translation or an error. The node is only read.
 */
#include "narrative/nodes/DriverSpeechNodeComment.h"

#include <fmt/format.h>

#include <string_view>

#include "narrative/DriverSpeechTranslationUtils.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"

namespace Roadmoor {

namespace {

using Cindervale::DriverSpeechTranslationUtils;

// Both errors quote the key as set on the node, not its validated form.
std::string KeyEntry(const std::string& key) {
  const std::string validated = DriverSpeechTranslationUtils::ValidateKey(key);
  if (validated.empty()) return fmt::format("[ERROR] key '{}' cannot be validated!", key);
  const std::string translation = DriverSpeechTranslationUtils::GetTranslationFromKey(validated);
  if (translation.empty()) return fmt::format("[ERROR] key '{}' not found!", key);
  return fmt::format("\"{}\"", translation);
}

// The separator goes in front of a piece only when text precedes it, so the result neither starts
// nor ends with an empty line.
void AddPiece(std::string& text, std::string_view piece) {
  if (!text.empty()) text += "\n\n";
  text += piece;
}

std::string_view Mark(bool shown, std::string_view mark) { return shown ? mark : "-"; }

}  // namespace

std::string DriverSpeechNodeComment::GenerateComment(const DriverSpeechNarrativeNode& node) {
  std::string keys = KeyEntry(node.KeyValue());
  for (const auto& split : node.SplitKeys()) keys.append("\n").append(KeyEntry(split.splitKey));
  std::string text;
  AddPiece(text, keys);
  // One override is enough to print both headings; the other is then left blank.
  if (!node.bodyAnimationClip.empty() || !node.facialAnimationClip.empty())
    AddPiece(text, fmt::format("[Overwrite Body]\n{}\n\n[Overwrite Facial] {}", node.bodyAnimationClip,
                               node.facialAnimationClip));
  // Ignoring voice and face but not body gives "Voice/-/Face".
  if (node.ignoreVoiceLength || node.ignoreBodyLength || node.ignoreFacialLength) {
    std::string piece = "[Ignore Length]\n";
    piece.append(Mark(node.ignoreVoiceLength, "Voice")).append("/");
    piece.append(Mark(node.ignoreBodyLength, "Body")).append("/");
    piece.append(Mark(node.ignoreFacialLength, "Face"));
    AddPiece(text, piece);
  }
  if (!node.isInterruptableEntry || !node.isInterruptableExit) {
    std::string piece = "[No Interrupt]\n";
    piece.append(Mark(!node.isInterruptableEntry, "Entry")).append("/");
    piece.append(Mark(!node.isInterruptableExit, "Exit"));
    AddPiece(text, piece);
  }
  return text;
}

}  // namespace Roadmoor
