#include "flow/startup/Boot.h"

#include "engine/data/SceneManager.h"
#include "input/CursorUtil.h"

namespace Roadmoor {

engine::Routine Boot::LoadBootScene() {
  // Hidden and locked until the input service knows what the platform has.
  CursorUtil::SetCursorSupport(false);
  co_await engine::WaitEndOfFrame();
  co_await engine::NextFrame();
  engine::SceneManager::LoadScene(BOOT_SCENE, engine::LoadSceneMode::Single);
}

}  // namespace Roadmoor
