/*
 * Links cable starts and ends in pairs, each node pointing at its partner. Connect makes all its
 * checks before it changes a link, so a refused pairing leaves old links intact.
 */
#include "puzzles/cablebox/CableNode.h"

namespace Roadmoor {

bool CableNode::Connect(CableNode* nodeA, CableNode* nodeB) {
  if (!nodeA || !nodeB) return false;
  if (nodeA->connectedNode.Get() == nodeB && nodeB->connectedNode.Get() == nodeA) return false;
  if (!nodeA->CanConnectTo(nodeB) || !nodeB->CanConnectTo(nodeA)) return false;
  // If A was linked to C, both their events fire here, before the new link exists, so listeners
  // see A unconnected in between.
  nodeA->Disconnect();
  nodeB->Disconnect();
  nodeA->connectedNode = nodeB;
  nodeB->connectedNode = nodeA;
  nodeA->RaiseChangedEvent();
  nodeB->RaiseChangedEvent();
  return true;
}

void CableNode::Disconnect() {
  CableNode* partner = connectedNode.Get();
  if (!partner) return;
  connectedNode = nullptr;
  if (partner->connectedNode.Get() == this) partner->connectedNode = nullptr;
  RaiseChangedEvent();
  partner->RaiseChangedEvent();
}

bool CableStart::CanConnectTo(const CableNode* cableNode) const {
  return dynamic_cast<const CableEnd*>(cableNode) != nullptr;
}

bool CableEnd::CanConnectTo(const CableNode* cableNode) const {
  return dynamic_cast<const CableStart*>(cableNode) != nullptr;
}

bool CableEnd::IsInputSatisfied() const {
  // The cast of a null link gives null, so an unconnected end is not satisfied.
  const auto* start = dynamic_cast<const CableStart*>(connectedNode.Get());
  return start && desiredCableData.CanAccept(start->cableData);
}

}  // namespace Roadmoor
