#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zav {

// One font file. Lengths are shares of the text's size.
class Typeface {
 public:
  struct Bitmap {
    Image image;  // White, with the shape in its alpha.
    Vec2 corner;  // Pixels from the pen to its bottom left.
  };

  // Throws std::invalid_argument if the file cannot be read.
  explicit Typeface(const std::string& file);
  ~Typeface();
  Typeface(const Typeface&) = delete;

  float Advance(char32_t letter);
  // `shift` moves it right by a fraction of a pixel.
  Bitmap Draw(char32_t letter, float pixels, float shift);

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
};

// A family of typefaces: <Font regular="file" bold="file" italic="file" bold_italic="file"/>. An icon font
// also has `names`, a file with lines of the form "name": hexadecimal code.
class Font : public Resource {
 public:
  static Asset<Font> Load(Resources& resources, const std::string& path);

  Typeface& Face(bool bold, bool italic) const { return *faces_[bold + 2 * italic]; }
  // 0 if there is no such symbol.
  char32_t Symbol(std::string_view symbol_name) const;

 private:
  void ReadNames(std::string_view lines);

  std::array<std::shared_ptr<Typeface>, 4> faces_;
  std::map<std::string, char32_t, std::less<>> symbols_;
};

}  // namespace zav
