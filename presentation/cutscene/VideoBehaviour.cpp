/*
 * Plays a cutscene video through the game's video controller, which reports back through
 * callbacks. The start callback sets the background and pushes the cutscene screen, and the stop
 * callback pops it; flags keep the two paired.
 */
#include "presentation/cutscene/VideoBehaviour.h"

#include "flow/GameManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

namespace {
UIManager* RideUI() { return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr; }
}  // namespace

VideoController* VideoBehaviour::Controller() {
  if (!_controller) _controller = GameManager::VideoController();
  return _controller.Get();
}

std::function<void()> VideoBehaviour::Callback(void (VideoBehaviour::*step)()) {
  // The callback holds only a weak handle to this token, so one that arrives after the token is
  // gone does nothing instead of calling into a destroyed object.
  if (!alive_) alive_ = std::make_shared<VideoBehaviour*>(this);
  return [alive = std::weak_ptr<VideoBehaviour*>(alive_), step] {
    if (const auto self = alive.lock()) ((*self)->*step)();
  };
}

void VideoBehaviour::StartVideo() {
  if (auto* controller = Controller())
    controller->StartPlay(videoPath, Callback(&VideoBehaviour::OnVideoStarted));
}

void VideoBehaviour::StopVideo() {
  if (auto* controller = Controller()) controller->AbortPlaying(Callback(&VideoBehaviour::OnVideoStopped));
}

void VideoBehaviour::PrepareForNext(std::function<void()> onPrepared) {
  // Hands over the caller's callback in place of OnVideoStopped, so this call does not itself pop
  // the cutscene screen.
  if (auto* controller = Controller()) controller->AbortPlaying(std::move(onPrepared));
}

void VideoBehaviour::OnGraphStop(engine::Playable& /*playable*/) { StopVideo(); }

void VideoBehaviour::OnVideoStarted() {
  if (!isVideoStarted && backgroundImage) {
    if (auto* controller = Controller()) controller->SetBackground(backgroundImage);
    if (auto* ui = RideUI()) {
      ui->PushCutsceneScreen();
      pushedCutsceneScreen_ = true;
    }
  }
  isVideoStarted = true;
}

void VideoBehaviour::OnVideoStopped() {
  // StopVideo can run more than once, as OnGraphStop calls it too; isVideoStopped prevents a
  // second pop, and pushedCutsceneScreen_ prevents popping a screen this behaviour never pushed.
  if (!isVideoStopped && pushedCutsceneScreen_)
    if (auto* ui = RideUI()) ui->PopCutsceneScreen();
  isVideoStopped = true;
}

}  // namespace Roadmoor
