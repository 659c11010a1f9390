/*
 * Gives the code that writes a graphics setting and the code that reads it one spelling of its
 * key. Changing a string cuts off the values already stored under it.
 */
#pragma once

namespace zav {

// The preferences that hold the graphics settings.
namespace graphics_keys {
// Width and height count as a pair: if either reads as 0 or less, DefaultResolution takes both
// from the screen again.
inline constexpr const char* kDefaultWidth = "Graphic_Config_DefaultRes_w";
inline constexpr const char* kDefaultHeight = "Graphic_Config_DefaultRes_h";
inline constexpr const char* kScreenRes = "Graphic_Config_ScreenRes";
inline constexpr const char* kTextureLevel = "Graphic_Config_TextureLevel";
inline constexpr const char* kPhysicsLevel = "Graphic_Config_PhysicsLevel";
inline constexpr const char* kFrameCap = "Graphic_Config_FrameCap";
inline constexpr const char* kRenderQuality = "Graphic_Config_RenderQuality";
inline constexpr const char* kPostProcess = "Graphic_Config_PostProcess";
inline constexpr const char* kAntiAliasing = "Graphic_Config_AA";
inline constexpr const char* kRuts = "Graphic_Config_TD";
inline constexpr const char* kDetailedTrees = "Graphic_Config_DetailedTrees";
inline constexpr const char* kDynamic = "Graphic_Config_Dynamic";
inline constexpr const char* kColorEnhancement = "Graphic_Config_ColorENH";
}  // namespace graphics_keys
}  // namespace zav
