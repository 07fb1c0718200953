/*
 * Registers the weather and diner effects under their content names, with the fields content can
 * fill in and the methods it can call by name. State the effects work out while running is left
 * out of the lists. Where a default is passed, it repeats the member's initialiser in the class,
 * so the two have to change together.
 */
#include "ride/effects/EffectTypes.h"

#include "engine/data/Reflection.h"
#include "ride/effects/ClearDepthBufferDiner.h"
#include "ride/effects/CloudParticleLowQualityHotfix.h"
#include "ride/effects/FadeDaviDiner.h"
#include "ride/effects/LighningStorm.h"
#include "ride/effects/Rain.h"
#include "ride/effects/TornadoController.h"

namespace Roadmoor {

void RegisterEffectTypes() {
  // The drum rotations and the isUpdating flag are left out: Rain draws the first itself and keeps
  // the second in step with its hub subscription. Content that changes the intensity should call
  // ApplyIntensity, since writing the field alone moves neither the cutoff nor the subscription.
  engine::Reflect<Rain>("Roadmoor.Rain")
      .Field("rainRotator", &Rain::rainRotator)
      .Field("rainDrums", &Rain::rainDrums)
      .Field("drumRotationSpeed", &Rain::drumRotationSpeed, 1.0f)
      .Field("rainMaterial", &Rain::rainMaterial)
      .Field("minClip", &Rain::minClip, 0.333f)
      .Field("maxClip", &Rain::maxClip, 0.85f)
      .Field("intensity", &Rain::intensity, 1.0f)
      .Field("rainDirection", &Rain::rainDirection, 0.0f)
      .Field("windSpeed", &Rain::windSpeed, 1.0f)
      .Method("ApplyIntensity", &Rain::ApplyIntensity)
      .Method("ApplySpeed", &Rain::ApplySpeed)
      .Method("ApplyDirection", &Rain::ApplyDirection);
  engine::Reflect<TornadoController>("Roadmoor.TornadoController")
      .Field("tornadoTransform", &TornadoController::tornadoTransform)
      .Field("distance", &TornadoController::distance, 0.0f)
      .Field("sideways", &TornadoController::sideways, 0.0f)
      .Field("distanceVariationLimit", &TornadoController::distanceVariationLimit, 1.0f)
      .Field("offsetY", &TornadoController::offsetY, 0.0f)
      .Field("distanceLimits", &TornadoController::distanceLimits)
      .Field("sidewaysLimitsNear", &TornadoController::sidewaysLimitsNear)
      .Field("sidewaysLimitsFar", &TornadoController::sidewaysLimitsFar)
      .Method("SetDistance", &TornadoController::SetDistance)
      .Method("SetSideways", &TornadoController::SetSideways)
      .Method("SetDistanceVariationLimit", &TornadoController::SetDistanceVariationLimit);
  // StrikeNow and NextStrikeCountdown take no argument, unlike the rate setter. A called StrikeNow
  // moves and plays the effect at once, without waiting for "Idle", without the sound event and
  // without restarting the countdown.
  engine::Reflect<LighningStorm>("Roadmoor.LighningStorm")
      .Field("lightningFX", &LighningStorm::lightningFX)
      .Field("strikesPerSecond", &LighningStorm::strikesPerSecond, 2.0f)
      .Field("_lightingStrikeEvent", &LighningStorm::_lightingStrikeEvent)
      .Field("_minPos", &LighningStorm::_minPos, engine::Vector2(-1500.0f, -1500.0f))
      .Field("_maxPos", &LighningStorm::_maxPos, engine::Vector2(1500.0f, 6000.0f))
      .Method("SetStrikesPerSecond", &LighningStorm::SetStrikesPerSecond)
      .Method("StrikeNow", &LighningStorm::StrikeNow)
      .Method("NextStrikeCountdown", &LighningStorm::NextStrikeCountdown);
  // SetVisibilityState takes a whole number, not a float, because it picks one of the fades.
  engine::Reflect<FadeDaviDiner>("Roadmoor.FadeDaviDiner")
      .Field("DaviMaterials", &FadeDaviDiner::DaviMaterials)
      .Method("SetVisibilityState", &FadeDaviDiner::SetVisibilityState);
  // No fields: its one member is the camera, which it finds itself when enabled.
  engine::Reflect<ClearDepthBufferDiner>("Roadmoor.ClearDepthBufferDiner");
  // The settings record in data is not listed because Awake fetches it from the settings service.
  engine::Reflect<CloudParticleLowQualityHotfix>("Roadmoor.CloudParticleLowQualityHotfix")
      .Field("psysList", &CloudParticleLowQualityHotfix::psysList)
      .Field("maxParticlesOverride", &CloudParticleLowQualityHotfix::maxParticlesOverride, 250)
      .Field("startSizeOverride", &CloudParticleLowQualityHotfix::startSizeOverride, 500.0f);
}

}  // namespace Roadmoor
