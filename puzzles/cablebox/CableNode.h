#pragma once
// CableNode: one end of a wire in the cable box, a start or an end. Only a start and an end
// connect; connecting either to something new first frees both from their old partners.
// Every change of a link raises onConnectedNodeChanged with the node whose link changed.
//   Connect(A, B)  false and nothing raised for a pair already linked to each other or a
//                  wrong pairing; else both disconnect, link, A's event then B's
//   Disconnect     clears both links, its own event then the former partner's
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "puzzles/cablebox/CableData.h"

namespace Roadmoor {

class CableNode : public engine::Component {
 public:
  engine::Ref<CableNode> connectedNode;
  engine::Event<CableNode*> onConnectedNodeChanged{"CableNode.onConnectedNodeChanged"};

  [[nodiscard]] virtual bool CanConnectTo(const CableNode* cableNode) const = 0;

  static bool Connect(CableNode* nodeA, CableNode* nodeB);
  void ConnectTo(CableNode* node) { Connect(this, node); }
  void Disconnect();
  void RaiseChangedEvent() { onConnectedNodeChanged.Invoke(this); }
};

class CableStart : public CableNode {
 public:
  CableData cableData;
  [[nodiscard]] bool CanConnectTo(const CableNode* cableNode) const override;
};

class CableEnd : public CableNode {
 public:
  DesiredCableData desiredCableData;
  [[nodiscard]] bool CanConnectTo(const CableNode* cableNode) const override;
  // Connected to a start whose cable the end accepts.
  [[nodiscard]] bool IsInputSatisfied() const;
};

}  // namespace Roadmoor
