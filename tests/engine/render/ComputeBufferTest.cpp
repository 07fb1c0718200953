/*
 * Checks the bookkeeping of two containers for graphics data. A ComputeBuffer has a fixed count
 * and stride, keeps as much data as fits and gives up its place in the live count once, by
 * Release() or by destruction. A Mesh reports index ranges per submesh and stands in a single one
 * when none are listed.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/render/ComputeBuffer.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

TEST(ComputeBuffer, HoldsWhatFitsUntilReleasedAndCountsTheLiveOnes) {
  // The count is static, so it is compared with its starting value and not with zero.
  const int before = ComputeBuffer::liveCount();
  {
    ComputeBuffer buffer(2, 8);
    EXPECT_EQ(ComputeBuffer::liveCount(), before + 1);
    // Three elements of 8 bytes are offered to room for two, so 16 of the 24 bytes are kept and
    // index 2 reads as zeros.
    const std::vector<std::array<float, 2>> data{{1, 2}, {3, 4}, {5, 6}};
    buffer.SetData(std::span<const std::array<float, 2>>(data));
    EXPECT_EQ((buffer.Get<std::array<float, 2>>(1)), (std::array<float, 2>{3, 4}))
        << "the third does not fit";
    EXPECT_EQ((buffer.Get<std::array<float, 2>>(2)), (std::array<float, 2>{0, 0}));
    EXPECT_THROW(buffer.SetData(std::span<const float>(data[0])), std::invalid_argument)
        << "4 bytes, stride 8";
    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_EQ(ComputeBuffer::liveCount(), before);
    EXPECT_EQ((buffer.Get<std::array<float, 2>>(0)), (std::array<float, 2>{0, 0}));
    buffer.Release();
    EXPECT_EQ(ComputeBuffer::liveCount(), before) << "released once";
  }
  // The destructor has now run on a buffer already released and must not lower the count again.
  EXPECT_EQ(ComputeBuffer::liveCount(), before);
  { ComputeBuffer forgotten(1, 4); }
  EXPECT_EQ(ComputeBuffer::liveCount(), before) << "going away releases it";
}

TEST(Mesh, AMeshWithoutSubMeshesIsOneOverAllItsTriangles) {
  Mesh whole;
  whole.triangles.assign(9, 0);
  Mesh split;
  // Each entry is start, count, base vertex: submesh 1 takes 6 indices from index 3 on, with base
  // vertex 2.
  split.subMeshes = {{0, 3, 0}, {3, 6, 2}};
  struct Case {
    const Mesh* mesh;
    int index;
    int count, start, baseVertex;
  };
  for (const Case& c : {Case{&whole, 0, 9, 0, 0}, Case{&whole, 1, 0, 0, 0}, Case{&split, 1, 6, 3, 2},
                        Case{&split, 2, 0, 0, 0}, Case{&split, -1, 0, 0, 0}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.mesh->GetIndexCount(c.index), c.count);
    EXPECT_EQ(c.mesh->GetIndexStart(c.index), c.start);
    EXPECT_EQ(c.mesh->GetBaseVertex(c.index), c.baseVertex);
  }
  EXPECT_EQ(whole.subMeshCount(), 1);
  EXPECT_EQ(split.subMeshCount(), 2);
}

}  // namespace
}  // namespace engine
