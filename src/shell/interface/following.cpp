#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

// Behaviours that keep a position or a rotation in step with another.
namespace zav {

// Keeps a map's symbol upright.
class LegendsRot : public Component {
 public:
  void OnFrame() override { object().SetRotation({}); }
};
ZAV_COMPONENT(LegendsRot) {}

class FollowTransform : public Component {
 public:
  Ref<Object> targetTransform;
  bool faceForward = false;

  void OnFrame() override {
    if (!targetTransform) return;
    object().SetPosition(targetTransform->position());
    if (faceForward) object().SetRotation(Quat::Look(targetTransform->forward()));
  }
};
ZAV_COMPONENT(FollowTransform) { ZAV_FIELDS(targetTransform, faceForward); }

class RotateMeAswell : public Component {
 public:
  Ref<Object> LikeThisOne;

  void OnFrame() override {
    if (LikeThisOne) object().SetRotation(LikeThisOne->rotation());
  }
};
ZAV_COMPONENT(RotateMeAswell) { ZAV_FIELDS(LikeThisOne); }

// One degree a second about its own x.
class RotateAround : public Component {
 public:
  void OnStep() override { object().Rotate({dt(), 0, 0}); }
};
ZAV_COMPONENT(RotateAround) {}

// Faces the main camera while the renderer of RendererObj (a mesh, a sprite or a text) is in view.
class Bilbord_UI : public Component {
 public:
  Ref<Object> RendererObj;
  bool dontRotateX = false;  // It turns only about the vertical.
  bool visiblebool = false;

  void OnStep() override {
    if (!camera_) {
      camera_ = world().FindWithTag("MainCamera");
      return;
    }
    const Ref<MeshRenderer> renderer = RendererObj ? RendererObj->Get<MeshRenderer>() : nullptr;
    visiblebool = renderer && renderer->IsVisible();
    if (!visiblebool) return;
    const Vec3 away = object().position() - camera_->position();
    object().SetRotation(Quat::Look(dontRotateX ? ProjectOnPlane(away, kUp) : away));
  }

 private:
  Ref<Object> camera_;
};
ZAV_COMPONENT(Bilbord_UI) { ZAV_FIELDS(RendererObj, dontRotateX, visiblebool); }

}  // namespace zav
