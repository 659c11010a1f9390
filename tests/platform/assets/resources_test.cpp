/*
 * Loads materials, releases the unused ones and checks which survive: those still held and those
 * changed since loading.
 */
#include "platform/assets/resources.h"

#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "support/world_test.h"

namespace zav {
namespace {

using ResourcesTest = WorldTest;

TEST_F(ResourcesTest, ReleasingUnusedAssetsSparesWhatIsHeldOrWasChanged) {
  Resources& resources = world().resources();
  // Weak pointers watch the assets without keeping them alive, so expired() shows what the release
  // let go.
  const std::weak_ptr<Material> dust = resources.Load<Material>("materials/riding/dust").shared();
  const std::weak_ptr<Picture> smoke = dust.lock()->picture().shared();
  const Asset<Material> held = resources.Load<Material>("Materials/Riding/Steel");
  const std::weak_ptr<Material> painted = resources.Load<Material>("Materials/Riding/Paint").shared();
  // Nobody holds this material, but a fresh load from its file would lose the new colour, so the
  // release must keep it.
  painted.lock()->SetColor(Color::Hex(0x123456));

  resources.ReleaseUnused();
  EXPECT_TRUE(dust.expired());
  EXPECT_TRUE(smoke.expired()) << "nothing else used the picture";
  EXPECT_EQ(resources.Load<Material>("Materials/Riding/Steel"), held);
  ASSERT_FALSE(painted.expired());
  EXPECT_EQ(resources.Load<Material>("Materials/Riding/Paint").get(), painted.lock().get());
  EXPECT_EQ(painted.lock()->color(), Color::Hex(0x123456));
}

}  // namespace
}  // namespace zav
