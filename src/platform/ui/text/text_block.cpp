/*
 * Turns a text with markup into measured letters once, then breaks them into lines for any width
 * asked. The constructor takes out the tags and gives each remaining character its typeface, size
 * and colour, so `plain_` and `letters_` run in step. Break calls NextLine until the letters are
 * used up and remembers its latest results by width. A result is returned by reference and is
 * overwritten after enough other widths have been asked for.
 */
#include "platform/ui/text/text_block.h"

#include "platform/assets/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/unicode.h"

namespace zav {
namespace {

std::optional<Color> ReadColor(std::string_view text) {
  constexpr std::pair<std::string_view, unsigned> kNamed[] = {
      {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff4038},  {"green", 0x4cd471}, {"blue", 0x4aa8ff},
      {"yellow", 0xffe040}, {"orange", 0xff7a1a}, {"grey", 0xa9b0bd}, {"cyan", 0x40e0ff}};
  for (const auto& [name, rgb] : kNamed) {
    if (name == text) return Color::Hex(rgb);
  }
  try {
    Color color;
    Parse(text, color);
    return color;
  } catch (const std::invalid_argument&) {
    // A colour that cannot be read makes its tag no tag, so it shows as text.
    return std::nullopt;
  }
}

// The tags that are open at some place in a text.
struct OpenTags {
  // Bold and italic count how deep they are nested, while sizes and colours are stacked, so a
  // closing tag brings back the one outside it. Closing tags with nothing open are swallowed
  // without effect.
  int bold = 0;
  int italic = 0;
  std::vector<float> sizes;
  std::vector<Color> colors;

  // False for anything that is no tag of ours; that is shown as it stands.
  bool Take(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      bold = std::max(0, bold + (tag == "b" ? 1 : -1));
    } else if (tag == "i" || tag == "/i") {
      italic = std::max(0, italic + (tag == "i" ? 1 : -1));
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const auto size = tag.starts_with("size=") ? ToNumber(tag.substr(5)) : std::nullopt) {
      sizes.push_back(Clamp(*size, 1, 500));
    } else if (const auto color = tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }
};

TextBlock::Letter Measure(char32_t code, const TextBlock::Source& source, const OpenTags& tags) {
  if (source.capitals) code = Capital(code);
  if (code == '\t') code = ' ';
  Typeface& face = source.font->Face(source.bold || tags.bold, source.italic || tags.italic);
  const float size = tags.sizes.empty() ? source.size : tags.sizes.back();
  const float own = code == '\n' ? 0 : face.Advance(code) * size;
  // Digits take the width of a zero and sit in the middle of it: if a 1 is 8 wide and a 0 is 12,
  // the 1 advances by 12 and is set in by 2.
  const float place = source.tabular && code >= '0' && code <= '9' ? face.Advance('0') * size : own;
  TextBlock::Letter letter{code, &face, size, place + source.spacing, (place - own) / 2};
  if (!tags.colors.empty()) letter.color = tags.colors.back();
  return letter;
}

}  // namespace

TextBlock::TextBlock(Source source) : source_(std::move(source)) {
  constexpr size_t kLongestTag = 24;
  const std::u32string codes = DecodeUtf8(source_.text);
  std::u32string plain;
  OpenTags tags;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == '\r') continue;
    if (codes[i] == '<' && source_.markup) {
      // Looking only this far ahead for the end of a tag keeps a text full of "<" from being
      // searched over and over.
      const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const size_t length = ahead.find('>');
      if (length != ahead.npos && tags.Take(EncodeUtf8(ahead.substr(0, length)))) {
        // Lands on the ">", which the loop then steps over.
        i += length + 1;
        continue;
      }
    }
    plain += codes[i];
    letters_.push_back(Measure(codes[i], source_, tags));
  }
  plain_ = EncodeUtf8(plain);
}

TextBlock::Line TextBlock::NextLine(int first, float max_width, int& next) const {
  const int count = static_cast<int>(letters_.size());
  Line line{first, first, 0, 0};
  std::optional<Line> at_last_blank;
  for (; line.end < count && letters_[line.end].code != '\n'; ++line.end) {
    const Letter& letter = letters_[line.end];
    if (letter.code == ' ') {
      // Copied before the blank's own width is added, so a line broken here ends without it.
      // Blanks themselves do not force a break.
      at_last_blank = line;
    } else if (line.width + letter.advance > max_width + 0.01f && line.end > first) {
      // With letters and blank 10 wide and room for 35, "ab cd" overflows at the d; the line goes
      // back to "ab" and the next starts at the c. A word with no blank before it is split, but a
      // line takes at least one letter, so Break gets on.
      next = at_last_blank ? at_last_blank->end + 1 : line.end;
      return at_last_blank.value_or(line);
    }
    line.width += letter.advance;
    line.size = std::max(line.size, letter.size);
  }
  // Steps over the line feed. At the end of the text it gives one more than the count, which ends
  // the loop in Break.
  next = line.end + 1;
  return line;
}

const TextBlock::Lines& TextBlock::Break(float max_width) {
  max_width = std::max(max_width, 0.0f);
  for (const Lines& known : recent_) {
    if (known.max_width == max_width) return known;
  }
  Lines& result = recent_[oldest_] = {max_width};
  oldest_ = (oldest_ + 1) % std::size(recent_);
  // The count itself is still a valid start, so an empty text, or one that ends in a line feed,
  // gets an empty last line.
  for (int first = 0; first <= static_cast<int>(letters_.size());) {
    Line line = NextLine(first, max_width, first);
    // A line without letters takes the text's own size, so that it still has a height.
    if (line.size == 0) line.size = source_.size;
    result.extent = {std::max(result.extent.x, line.width),
                     result.extent.y + line.size * source_.line_height};
    result.lines.push_back(line);
  }
  return result;
}

}  // namespace zav
