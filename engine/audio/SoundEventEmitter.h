#pragma once
// SoundEventEmitter: the audio middleware's emitter component: an event path, a parameter
// list and, once it has played, an event instance of that event.
//   Play()           (re)starts the event from its beginning with the listed parameters;
//                    the instance is kept while the path names the same event, so a paused
//                    instance stays paused; a path no loaded bank has plays nothing
//   Stop()           stops the instance (kept for the next Play)
//   IsPlaying()      the instance plays, paused or not, and has not reached its end
//   SetParameter()   sets the value in the list (added when missing) and on the instance;
//                    throws NotFoundException when the event exists and lacks it
// Each can be made to fail ("SoundEventEmitter.Play", ".Stop", ".SetParameter", target the
// node's name) with AudioRuntime::FailCall; they then throw AudioException.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Handles.h"
#include "engine/audio/ParamRef.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine::audio {

class SoundEventEmitter : public Component {
 public:
  std::string eventPath;
  std::vector<ParamRef> parameters;

  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const;
  void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false);
  // The current instance; empty before the first Play.
  [[nodiscard]] const EventInstance& Instance() const { return instance_; }

  static void Describe(TypeBuilder<SoundEventEmitter>& t);

 protected:
  void OnDestroy() override;

 private:
  EventInstance instance_;
};

}  // namespace engine::audio
