#pragma once
// Grabbable: an object of the physics-hands toolkit that a hand grabber or a socket can hold,
// one of them at a time; the holder says so itself (HandGrabber::Grab, Socket::Grab).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::xr::hands {

class HandGrabber;
class Socket;

class Grabbable : public Component {
 public:
  [[nodiscard]] bool IsHeld() const { return static_cast<bool>(heldBy_); }
  [[nodiscard]] bool IsInSocket() const { return static_cast<bool>(socket_); }
  [[nodiscard]] HandGrabber* HeldBy() const { return heldBy_.Get(); }
  [[nodiscard]] Socket* InSocket() const { return socket_.Get(); }

 private:
  friend class HandGrabber;
  friend class Socket;
  // Out of the hand or socket that holds it, if any.
  void LeaveHolder();

  Ref<HandGrabber> heldBy_;
  Ref<Socket> socket_;
};

}  // namespace engine::xr::hands
