/*
 * Lists the colliders and rigid bodies that woke, and on each fixed step turns their overlaps into
 * reports to listeners. Registering the first of them in a world makes that world's state and
 * hooks Step to it. Step moves the bodies, works out shapes, tests pairs, sorts the contacts and
 * compares them with the last step's to choose the reports, then delivers them. The lists and
 * touching pairs hold plain pointers, so Remove has to run before a collider's memory goes. Ray
 * casts and penetration queries are answered at once, outside the step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool Lists(const std::vector<Ref<Collider>>& ignored, const Collider& other) {
  return std::any_of(ignored.begin(), ignored.end(),
                     [&](const Ref<Collider>& c) { return c.Get() == &other; });
}

// The colliders and bodies that woke, with the world they woke in; each removes itself when
// destroyed.
struct Registered {
  World* world;
  Collider* collider;
};
std::vector<Registered> colliders;
struct RegisteredBody {
  World* world;
  Rigidbody* body;
};
std::vector<RegisteredBody> bodies;

// Two colliders touching, the one made first as a.
struct Contact {
  int idA, idB;
  Collider* a;
  Collider* b;
  bool trigger;  // a trigger pair; else two solids
  [[nodiscard]] bool Before(const Contact& other) const {
    return idA != other.idA ? idA < other.idA : idB < other.idB;
  }
  [[nodiscard]] bool Same(const Contact& other) const { return idA == other.idA && idB == other.idB; }
};

enum class ReportKind { Enter, Stay, Exit, CollisionEnter };

struct Report {
  Contact contact;
  ReportKind kind;
};

}  // namespace

// What physics keeps per world: the layer matrix (bit j of row i: layers i and j ignore each
// other) and the pairs touching since the last step. Owned by the world's fixed-step hook, so
// it dies with the world.
struct WorldPhysics {
  std::array<std::uint32_t, 32> ignored{};
  std::vector<Contact> touching;  // in Contact::Before order
  // A step's working lists, kept so a steady step allocates nothing.
  std::vector<Contact> found;
  std::vector<Report> reports;
};
namespace {

struct RegisteredWorld {
  World* world;
  std::weak_ptr<WorldPhysics> state;
};

std::vector<RegisteredWorld> worlds;

// Drops expired entries before it searches, so a new world that happens to get a dead world's
// address can't match the old entry. The pointer outlives the lock() only because the world's hook
// still owns the state.
WorldPhysics* FindState(World* world) {
  std::erase_if(worlds, [](const RegisteredWorld& r) { return r.state.expired(); });
  const auto it = std::find_if(worlds.begin(), worlds.end(), [&](const RegisteredWorld& r) { return r.world == world; });
  return it == worlds.end() ? nullptr : it->state.lock().get();
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// For a = 3 and b = 5 this reads bit 5 of row 3; one lookup is enough as IgnoreLayerCollision
// writes both halves. No state, or a layer outside 0 to 31, counts as not ignored.
bool LayersIgnored(const WorldPhysics* state, int a, int b) {
  return state && ValidLayer(a) && ValidLayer(b) && (state->ignored[a] >> b & 1u);
}

void Tell(const DelegateList<void(Collider&)>& listeners, Collider& other) {
  listeners.InvokeEach([] { LogCurrentException("physics report"); }, other);
}

// A listener may destroy either party; it stays in memory until the frame ends.
void Deliver(const Report& report) {
  Collider& a = *report.contact.a;
  Collider& b = *report.contact.b;
  const auto both = [&](DelegateList<void(Collider&)> Collider::*list) {
    if (a.IsAlive() && b.IsAlive()) Tell(a.*list, b);
    // Checked again, since a's listeners may have just destroyed either party.
    if (a.IsAlive() && b.IsAlive()) Tell(b.*list, a);
  };
  switch (report.kind) {
    case ReportKind::Enter:
      both(&Collider::onTriggerEnter);
      both(&Collider::onTriggerStay);
      break;
    case ReportKind::Stay:
      both(&Collider::onTriggerStay);
      break;
    case ReportKind::CollisionEnter:
      both(&Collider::onCollisionEnter);
      break;
    case ReportKind::Exit:
      // An exit asks only that its receiver is alive, so a party still hears that it has left one
      // destroyed by an earlier report.
      if (a.IsAlive()) Tell(a.onTriggerExit, b);
      if (b.IsAlive()) Tell(b.onTriggerExit, a);
      break;
  }
}

Vector3 Axis(const Quaternion& rotation, int axis) {
  Vector3 unit(0.0f);
  unit[axis] = 1.0f;
  return rotation * unit;
}

// The separating-axis test of two boxes: the least overlap over the fifteen axes, and the
// axis turned to point from b to a.
bool BoxBox(const ColliderShape& a, const ColliderShape& b, Vector3& direction, float& distance) {
  // Three face axes of each box, then the cross products of their edges. Face axes come first, so
  // under the strict comparison below they win a tie.
  std::array<Vector3, 15> axes;
  for (int i = 0; i < 3; ++i) {
    axes[i] = Axis(a.rotation, i);
    axes[3 + i] = Axis(b.rotation, i);
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) axes[6 + i * 3 + j] = glm::cross(axes[i], axes[3 + j]);
  const Vector3 between = a.center - b.center;
  float least = std::numeric_limits<float>::infinity();
  Vector3 leastAxis(0.0f, 1.0f, 0.0f);
  for (Vector3 axis : axes) {
    const float length = glm::length(axis);
    if (length < 1e-6f) continue;  // parallel edges: the face axes already cover them
    axis /= length;
    float reachA = 0.0f, reachB = 0.0f;
    for (int i = 0; i < 3; ++i) {
      reachA += std::fabs(a.halfExtents[i] * glm::dot(axes[i], axis));
      reachB += std::fabs(b.halfExtents[i] * glm::dot(axes[3 + i], axis));
    }
    const float along = glm::dot(between, axis);
    // How far the two shadows on this axis overlap. Unturned boxes with half extents of 0.5 and
    // centres 0.8 apart along x give 0.5 + 0.5 - 0.8 = 0.2 on x and 1.0 on y, so x is kept.
    const float overlap = reachA + reachB - std::fabs(along);
    // One axis with a gap proves the boxes apart. The negated test also fails NaN, and boxes that
    // merely touch don't count.
    if (!(overlap > 0.0f)) return false;
    if (overlap < least) {
      least = overlap;
      leastAxis = along < 0.0f ? -axis : axis;
    }
  }
  direction = leastAxis;
  distance = least;
  return true;
}

// A box and a sphere: the direction points from the box to the sphere.
bool BoxSphere(const ColliderShape& box, const ColliderShape& sphere, Vector3& direction, float& distance) {
  // In the box's own axes its nearest point is a plain clamp. For half extents of 1 and a sphere
  // of radius 0.5 at (1.3, 0, 0), that point is (1, 0, 0), the gap 0.3 and the depth 0.2.
  const Vector3 local = glm::inverse(box.rotation) * (sphere.center - box.center);
  const Vector3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
  if (local != closest) {
    const Vector3 outward = local - closest;
    const float gap = glm::length(outward);
    if (!(sphere.radius - gap > 0.0f)) return false;
    direction = box.rotation * (outward / gap);
    distance = sphere.radius - gap;
    return true;
  }
  // The centre inside the box: out through the nearest face.
  int face = 0;
  for (int i = 1; i < 3; ++i)
    if (box.halfExtents[i] - std::fabs(local[i]) < box.halfExtents[face] - std::fabs(local[face])) face = i;
  Vector3 outward(0.0f);
  outward[face] = local[face] < 0.0f ? -1.0f : 1.0f;
  direction = box.rotation * outward;
  // With half extents of 1, radius 0.5 and the centre at (0.8, 0, 0) this is 0.5 + 1 - 0.8 = 0.7:
  // the centre moves to 1.5 and the sphere just touches the face.
  distance = sphere.radius + box.halfExtents[face] - std::fabs(local[face]);
  return true;
}

// A collider taking part in a physics step, as that step found it.
struct Solid {
  Collider* collider;
  ColliderShape shape;
  float reach;  // no point of the shape is farther from its centre
  int layer;
  bool trigger;
  const Rigidbody* body;
};

// On true, direction has length 1 and is the way to move shape a out of shape b, and distance is
// how far; on false neither is written.
bool Penetration(const ColliderShape& shapeA, const ColliderShape& shapeB, Vector3& direction, float& distance);

bool SphereSphere(const ColliderShape& a, const ColliderShape& b, Vector3& direction, float& distance) {
  const Vector3 between = a.center - b.center;
  const float gap = glm::length(between);
  const float overlap = a.radius + b.radius - gap;
  if (!(overlap > 0.0f)) return false;
  // Spheres that share a centre have no direction between them, so up is chosen instead of
  // dividing by zero.
  direction = gap > 0.0f ? between / gap : Vector3(0.0f, 1.0f, 0.0f);
  distance = overlap;
  return true;
}

}  // namespace

// The world is noted at waking, so steps and ray casts of another world pass the collider over.
// ForWorld is called for its side effect: it gives the world its step hook.
void Physics::Add(Collider& collider) {
  World* world = World::TryCurrent();
  colliders.push_back({world, &collider});
  if (world) ForWorld(*world);
}

void Physics::AddBody(Rigidbody& body) {
  World* world = World::TryCurrent();
  bodies.push_back({world, &body});
  if (world) ForWorld(*world);
}

void Physics::RemoveBody(const Rigidbody& body) {
  std::erase_if(bodies, [&](const RegisteredBody& r) { return r.body == &body; });
}

// The world's physics state, made with its fixed-step hook on first need.
WorldPhysics& Physics::ForWorld(World& world) {
  if (WorldPhysics* state = FindState(&world)) return *state;
  auto state = std::make_shared<WorldPhysics>();
  world.AddPhaseHook(FramePhase::FixedStep, Delegate<void()>([state] {
                       if (state) Physics::Step(*state);
                     }));
  worlds.push_back({&world, state});
  return *state;
}

void Physics::Step(WorldPhysics& state) {
  World* world = World::TryCurrent();
  const float step = Time::fixedDeltaTime();
  // These bodies all move before any shape is read, so the pairs below are found at the new
  // positions.
  for (const RegisteredBody& r : bodies)
    if (r.world == world && r.body->isActiveAndEnabled()) r.body->Integrate(step, gravity);

  // Each solid taking part, its shape worked out once for the step; kept between steps so a
  // steady step allocates nothing.
  static std::vector<Solid> solids;
  solids.clear();
  for (const Registered& r : colliders) {
    Collider& collider = *r.collider;
    if (r.world != world || !collider.isActiveAndEnabled()) continue;
    Solid solid{&collider, {}, 0.0f, collider.node().layer(), collider.isTrigger, collider.attachedRigidbody()};
    const Node& node = collider.node();
    if (!collider.WorldShape(node.position(), node.rotation(), solid.shape)) continue;
    solid.reach = solid.shape.kind == ColliderShape::Kind::Sphere ? solid.shape.radius : glm::length(solid.shape.halfExtents);
    solids.push_back(solid);
  }
  std::vector<Contact>& found = state.found;
  found.clear();
  for (std::size_t i = 0; i < solids.size(); ++i) {
    for (std::size_t j = i + 1; j < solids.size(); ++j) {
      const Solid& a = solids[i];
      const Solid& b = solids[j];
      // Without a body on either side even a trigger pair goes unreported. This also means that
      // equal bodies below are one shared body and not two nulls.
      if (!a.body && !b.body) continue;
      // One trigger is enough to make a trigger pair, and such a pair is reported even within one
      // body.
      const bool trigger = a.trigger || b.trigger;
      if (!trigger && a.body == b.body) continue;  // the parts of one body never collide
      if (glm::distance(a.shape.center, b.shape.center) >= a.reach + b.reach) continue;
      if (LayersIgnored(&state, a.layer, b.layer) || GetIgnoreCollision(*a.collider, *b.collider)) continue;
      Vector3 direction;
      float distance = 0.0f;
      if (!Penetration(a.shape, b.shape, direction, distance)) continue;
      // Gives a pair the same order whatever its order in `solids`, so Same can recognise it in
      // the next step.
      const bool aFirst = a.collider->GetInstanceID() < b.collider->GetInstanceID();
      const Solid& first = aFirst ? a : b;
      const Solid& second = aFirst ? b : a;
      found.push_back({first.collider->GetInstanceID(), second.collider->GetInstanceID(), first.collider,
                       second.collider, trigger});
    }
  }
  std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.Before(y); });

  // What changed since the last step: the pairs found, then those no longer touching.
  std::vector<Report>& reports = state.reports;
  reports.clear();
  // Both lists are sorted, so one pass over each is enough. With (1, 2) and (1, 5) from before and
  // (1, 3) and (1, 5) now, the walk skips (1, 2), finds (1, 3) new and (1, 5) known; the second
  // loop then reports the exit of (1, 2).
  auto old = state.touching.begin();
  for (const Contact& contact : found) {
    while (old != state.touching.end() && old->Before(contact)) ++old;
    // A pair that changed between trigger and solid counts as new. Going from trigger to solid
    // gives both a CollisionEnter here and an Exit below.
    const bool was = old != state.touching.end() && old->Same(contact) && old->trigger == contact.trigger;
    if (contact.trigger) reports.push_back({contact, was ? ReportKind::Stay : ReportKind::Enter});
    else if (!was) reports.push_back({contact, ReportKind::CollisionEnter});
  }
  auto now = found.begin();
  for (const Contact& contact : state.touching) {
    if (!contact.trigger) continue;
    while (now != found.end() && now->Before(contact)) ++now;
    if (now == found.end() || !now->Same(contact) || !now->trigger) reports.push_back({contact, ReportKind::Exit});
  }
  // Listeners see the new state: a party destroyed by one of them gets its partners' exits
  // from Remove.
  state.touching.swap(found);
  for (std::size_t i = 0; i < reports.size(); ++i) Deliver(reports[i]);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World* world = World::TryCurrent();
  if (!world || !ValidLayer(layer1) || !ValidLayer(layer2)) return;
  WorldPhysics& state = ForWorld(*world);
  // Written both ways round to keep the matrix symmetric: layers 3 and 5 use bit 5 of row 3 and
  // bit 3 of row 5.
  for (auto [row, column] : {std::pair{layer1, layer2}, std::pair{layer2, layer1}}) {
    if (ignore) state.ignored[row] |= 1u << column;
    else state.ignored[row] &= ~(1u << column);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return LayersIgnored(FindState(World::TryCurrent()), layer1, layer2);
}

bool Physics::ComputePenetration(const Collider& a, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider& b, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
  ColliderShape shapeA, shapeB;
  if (!a.WorldShape(positionA, rotationA, shapeA) || !b.WorldShape(positionB, rotationB, shapeB)) return false;
  return Penetration(shapeA, shapeB, direction, distance);
}

namespace {

bool Penetration(const ColliderShape& shapeA, const ColliderShape& shapeB, Vector3& direction, float& distance) {
  using Kind = ColliderShape::Kind;
  if (shapeA.kind == Kind::Sphere && shapeB.kind == Kind::Sphere)
    return SphereSphere(shapeA, shapeB, direction, distance);
  if (shapeA.kind == Kind::Box && shapeB.kind == Kind::Box) return BoxBox(shapeA, shapeB, direction, distance);
  // BoxSphere points from box to sphere, here from b to a, which is already the direction wanted.
  if (shapeA.kind == Kind::Sphere) return BoxSphere(shapeB, shapeA, direction, distance);
  if (!BoxSphere(shapeA, shapeB, direction, distance)) return false;
  direction = -direction;  // a is the box: it moves away from the sphere
  return true;
}

}  // namespace

void Physics::Remove(Collider& collider) {
  const auto it = std::find_if(colliders.begin(), colliders.end(),
                               [&](const Registered& r) { return r.collider == &collider; });
  if (it == colliders.end()) return;
  // Looked up by the world the collider woke in, which may not be the current one, and before the
  // erase makes `it` invalid.
  WorldPhysics* state = FindState(it->world);
  colliders.erase(it);
  if (!state) return;
  // Gathered first and told after, because a listener may destroy another collider and so change
  // `touching` during the walk. Solid pairs are dropped without a report.
  std::vector<Collider*> partners;
  std::erase_if(state->touching, [&](const Contact& c) {
    if (c.a != &collider && c.b != &collider) return false;
    if (c.trigger) partners.push_back(c.a == &collider ? c.b : c.a);
    return true;
  });
  for (Collider* partner : partners)
    if (partner->IsAlive()) Tell(partner->onTriggerExit, collider);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  const float length = glm::length(direction);
  // The negated comparisons turn away NaN along with zero and negative values; an infinite
  // maxDistance passes.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
  const Ray ray{origin, direction / length};
  const bool hitTriggers =
      queryTriggerInteraction == QueryTriggerInteraction::Collide ||
      (queryTriggerInteraction == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  World* world = World::TryCurrent();
  bool found = false;
  float nearest = maxDistance;
  for (const Registered& r : colliders) {
    const Collider& collider = *r.collider;
    if (r.world != world || !collider.isActiveAndEnabled()) continue;
    if (collider.isTrigger && !hitTriggers) continue;
    const int layer = collider.node().layer();
    if (layer < 0 || layer >= 32 || !(layerMask & (1 << layer))) continue;
    RaycastHit hit;
    // Each hit kept shortens the ray for the colliders after it. The first is taken even at
    // exactly maxDistance; later a tie goes to the collider that woke earlier. With no hit,
    // hitInfo is left as it was.
    if (collider.Raycast(ray, nearest, hit) && (!found || hit.distance < nearest)) {
      hitInfo = hit;
      nearest = hit.distance;
      found = true;
    }
  }
  return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

// Each side lists the other, so GetIgnoreCollision need only look in one list. Refs that have
// become null are cleared out on the way, and a pair already listed isn't added twice.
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
