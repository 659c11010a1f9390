/*
 * Reads typefaces through FreeType and groups four of them, with optional symbol names, into a
 * font. Typeface gives widths as shares of the size, which are remembered, and draws letters as
 * bitmaps, which are not. Font::Load fills the four styles in the order that Face indexes them,
 * and ReadNames fills the table that Symbol searches.
 */
#include "platform/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <charconv>

#include "platform/assets/text.h"

namespace zav {

Typeface::Typeface(const std::string& file) {
  if (FT_Init_FreeType(&library_) || FT_New_Face(library_, file.c_str(), 0, &face_)) {
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::invalid_argument("cannot read the font " + file);
  }
}

// This also frees the face, which belongs to the library.
Typeface::~Typeface() { FT_Done_FreeType(library_); }

float Typeface::Advance(char32_t letter) {
  const auto [entry, is_new] = advances_.try_emplace(letter, 0.0f);
  // Unscaled widths are in font units: 1024 of 2048 to the em gives 0.5. A letter that fails to
  // load keeps 0 and is not tried again.
  if (is_new && !FT_Load_Char(face_, letter, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
  }
  return entry->second;
}

Typeface::Bitmap Typeface::Draw(char32_t letter, float pixels, float shift) {
  // FreeType counts in 64ths of a point, and at 72 dots an inch a point is a pixel: 12.5 pixels
  // become 800.
  FT_Set_Char_Size(face_, 0, RoundToInt(pixels * 64), 72, 72);
  if (FT_Load_Char(face_, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
  FT_Outline_Translate(&face_->glyph->outline, RoundToInt(shift * 64), 0);
  if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL)) return {};
  const FT_Bitmap& source = face_->glyph->bitmap;
  Image image(source.width, source.rows, kWhite);
  for (int y = 0; y < image.height; ++y) {
    // FreeType's top row comes first, while row 0 of the image is its bottom. `pitch` steps over
    // padding at the end of a row.
    const uint8_t* row = source.buffer + (image.height - 1 - y) * source.pitch;
    for (int x = 0; x < image.width; ++x) image.At(x, y).a = row[x];
  }
  const Vec2 corner(face_->glyph->bitmap_left, face_->glyph->bitmap_top - image.height);
  return {std::move(image), corner};
}

Asset<Font> Font::Load(Resources& resources, const std::string& path) {
  const auto markup = resources.FindMarkup(path);
  if (!markup) return nullptr;
  Asset<Font> font = MakeAsset<Font>();
  font->keep_loaded = true;  // The glyph atlas knows typefaces by their address.
  const char* const kinds[] = {"regular", "bold", "italic", "bold_italic"};
  for (int i = 0; i < 4; ++i) {
    const bool own = i == 0 || markup->Has(kinds[i]);
    // Bold and italic fall back to regular, and bold italic to italic, which has been set by then.
    // The shared typeface keeps one address, so its letters are not drawn twice in the atlas.
    font->faces_[i] = own ? std::make_shared<Typeface>(markup->Get(kinds[i])) : font->faces_[i == 3 ? 2 : 0];
  }
  if (markup->Has("names")) {
    const std::optional<std::string> lines = ReadWholeFile(markup->Get("names"));
    if (!lines) markup->Fail("cannot read " + markup->Get("names"));
    font->ReadNames(*lines);
  }
  return font;
}

void Font::ReadNames(std::string_view lines) {
  for (std::string_view line : Split(lines, '\n')) {
    // A line such as "home": e88a splits at its quotes into an empty piece, the name and the code.
    // Anything after the digits, such as a comma, is ignored, and the first of two equal names
    // wins.
    const std::vector<std::string_view> pieces = Split(line, '"');
    if (pieces.size() != 3 || !pieces[2].starts_with(": ")) continue;
    uint32_t code = 0;
    std::from_chars(pieces[2].data() + 2, pieces[2].data() + pieces[2].size(), code, 16);
    symbols_.emplace(pieces[1], code);
  }
}

char32_t Font::Symbol(std::string_view symbol_name) const {
  const auto found = symbols_.find(symbol_name);
  return found == symbols_.end() ? 0 : found->second;
}

}  // namespace zav
