#pragma once
// ISceneEditStateCallback: a component told when the editor leaves its edit state to run the
// game (OnExitEditState) and when it returns to it (OnEnterEditState), in that order. Called
// by the editor's tooling only.
namespace Cindervale {

class ISceneEditStateCallback {
 public:
  virtual ~ISceneEditStateCallback() = default;
  virtual void OnExitEditState() = 0;
  virtual void OnEnterEditState() = 0;
};

}  // namespace Cindervale
