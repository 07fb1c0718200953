#pragma once
// How the scarecrow field is shown beside the player's view: the player cameras narrowed to
// the left half with the field camera beside them, or the render-texture player camera made
// main with the field camera drawing into its texture.
namespace Roadmoor {

enum class SplitViewRenderMethod { ViewportAdjustment = 0, RenderTextures = 1 };

}  // namespace Roadmoor
