#pragma once
// CopyTransformHierarchyReference: a scene reference to a CopyTransform that finds it again
// by its node's path once the reference itself is missing.
#include "framework/references/HierarchyReferenceBase.h"
#include "presentation/motion/CopyTransform.h"

namespace Roadmoor {

class CopyTransformHierarchyReference : public Cindervale::Utility::HierarchyReferenceBase<CopyTransform> {};

}  // namespace Roadmoor
