#pragma once
// TextAlignmentOptions: where a rich text sits in its box, with the renderer's own values
// (a horizontal flag in the low byte, a vertical flag in the next: top 256, middle 512,
// bottom 1024; left 1, centre 2, right 4, justified 8).
namespace engine::text {

enum class TextAlignmentOptions : int {
  TopLeft = 257,
  Top = 258,
  TopRight = 260,
  TopJustified = 264,
  Left = 513,
  Center = 514,
  Right = 516,
  Justified = 520,
  BottomLeft = 1025,
  Bottom = 1026,
  BottomRight = 1028,
  BottomJustified = 1032,
};

}  // namespace engine::text
