#pragma once
// SoundEventEmitter: the audio middleware's emitter component: an event path, a parameter
// list and, once it has played, an event instance of that event.
//   Play()           (re)starts the event from its beginning with the listed parameters; a
//                    path no loaded bank has plays nothing
//   Stop()           stops the instance (kept for the next Play)
//   IsPlaying()      the instance plays and has not reached its end
//   SetParameter()   sets the value in the list (added when missing) and on the instance
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ParamRef.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine::audio {

namespace detail {
struct InstanceState;
}

class SoundEventEmitter : public Component {
 public:
  std::string eventPath;
  std::vector<ParamRef> parameters;

  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const;
  void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false);

  static void Describe(TypeBuilder<SoundEventEmitter>& t);

 protected:
  void OnDestroy() override;

 private:
  // Sets the listed parameter on the instance when its event has one of that name.
  void Apply(const ParamRef& parameter) const;

  std::shared_ptr<detail::InstanceState> instance_;
};

}  // namespace engine::audio
