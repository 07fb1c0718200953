#pragma once
// VR_ContactSoundEmitter: plays its node's audio source at every collision the node's
// collider reports.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
namespace engine::audio {
class AudioSource;
}

namespace Roadmoor {

class VR_ContactSoundEmitter : public engine::Component {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCollisionEnter(engine::Collider& other);

  engine::Ref<engine::audio::AudioSource> source_;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace Roadmoor
