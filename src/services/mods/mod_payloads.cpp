#include "services/mods/mod_payloads.h"

#include <cmath>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "services/mods/mod_pictures.h"
#include "services/mods/stored_files.h"

namespace zav {
namespace {

std::string Png(int64_t mod_id, const std::string& name, int size) {
  return EncodePng(DrawModPicture(mod_id, name, size, size));
}

std::string Jpeg(int64_t mod_id, const std::string& name, int width, int height,
                 ModSubject subject = ModSubject::kScene) {
  return EncodeJpeg(DrawModPicture(mod_id, name, width, height, subject), 80);
}

std::string GearPng(int64_t mod_id, int size) { return EncodePng(DrawGearTexture(mod_id, size)); }

// A flat normal map: every normal straight out of the surface.
std::string FlatNormalMap(int size) { return EncodePng(Image(size, size, Color{0.5f, 0.5f, 1, 1})); }

void Put32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 255);
}

// One second of a buzzing engine note, 16-bit mono.
std::string EngineWave(float pitch) {
  constexpr int kRate = 22050;
  std::string samples;
  for (int i = 0; i < kRate; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float wave = std::sin(t * pitch * 6.2832f) * 0.5f + std::sin(t * pitch * 12.566f) * 0.25f;
    const auto value = static_cast<int16_t>(wave * 12000);
    samples += static_cast<char>(value & 255);
    samples += static_cast<char>((value >> 8) & 255);
  }
  std::string wav = "RIFF";
  Put32(wav, 36 + static_cast<uint32_t>(samples.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  wav += std::string("\x01\x00\x01\x00", 4);
  Put32(wav, kRate);
  Put32(wav, kRate * 2);
  wav += std::string("\x02\x00\x10\x00", 4);
  wav += "data";
  Put32(wav, static_cast<uint32_t>(samples.size()));
  return wav + samples;
}

constexpr const char* kCube =
    "mtllib model.mtl\nusemtl Paint\n"
    "v -0.2 0 -0.3\nv 0.2 0 -0.3\nv 0.2 0.3 -0.3\nv -0.2 0.3 -0.3\n"
    "v -0.2 0 0.3\nv 0.2 0 0.3\nv 0.2 0.3 0.3\nv -0.2 0.3 0.3\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "f 1/1 2/2 3/3 4/4\nf 5/1 8/4 7/3 6/2\nf 1/1 5/2 6/3 2/4\nf 4/1 3/2 7/3 8/4\nf 1/1 4/2 8/3 5/4\n"
    "f 2/1 6/2 7/3 3/4\n";

// A tile track: a few cells of straight road between a start and a finish, one line a cell.
constexpr const char* kTrack = "0,0,start,0\n0,1,straight,0\n0,2,straight,0\n0,3,jump,0\n0,4,finish,0\n";

}  // namespace

const ModKindInfo& InfoOf(ModKind kind) {
  static const ModKindInfo kInfo[kModKinds] = {
      {"map", {"Map"}},
      {"scripted-map", {"Map"}},
      {"canvas-map", {"Map"}},
      {"garage-named-map", {"Map"}},
      {"suit", {"Suit"}},
      {"suit-with-normal", {"Safe", "Suit"}},
      {"helmet", {"Helmet"}},
      {"helmet-with-normal", {"Helmet"}},
      {"bike-skin", {"Skin"}},
      {"engine-sound", {"4 Stroke"}},
      {"model", {"Model"}},
      {"track", {"Track"}},
      {"track-extended", {"Track"}},
      {"editor-map", {"Safe", "Editor"}},
      {"incompatible", {"Other"}},
      {"no-files", {"Map"}},
      {"corrupt-zip", {"Map"}},
      {"escaping-entry", {"Suit"}},
      {"link-entry", {"Map"}},
  };
  return kInfo[static_cast<int>(kind)];
}

std::string MapBundle(const std::string& scene, bool scripted, bool canvas) {
  // A sunny field of worked dirt with a few ramps, in the content's own form; its materials come with it.
  const std::string dirt = "Mods/" + scene + "/Dirt";
  const std::string ramp = "Mods/" + scene + "/Ramp";
  std::string markup =
      "<Scene>\n"
      "  <Object name=\"Sky\"><Environment sky=\"Materials/Skies/Supermoto2\" fog_color=\"#c8e2f4\" "
      "fog_density=\"0.0013\" ambient_sky=\"#a4bce0\" ambient_ground=\"#84886c\"/></Object>\n"
      "  <Object name=\"Sun\" rotation=\"48 110 0\"><Light color=\"#fff6e8\" intensity=\"1.45\"/></Object>\n"
      "  <Object name=\"Field\" tag=\"Dirt_surface\" position=\"0 -0.5 0\" scale=\"400 1 400\">\n"
      "    <BoxCollider/><MeshRenderer mesh=\"Meshes/Box\" material=\"" +
      dirt +
      "\"/>\n"
      "  </Object>\n";
  for (int i = 0; i < 6; ++i) {
    markup += "  <Object name=\"Ramp\" position=\"" + std::to_string((i % 3) * 14 - 14) + " 0.4 " +
              std::to_string(35 + i * 22) + "\" rotation=\"-14 0 0\" scale=\"7 1 9\">\n" +
              "    <BoxCollider/><MeshRenderer mesh=\"Meshes/Box\" material=\"" + ramp +
              "\"/>\n  </Object>\n";
  }
  markup += "  <Object name=\"Start\" tag=\"SpawnPoint\" position=\"0 1 0\"/>\n";
  if (scripted) markup += "  <Object name=\"Trap\" position=\"0 1 20\"><Mud/></Object>\n";
  if (canvas) markup += "  <Object name=\"Board\"><Canvas/></Object>\n";
  markup += "</Scene>\n";
  const std::string folder = ScratchFolder();
  const std::string file = folder + "/bundle.zavlevel";
  const std::string failed =
      WriteZip(file, {{"bundle.xml", "<Bundle name=\"" + scene + "\">\n  <Scene file=\"scenes/" + scene +
                                         ".xml\"/>\n</Bundle>\n"},
                      {"scenes/" + scene + ".xml", markup},
                      {"assets/" + dirt + ".xml", "<Material color=\"#7a5634\" gloss=\"0.05\"/>\n"},
                      {"assets/" + ramp + ".xml", "<Material color=\"#c9a36a\" gloss=\"0.1\"/>\n"}});
  std::string bytes = failed.empty() ? ReadWholeFile(file).value_or("") : "";
  RemoveStored(folder);
  return bytes;
}

std::vector<ZipEntry> ModPayload(ModKind kind, int64_t mod_id, const std::string& top) {
  const std::string in = top + "/";
  const ZipEntry preview{in + "preview.jpg", Jpeg(mod_id, "preview", 512, 288)};
  const auto gear_preview = [&](ModSubject subject) {
    return ZipEntry{in + "preview.jpg", Jpeg(mod_id, "preview", 512, 288, subject)};
  };
  const std::string scene = "ModMap" + std::to_string(mod_id);
  switch (kind) {
    case ModKind::kMap:
    case ModKind::kNoFiles:
    case ModKind::kCorruptZip: return {{in + "map.zavlevel", MapBundle(scene, false, false)}, preview};
    case ModKind::kScriptedMap: return {{in + "map.zavlevel", MapBundle(scene, true, false)}, preview};
    case ModKind::kCanvasMap: return {{in + "map.zavlevel", MapBundle(scene, false, true)}, preview};
    case ModKind::kGarageNamedMap:
      return {{in + "map.zavlevel", MapBundle("MotocrossGarage", false, false)}, preview};
    case ModKind::kSuit:
      return {{in + "gear_suit.png", GearPng(mod_id, 256)},
              {in + "icon.jpg", Jpeg(mod_id, "icon", 128, 128, ModSubject::kSuit)},
              gear_preview(ModSubject::kSuit)};
    case ModKind::kSuitWithNormal:
      return {{in + "gear_suit.png", GearPng(mod_id, 256)},
              {in + "gear_suit_normal.png", FlatNormalMap(64)},
              {in + "icon.jpg", Jpeg(mod_id, "icon", 128, 128, ModSubject::kSuit)},
              gear_preview(ModSubject::kSuit)};
    // Without an icon the helmet picker falls back on the preview.
    case ModKind::kHelmet:
      return {{in + "gear_helmet.png", GearPng(mod_id, 128)}, gear_preview(ModSubject::kHelmet)};
    case ModKind::kHelmetWithNormal:
      return {{in + "gear_helmet.png", GearPng(mod_id, 128)},
              {in + "gear_helmet_normal.png", FlatNormalMap(64)},
              {in + "icon.jpg", Jpeg(mod_id, "icon", 128, 128, ModSubject::kHelmet)},
              gear_preview(ModSubject::kHelmet)};
    case ModKind::kBikeSkin: return {{in + "bike_skin.png", Png(mod_id, "skin", 256)}, preview};
    case ModKind::kEngineSound:
      return {{in + "high.wav", EngineWave(180)},
              {in + "low.wav", EngineWave(70)},
              {in + "engine.wav", EngineWave(120)},
              {in + "idle.wav", EngineWave(40)}};
    case ModKind::kModel:
      return {{in + "model.obj", kCube},
              {in + "model.mtl", "newmtl Paint\nKd 1 1 1\nmap_Kd model.png\n"},
              {in + "model.png", Png(mod_id, "model", 64)}};
    case ModKind::kTrack: return {{in + "track.zavtrack", kTrack}, preview};
    case ModKind::kTrackExtended: return {{in + "track.zavtracksx", kTrack}, preview};
    case ModKind::kEditorMap:
      return {{in + "map" + std::to_string(mod_id) + ".zavadvmap", "AQAAAA==#AQAAAA=="}, preview};
    case ModKind::kIncompatible: return {{in + "readme.txt", "Nothing the game can use.\n"}};
    case ModKind::kEscapingEntry:
      return {{in + "gear_suit.png", GearPng(mod_id, 64)}, {in + "../../escaped.txt", "out of its folder\n"}};
    case ModKind::kLinkEntry:
      return {{in + "map.zavlevel", MapBundle(scene, false, false)}, {in + "outside", "/etc/passwd", true}};
  }
  return {};
}

}  // namespace zav
