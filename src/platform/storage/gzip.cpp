/*
 * Packs bytes into one gzip member and unpacks such a member again with zlib, all in memory.
 * Packing throws when zlib fails, while unpacking answers bad or oversized input with an empty
 * optional.
 */
#include "platform/storage/gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace zav {
namespace {

constexpr int kGzipWindow = 15 + 16;  // The largest window, with a gzip header.

Bytef* Bytes(std::string_view text) { return reinterpret_cast<Bytef*>(const_cast<char*>(text.data())); }

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip did not start");
  // deflateBound gives room for the whole result, so a single deflate with Z_FINISH can end the
  // stream without a loop. The text is cut to total_out afterwards.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = Bytes(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip failed");
  return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t largest) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  std::string plain;
  char chunk[16384];
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    plain.append(chunk, sizeof chunk - stream.avail_out);
    // Checked after each chunk, so `plain` outgrows `largest` by at most 16384 bytes before the
    // loop stops. Input cut short ends here too: zlib has nothing left to read and reports
    // Z_BUF_ERROR.
    if (plain.size() > largest || (result == Z_BUF_ERROR && stream.avail_in == 0)) result = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return plain;
}

}  // namespace zav
