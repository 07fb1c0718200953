#pragma once
// ScreenGroupBreakdown: how a group walks a group nested in it.
namespace Cindervale::ScreenFlow {

enum class ScreenGroupBreakdown {
  ParentsOnly = 0,  // the nested group is one screen
  ChildrenOnly = 1  // the nested group's own screens stand in its place
};

}  // namespace Cindervale::ScreenFlow
