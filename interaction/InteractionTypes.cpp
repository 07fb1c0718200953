#include "interaction/InteractionTypes.h"

#include <string>

#include "engine/data/Reflection.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/RegisteredTransformReference.h"
#include "interaction/RegisteredTweenable.h"

namespace Roadmoor {

namespace {

// A registered class with the fields of its RegisteredAssetBase<T>.
template <class T>
engine::TypeBuilder<T>& ReflectRegistered(std::string name) {
  return engine::Reflect<T>(std::move(name))
      .template Field<RegisterScope>("registrationLifetime", &T::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .template Field<bool>("setInactiveAfterRegistration", &T::setInactiveAfterRegistration, false);
}

}  // namespace

void RegisterInteractionTypes() {
  engine::RegisterEnum<RegisterScope>("Roadmoor.RegisterScope",
                                      {{"CREATION_DESTROY", RegisterScope::CREATION_DESTROY},
                                       {"START_DESTROY", RegisterScope::START_DESTROY},
                                       {"ENABLE_DISABLE", RegisterScope::ENABLE_DISABLE}});
  ReflectRegistered<RegisteredActivateable>("Roadmoor.RegisteredActivateable")
      .Field("deactivateAfterRegistration", &RegisteredActivateable::deactivateAfterRegistration, false)
      .Field("activationTarget", &RegisteredActivateable::activationTarget)
      .Field("onActivate", &RegisteredActivateable::onActivate)
      .Field("onDeactivate", &RegisteredActivateable::onDeactivate);
  ReflectRegistered<RegisteredAnimateable>("Roadmoor.RegisteredAnimateable")
      .Field("enableOnlyForState", &RegisteredAnimateable::enableOnlyForState, true);
  ReflectRegistered<RegisteredDirector>("Roadmoor.RegisteredDirector")
      .Field("director", &RegisteredDirector::director);
  ReflectRegistered<RegisteredParticleEmitter>("Roadmoor.RegisteredParticleEmitter");
  ReflectRegistered<RegisteredTransform>("Roadmoor.RegisteredTransform");
  ReflectRegistered<RegisteredTweenable>("Roadmoor.RegisteredTweenable");
  engine::Reflect<RegisteredTransformReference>("Roadmoor.RegisteredTransformReference")
      .Field("transform", &RegisteredTransformReference::transform)
      .Field("transformName", &RegisteredTransformReference::transformName);

  engine::Reflect<Interaction>("Roadmoor.Interaction").Field("name", &Interaction::name);
  ReflectRegistered<RegisteredInteractable>("Roadmoor.RegisteredInteractable")
      .Field("_interactions", &RegisteredInteractable::_interactions);
}

}  // namespace Roadmoor
