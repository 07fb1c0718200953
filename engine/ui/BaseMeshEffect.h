#pragma once
// BaseMeshEffect: a component that changes the mesh of the graphic on its node each time that
// mesh is built (Graphic::UpdateGeometry), after the graphic filled it and before it is shown.
// Effects run in the order they were added; disabled ones are skipped.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
