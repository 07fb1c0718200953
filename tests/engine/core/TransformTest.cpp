/*
 * Compares the world values a node reports with the same values computed afresh from the local
 * ones up the parent chain. Each case builds a hierarchy, reads it so that caches are filled,
 * changes something and returns the nodes to check. Without the reads before the change, a missing
 * invalidation would go unnoticed, as the first read would compute fresh values anyway. The
 * expected side uses only local values and parent(), so it does not depend on the caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {
namespace {

// The world transform worked out from scratch along the parent chain, as the reads must match.
Matrix4x4 LocalMatrix(const Node& n) {
  // Applied from right to left: scale, then turn, then move. Another order would scale or turn the
  // offset as well.
  return glm::translate(Matrix4x4(1.0f), n.localPosition()) * glm::mat4_cast(n.localRotation()) *
         glm::scale(Matrix4x4(1.0f), n.localScale());
}
Matrix4x4 WorldMatrix(const Node& n) { return n.parent() ? WorldMatrix(*n.parent()) * LocalMatrix(n) : LocalMatrix(n); }
// Multiplied from the local rotations, not taken out of the world matrix, because uneven scale
// above a turned child shears the matrix and leaves no clean rotation in it.
Quaternion WorldRotation(const Node& n) {
  return n.parent() ? WorldRotation(*n.parent()) * n.localRotation() : n.localRotation();
}
// Multiplied per axis, ignoring the turns in between.
Vector3 WorldScale(const Node& n) { return n.parent() ? WorldScale(*n.parent()) * n.localScale() : n.localScale(); }

void ExpectNear(const float* read, const float* expected, int count, const std::string& what) {
  // Relative for large values, absolute for small ones: 2e-5 up to a magnitude of 1, but 2e-3 for
  // an expected 100.
  for (int i = 0; i < count; ++i)
    EXPECT_NEAR(read[i], expected[i], 2e-5f * std::max(1.0f, std::abs(expected[i]))) << what << " [" << i << "]";
}

void ExpectMatchesChain(const Node& n, const std::string& name) {
  const Matrix4x4 world = WorldMatrix(n);
  const Matrix4x4 inverse = glm::inverse(world);
  const Vector3 position(world[3]), point(0.5f, -2.0f, 3.0f), direction(0.0f, 0.6f, 0.8f);
  const Quaternion rotation = WorldRotation(n);
  const Vector3 scale = WorldScale(n);
  // If a read returns by value, the temporary lives until the end of the statement, long enough
  // for ExpectNear to use the pointer to its first element.
  ExpectNear(&n.position()[0], &position[0], 3, name + " position");
  // Compared component by component, so q and -q count as different although they turn alike.
  ExpectNear(&n.rotation()[0], &rotation[0], 4, name + " rotation");
  ExpectNear(&n.lossyScale()[0], &scale[0], 3, name + " lossyScale");
  ExpectNear(&n.localToWorldMatrix()[0][0], &world[0][0], 16, name + " localToWorld");
  ExpectNear(&n.worldToLocalMatrix()[0][0], &inverse[0][0], 16, name + " worldToLocal");
  // The 1 in w brings in the translation, as points need.
  const Vector3 out(world * Vector4(point, 1.0f)), in(inverse * Vector4(point, 1.0f));
  // Directions are only turned, neither moved nor scaled, so they keep their length.
  const Vector3 turned = rotation * direction, unturned = glm::inverse(rotation) * direction;
  ExpectNear(&n.TransformPoint(point)[0], &out[0], 3, name + " TransformPoint");
  ExpectNear(&n.InverseTransformPoint(point)[0], &in[0], 3, name + " InverseTransformPoint");
  ExpectNear(&n.TransformDirection(direction)[0], &turned[0], 3, name + " TransformDirection");
  ExpectNear(&n.InverseTransformDirection(direction)[0], &unturned[0], 3, name + " InverseTransformDirection");
}

// Reads every cached value of every node so the case's change must invalidate them.
void ReadAll(const Node& n) {
  (void)n.position();
  (void)n.rotation();
  (void)n.lossyScale();
  (void)n.worldToLocalMatrix();
  for (std::size_t i = 0; i < n.childCount(); ++i) ReadAll(*n.GetChild(i));
}

// The axis may have any length but zero; angleAxis needs a unit one.
Quaternion Turn(float degrees, Vector3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Returns the deepest node, not the root; callers reach the top through root(). The root stays
// untransformed while the others get uneven scale and growing turns: in a chain of 9, the last is
// node 8, offset 4 in y and turned 80 degrees.
Node& Chain(HeadlessWorld& w, int depth) {
  Node* n = &w.CreateNode("0");
  for (int i = 1; i < depth; ++i) {
    n = &w.CreateNode(std::to_string(i), n);
    n->SetLocalPosition({1.0f, 0.5f * static_cast<float>(i), -0.25f});
    n->SetLocalRotation(Turn(10.0f * static_cast<float>(i), {1, 2, 3}));
    n->SetLocalScale({1.1f, 0.9f, 1.0f});
  }
  return *n;
}

class Mover : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  // Called without a test for emptiness, so onUpdate must be set before the first step.
  void Update() override { onUpdate(); }
};

struct TransformCase {
  const char* name;
  // Builds a hierarchy, reads it, changes it, and returns every node whose reads to check.
  std::function<std::vector<Node*>(HeadlessWorld&)> run;
};

TEST(Transform, CachedReadsMatchTheParentChainAfterEveryKindOfChange) {
  const TransformCase cases[] = {
      {"deep chain, root moved and turned",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& leaf = Chain(w, 9);
         Node& root = leaf.root();
         ReadAll(root);
         root.SetLocalPosition({3, -1, 2});
         root.SetLocalRotation(Turn(35, {0, 1, 0}));
         // Nodes at two depths, since invalidation must reach all the way down and not just the
         // direct children.
         return {&leaf, leaf.parent()->parent()};
       }},
      {"scaled and turned parents, middle changed twice",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& top = w.CreateNode("top");
         top.SetLocalScale({2.0f, 1.0f, 0.5f});
         top.SetLocalRotation(Turn(70, {0, 0, 1}));
         Node& middle = w.CreateNode("middle", &top);
         middle.SetLocalPosition({1, 2, 3});
         Node& leaf = w.CreateNode("leaf", &middle);
         leaf.SetLocalPosition({0, 0, 4});
         leaf.SetLocalRotation(Turn(-20, {1, 0, 0}));
         ReadAll(top);
         // The negative factor mirrors the y axis, a case that a rotation alone cannot express.
         middle.SetLocalScale({1.0f, -3.0f, 1.0f});
         (void)leaf.position();
         // Comes when the leaf's position has been read again but its other values have not, so
         // caches are partly fresh; this change must reach both kinds.
         middle.SetLocalEulerAngles({10, 20, 30});
         return {&leaf, &middle};
       }},
      {"world setters under a turned, scaled parent",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& top = w.CreateNode("top");
         top.SetLocalScale({2.0f, 2.0f, 2.0f});
         top.SetLocalRotation(Turn(90, {0, 1, 0}));
         Node& child = w.CreateNode("child", &top);
         Node& leaf = w.CreateNode("leaf", &child);
         leaf.SetLocalPosition({1, 0, 0});
         ReadAll(top);
         // World values have to be converted into the parent's space. With the parent scaled by 2
         // and turned 90 degrees about y, world (4, 5, 6) becomes local (-3, 2.5, 2).
         child.SetPosition({4, 5, 6});
         child.SetRotation(Turn(45, {1, 1, 0}));
         // Needed besides the chain check, which derives its expectation from the stored local
         // values and so would accept a wrongly converted position.
         EXPECT_NEAR(glm::distance(child.position(), Vector3(4, 5, 6)), 0.0f, 1e-5f);
         child.LookAt({0, 0, 0});
         return {&leaf, &child};
       }},
      {"re-parented keeping world pose",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& from = Chain(w, 3);
         Node& to = w.CreateNode("to");
         to.SetLocalPosition({-5, 1, 0});
         to.SetLocalRotation(Turn(30, {0, 1, 1}));
         to.SetLocalScale({0.5f, 2.0f, 1.0f});
         Node& moved = w.CreateNode("moved", &from);
         moved.SetLocalPosition({1, 1, 1});
         Node& below = w.CreateNode("below", &moved);
         below.SetLocalPosition({0, 2, 0});
         ReadAll(from.root());
         // Both hierarchies are read first, so values cached under the old parent are there to go
         // stale.
         ReadAll(to);
         // Keeping the world pose means new local values; the child below must follow the new
         // chain too.
         moved.SetParent(&to, true);
         return {&below, &moved};
       }},
      {"re-parented without keeping world pose, then to the root",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& from = Chain(w, 4);
         Node& to = Chain(w, 2);
         Node& moved = w.CreateNode("moved", &from);
         moved.SetLocalPosition({1, 1, 1});
         Node& below = w.CreateNode("below", &moved);
         ReadAll(from.root());
         moved.SetParent(&to, false);
         // Without keeping the pose, the local values stay and the world pose changes.
         EXPECT_EQ(moved.localPosition(), Vector3(1, 1, 1));
         // This check also fills the caches under the new parent, so the move of its root that
         // follows has something to invalidate.
         ExpectMatchesChain(below, "below under 'to'");
         to.root().SetLocalPosition({0, 7, 0});
         ExpectMatchesChain(below, "below after 'to' moved");
         // With no parent left, the local matrix is the world matrix.
         moved.SetParent(nullptr, false);
         return {&below, &moved};
       }},
      {"a hook moves a parent between reads",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& top = w.CreateNode("top");
         Node& leaf = w.CreateNode("leaf", &w.CreateNode("middle", &top));
         leaf.SetLocalPosition({0, 1, 0});
         auto& mover = leaf.AddComponent<Mover>();
         // Reads before it writes, so each frame fills the cache and then outdates it. After three
         // steps the top is turned 45 degrees and the middle node has moved 3 along x.
         mover.onUpdate = [&] {
           (void)leaf.position();
           top.SetLocalRotation(top.localRotation() * Turn(15, {0, 0, 1}));
           leaf.parent()->SetLocalPosition(leaf.parent()->localPosition() + Vector3(1, 0, 0));
         };
         w.Step(3);
         return {&leaf};
       }},
      {"destroyed parent, its parent moved afterwards",
       [](HeadlessWorld& w) -> std::vector<Node*> {
         Node& top = w.CreateNode("top");
         Node& doomed = w.CreateNode("doomed", &top);
         doomed.SetLocalPosition({0, 0, 2});
         Node& leaf = w.CreateNode("leaf", &doomed);
         leaf.SetLocalPosition({1, 0, 0});
         ReadAll(top);
         // No step follows, and both nodes are still read afterwards, so they must stay readable
         // and agree with the parents they report.
         Object::Destroy(&doomed);
         top.SetLocalPosition({0, 10, 0});
         top.SetLocalRotation(Turn(90, {0, 1, 0}));
         return {&leaf, &doomed};
       }},
  };
  for (const auto& c : cases) {
    // A fresh world for each case. The returned pointers belong to it, so the checks must run
    // before it goes out of scope.
    HeadlessWorld w;
    for (Node* n : c.run(w)) ExpectMatchesChain(*n, std::string(c.name) + ": '" + n->name() + "'");
  }
}

}  // namespace
}  // namespace engine::testing
