/*
 * Checks that resuming brings the subtitle canvas back only when its text is not fully
 * transparent: after a pause, alpha 0 leaves the canvas inactive and 0.7 makes it active again.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "vr/OXRSubtitles.h"

namespace {

using engine::testing::HeadlessWorld;
using Roadmoor::OXRSubtitles;

TEST(OXRSubtitles, ResumeShowsOnlyVisibleText) {
  for (const float alpha : {0.0f, 0.7f}) {
    // A new world for each alpha, so one pass's canvas state cannot carry into the next.
    HeadlessWorld world;
    auto& subtitles = world.CreateWith<OXRSubtitles>("Subtitles");
    auto& canvas = world.CreateNode("Canvas");
    subtitles.subtitleCanvas = &canvas.AddComponent<engine::Canvas>();
    subtitles.text = &canvas.AddComponent<engine::text::TextMesh>();
    subtitles.text->color.a = alpha;
    subtitles.OnPause();
    EXPECT_FALSE(canvas.activeSelf());
    subtitles.OnResume();
    EXPECT_EQ(canvas.activeSelf(), alpha != 0.0f);
  }
  OXRSubtitles unwired;  // no canvas: pause and resume do nothing
  unwired.OnPause();
  unwired.OnResume();
}

}  // namespace
