#pragma once
// InteractionIconList: the icons of the inspection screen's buttons, by interaction name
// (asset menu "RoadmoorGame/InteractionIconList"). An entry named "Default" stands for every
// other name; without one such names get no icon.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/ui/Sprite.h"
#include "ui/localization/LocaKey.h"

namespace Roadmoor {

class InteractionIconList : public engine::ConfigAsset {
 public:
  struct LookAtIcon {
    std::string interactionName;
    std::shared_ptr<engine::Sprite> icon;
  };

  std::vector<LookAtIcon> interactions;

  // By the part of the key after its last '.', else the "Default" entry; null without either.
  [[nodiscard]] std::shared_ptr<engine::Sprite> FindIconSprite(const Cindervale::LocaKey& locaKey) const;
};

}  // namespace Roadmoor
