#pragma once
// HintController: the picture and caption of the input device the player last used, chosen
// each time the component is enabled; disabling it hides every picture (the captions stay).
// An unknown last device hides everything; a source the platform has no glyph for leaves
// the objects as they are.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"
#include "input/InputSource.h"
#include "platform/Platform.h"

namespace Roadmoor {
class InputService;
}

namespace Roadmoor::UI {

class HintController : public engine::Component {
 public:
  // The glyph objects, in field order.
  enum class Glyph {
    imageMouse,
    imagePs4,
    imageXboxOne,
    imageSiriRemote,
    imageSwitch,
    imageGenericGamepad,
    textMouse,
    textTouch,
    textSirRemote,
    textGameController,
  };

  // Set in the editor.
  engine::Ref<engine::Node> imageMouse, imagePs4, imageXboxOne, imageSiriRemote, imageSwitch,
      imageGenericGamepad;
  engine::Ref<engine::Node> textMouse, textTouch, textSirRemote, textGameController;

  // The only objects shown on that platform for that last source, device style and class;
  // none: leave the objects as they are.
  [[nodiscard]] static std::optional<std::vector<Glyph>> GlyphsFor(Platform platform, InputSource source,
                                                                  InputDeviceStyle style,
                                                                  InputDeviceClass deviceClass);
  // Shows exactly the glyphs given.
  void Show(const std::vector<Glyph>& glyphs);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Node>& Of(Glyph glyph);

  InputService* inputService = nullptr;
};

}  // namespace Roadmoor::UI
