/*
 * Packs and unpacks gzip data held in memory, through zlib. Both directions start from StreamOver,
 * initialise the stream in place and then hand it to a StreamCloser, which frees zlib's state on
 * return and on a throw.
 */
#include "platform/storage/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace fathom {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // the 16 asks for the gzip frame
constexpr int kDefaultMemoryLevel = 8;
constexpr uInt kChunkSize = 4096;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

z_stream StreamOver(ByteView input) {
  z_stream stream{};
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

Bytes Gzip(ByteView raw) {
  z_stream stream = StreamOver(raw);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw StorageError("gzip: out of memory");
  }
  // Made after the initialisation has succeeded, as there is nothing to end before that.
  const StreamCloser closer(&stream, deflateEnd);
  // Room for the worst case, so a single deflate call with Z_FINISH must reach the end of the
  // stream.
  Bytes packed(deflateBound(&stream, raw.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw StorageError("gzip: compression failed");
  packed.resize(stream.total_out);
  return packed;
}

Bytes Gunzip(ByteView packed) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw StorageError("gzip: out of memory");
  const StreamCloser closer(&stream, inflateEnd);
  Bytes raw;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::uint8_t chunk[kChunkSize];
    stream.next_out = chunk;
    stream.avail_out = kChunkSize;
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that runs out early ends here too: inflate can make no progress and gives Z_BUF_ERROR,
    // often without a message.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw StorageError(std::string("gzip: ") + (stream.msg ? stream.msg : "the stream is cut short"));
    }
    // Checked for each chunk before it is kept, so a small input can't grow `raw` past the limit.
    if (stream.total_out > kMaxStoredBytes) throw StorageError("gzip: the content is too large");
    raw.insert(raw.end(), chunk, stream.next_out);
  }
  return raw;
}

}  // namespace fathom
