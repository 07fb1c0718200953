#pragma once
// IScreen: anything the menus show and hide: a canvas screen, a group or a history of
// screens, or an imposter standing for a screen of another scene.
namespace engine {
class Node;
}

namespace Cindervale::ScreenFlow {

class IScreenFader;
class CrossSceneScreen;

class IScreen {
 public:
  virtual ~IScreen() = default;
  // The screen's transform, or null for screens that are no scene node.
  [[nodiscard]] virtual engine::Node* Transform() const = 0;
  // Its fader, or null: the fade forms then show or hide at once.
  [[nodiscard]] virtual IScreenFader* ScreenFader() const = 0;
  // The asset it is published through, or null.
  [[nodiscard]] virtual ScreenFlow::CrossSceneScreen* CrossSceneScreen() const = 0;
  [[nodiscard]] virtual bool IsVisible() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Cindervale::ScreenFlow
