/*
 * Previews skin pictures on the editor's models. Each load button reads the folder from the text
 * field, joins a file name to it and puts the decoded picture on one material. A slider turns the
 * bike every frame, while other actions choose the bike and whether bike, rider or both are seen.
 */
#include "garage/choices.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {

// Shows an artist's skins, from a folder, on a bike, a helmet and a rider.
class SkinEditor : public Component {
 public:
  enum Shown { kBoth, kBikeOnly, kRiderOnly };
  static constexpr int kPoseLayer = 5;

  Ref<Slider> RotationSlider;
  Vec3 bike_rotation;
  Ref<Object> BikeModel;
  std::string ProjectPath;
  Ref<TextField> SkinPathField;
  Asset<Material> Bike_Material, Rider_Material, Helmet_Material;
  std::string Bike_skin, Rider_skin, Helmet_skin;  // File names.
  Ref<Object> BikeMesh, RiderMesh;
  Ref<Animator> RiderAnimator;
  List<Ref<Object>> Bikes;

  void OnFirstFrame() override {
    RotationSlider->SetValue(0.4f);
    BikeLoadButton();
    HelmetLoadButton();
    RiderLoadButton();
    ChangeBike(0);
    SwapMeshActive(kBoth);
  }

  void OnFrame() override {
    // The starting slider value of 0.4 gives 144 degrees. Only y is overwritten, so a tilt set in
    // x or z is kept.
    bike_rotation.y = RotationSlider->value * 360;
    BikeModel->SetEuler(bike_rotation);
  }

  void BikeLoadButton() { LoadOnto(*Bike_Material, Bike_skin); }
  void HelmetLoadButton() { LoadOnto(*Helmet_Material, Helmet_skin); }
  void RiderLoadButton() { LoadOnto(*Rider_Material, Rider_skin); }

  static Asset<Picture> LoadSkinTexture(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    // Logged only when the file cannot be read; one that is read but does not decode also gives
    // null, without a message.
    if (!bytes) LogInfo("FilePath is wrong");
    std::optional<Image> image = bytes ? DecodeImage(*bytes) : std::nullopt;
    return image ? MakeAsset<Picture>(std::move(*image)) : nullptr;
  }

  void SwapMeshActive(int id) {
    if (id < kBoth || id > kRiderOnly) return;
    Show(BikeMesh, id != kRiderOnly);
    Show(RiderMesh, id != kBikeOnly);
    // Read after the meshes are switched, so that the pose follows the new state: with kRiderOnly
    // the bike is hidden and the rider stands.
    ChangeRiderAnim(BikeMesh->active_self());
  }

  void ChangeRiderAnim(bool state) {
    RiderAnimator->Play(state ? "SkinEditor_Idle" : "SkinEditor_Standing", kPoseLayer);
    // The pose plays on a layer of its own, which needs its full weight to show over the layers
    // beneath.
    RiderAnimator->SetWeight(kPoseLayer, 1);
  }

  void ChangeBike(int bike) { ShowOnly(Bikes, ValidChoice(Bikes, bike)); }

 private:
  void LoadOnto(Material& material, const std::string& file) {
    // Read again at each load, so a newly typed folder counts from the next button press, and for
    // that one material.
    ProjectPath = SkinPathField->text;
    material.SetPicture(LoadSkinTexture(ProjectPath + "/" + file));
  }
};

ZAV_COMPONENT(SkinEditor) {
  ZAV_FIELDS(RotationSlider, bike_rotation, BikeModel, ProjectPath, SkinPathField, Bike_Material,
             Rider_Material, Helmet_Material, Bike_skin, Rider_skin, Helmet_skin, BikeMesh, RiderMesh,
             RiderAnimator, Bikes);
  ZAV_ACTIONS(BikeLoadButton, HelmetLoadButton, RiderLoadButton, SwapMeshActive, ChangeBike);
}

}  // namespace zav
