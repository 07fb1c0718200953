/*
 * Moves grabbables between hands and sockets, keeping both ends of each link in step: held_ in the
 * holder, and heldBy_ or socket_ in the item. A new holder first calls LeaveHolder, which has the
 * old one clear both ends, so an item never has two holders.
 */
#include "engine/core/Node.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/HandGrabber.h"
#include "engine/xr/hands/Socket.h"

namespace engine::xr::hands {

void Grabbable::LeaveHolder() {
  if (HandGrabber* hand = heldBy_.Get()) hand->ForceRelease();
  if (Socket* socket = socket_.Get()) socket->ForceRelease();
}

void HandGrabber::Grab(Grabbable& grabbable) {
  if (held_.Get() == &grabbable) return;
  ForceRelease();
  grabbable.LeaveHolder();
  held_ = &grabbable;
  grabbable.heldBy_ = this;
}

void HandGrabber::ForceRelease() {
  if (Grabbable* item = held_.Get()) item->heldBy_ = nullptr;
  held_ = nullptr;
}

bool Socket::TryGrab(Grabbable& grabbable) {
  if (held_) return false;
  // Read before LeaveHolder, which clears heldBy_; afterwards the listeners of grabbed could not
  // learn the hand.
  HandGrabber* from = grabbable.HeldBy();
  grabbable.LeaveHolder();
  held_ = &grabbable;
  grabbable.socket_ = this;
  Node& item = grabbable.node();
  item.SetParent(&node(), true);
  // Local values are relative to the parent, so the item must already be under the socket's node.
  item.SetLocalPosition(Vector3{0.0f});
  item.SetLocalRotation(QuaternionIdentity());
  grabbed.Invoke(from, grabbable);
  return true;
}

void Socket::ForceRelease() {
  if (Grabbable* item = held_.Get()) item->socket_ = nullptr;
  held_ = nullptr;
}

}  // namespace engine::xr::hands
