/*
 * Registers the alignment enumeration and the two text classes under the names that content uses.
 */
#include "engine/text/TextTypes.h"

#include "engine/data/Reflection.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextMesh.h"

namespace engine::text {

void RegisterTextTypes() {
  using A = TextAlignmentOptions;
  // Each row pairs a content name with its enumerator. An enumerator added to TextAlignmentOptions
  // needs a row here as well, since the list is written out by hand.
  RegisterEnum<A>("engine.text.TextAlignmentOptions", {{"TopLeft", A::TopLeft},
                                                       {"Top", A::Top},
                                                       {"TopRight", A::TopRight},
                                                       {"TopJustified", A::TopJustified},
                                                       {"Left", A::Left},
                                                       {"Center", A::Center},
                                                       {"Right", A::Right},
                                                       {"Justified", A::Justified},
                                                       {"BottomLeft", A::BottomLeft},
                                                       {"Bottom", A::Bottom},
                                                       {"BottomRight", A::BottomRight},
                                                       {"BottomJustified", A::BottomJustified}});
  // No fields are listed here: FontAsset and TextMesh each name their own in a static Describe, so
  // a new field is added there.
  Reflect<FontAsset>("engine.text.FontAsset");
  Reflect<TextMesh>("engine.text.TextMesh");
}

}  // namespace engine::text
