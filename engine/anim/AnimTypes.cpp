/*
 * Makes two animation types known to reflection under their content names, with rotationOffset the
 * one field it exposes.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/FullBodyIK.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterAnimTypes() {
  Reflect<LookAtConstraint>("engine.LookAtConstraint").Field("rotationOffset", &LookAtConstraint::rotationOffset);
  Reflect<FullBodyIK>("engine.FullBodyIK");
}

}  // namespace engine
