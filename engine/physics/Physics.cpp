#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {
namespace {

bool Lists(const std::vector<Ref<Collider>>& ignored, const Collider& other) {
  return std::any_of(ignored.begin(), ignored.end(),
                     [&](const Ref<Collider>& c) { return c.Get() == &other; });
}

}  // namespace

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    std::erase_if(self->ignored_, [](const Ref<Collider>& c) { return !c; });
    const bool listed = Lists(self->ignored_, *other);
    if (ignore && !listed) self->ignored_.emplace_back(other);
    if (!ignore && listed) std::erase(self->ignored_, Ref<Collider>(other));
  }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return Lists(a.ignored_, b); }

}  // namespace engine
