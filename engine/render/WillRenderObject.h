#pragma once
// WillRenderObject: what a component implements to hear that a camera is about to draw a
// renderer of its node (OnWillRenderObject, within the camera's render, Camera::current() being
// that camera). Only enabled components on active nodes hear it, once per render of each
// camera that sees the renderer and draws its node's layer (its culling mask), and a camera
// rendered inside the call is seen by it too.
namespace engine {

class Camera;

class WillRenderObject {
 public:
  virtual void OnWillRenderObject(Camera& camera) = 0;

 protected:
  ~WillRenderObject() = default;
};

}  // namespace engine
