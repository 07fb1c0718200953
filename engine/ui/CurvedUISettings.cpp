/*
 * Keeps a tally of curving passes: each pass replaces the count of graphics, while the pass count
 * grows.
 */
#include "engine/ui/CurvedUISettings.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void CurvedUISettings::AddEffectToChildren() {
  curvedGraphics_ = node().GetComponentsInChildren<Image>(true).size() +
                    node().GetComponentsInChildren<Text>(true).size();
  ++effectPasses_;
}

}  // namespace engine
