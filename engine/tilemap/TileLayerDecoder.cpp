// Tile layer data decoding over OpenSSL's base64 and zlib.
#include "engine/tilemap/TileLayerDecoder.h"

#include "engine/base/Json.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <fmt/format.h>

#include <cctype>

namespace engine {

// Turns a layer's "data" member into one 32-bit gid per cell. Decode picks the path from
// "encoding": an array is checked and copied number by number, while base64 text goes through
// DecodeBase64, then through Inflate if compressed, and is finally assembled from bytes. Each path
// must end with exactly the expected number of cells, and failures leave a reason for the caller.
// The output vector may be partly filled after a failure, so use it only when Decode returns true.
bool TileLayerDecoder::DecodeBase64(const std::string& text, std::vector<unsigned char>& bytes) {
    std::string clean;
    clean.reserve(text.size());
    for (char ch : text)
        if (!std::isspace(static_cast<unsigned char>(ch))) clean.push_back(ch);
    if (clean.empty()) {
        bytes.clear();
        return true;
    }
    // Base64 comes in groups of four characters, and OpenSSL takes the length as an int, hence the
    // upper bound.
    if (clean.size() % 4 != 0 || clean.size() > 0x7fffffff) return false;
    bytes.resize(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts the zero bytes that stand for the padding.
    size_t padding = 0;
    if (clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    // For example, "AQAAAA==" has 8 characters, so 6 bytes are written; taking off 2 for the
    // padding leaves 01 00 00 00, one gid.
    bytes.resize(static_cast<size_t>(n) - padding);
    return true;
}

bool TileLayerDecoder::Inflate(const std::vector<unsigned char>& in, bool gzip, size_t maxBytes,
                               std::vector<unsigned char>& out, std::string& reason) {
    z_stream s{};
    // 15 is zlib's largest window; adding 16 makes it expect a gzip header instead of a zlib one.
    if (inflateInit2(&s, gzip ? 15 + 16 : 15) != Z_OK) {
        reason = "zlib could not start";
        return false;
    }
    s.next_in = const_cast<unsigned char*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    // One byte of room past the limit shows data that is longer than it may be.
    out.assign(maxBytes + 1, 0);
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call, so any result but Z_STREAM_END means bad
    // input, missing input or no room left.
    const int rc = inflate(&s, Z_FINISH);
    const size_t produced = out.size() - s.avail_out;
    inflateEnd(&s);
    if (rc != Z_STREAM_END) {
        // For 100 cells the limit is 400 bytes and the buffer 401; a filled buffer therefore means
        // too much data, not damage.
        reason = produced > maxBytes ? "compressed data holds more cells than the layer"
                                     : fmt::format("{} data is corrupt or truncated", gzip ? "gzip" : "zlib");
        return false;
    }
    out.resize(produced);
    return true;
}

bool TileLayerDecoder::Decode(const nlohmann::ordered_json& layer, size_t count, std::vector<uint32_t>& gids,
                              std::string& reason) {
    const std::string encoding = layer.value("encoding", std::string{});
    const std::string compression = layer.value("compression", std::string{});
    auto data = layer.find("data");
    if (data == layer.end()) {
        reason = "has no data";
        return false;
    }
    gids.clear();
    if (encoding.empty() || encoding == "csv") {
        if (!data->is_array()) {
            reason = "data is not an array";
            return false;
        }
        if (data->size() != count) {
            reason = fmt::format("data holds {} cells, expected {}", data->size(), count);
            return false;
        }
        gids.reserve(count);
        for (const auto& v : *data) {
            // The JSON library does not class negative or fractional numbers as unsigned, so they
            // are refused here together with values over 32 bits.
            if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFull) {
                reason = fmt::format("data holds {}, which is not a gid", JsonText(v));
                return false;
            }
            gids.push_back(v.get<uint32_t>());
        }
        return true;
    }
    if (encoding != "base64") {
        reason = fmt::format("unknown encoding \"{}\"", encoding);
        return false;
    }
    if (!data->is_string()) {
        reason = "base64 data is not a string";
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!DecodeBase64(data->get_ref<const std::string&>(), bytes)) {
        reason = "data is not valid base64";
        return false;
    }
    if (compression == "zlib" || compression == "gzip") {
        std::vector<unsigned char> raw;
        if (!Inflate(bytes, compression == "gzip", count * 4, raw, reason)) return false;
        bytes.swap(raw);
    } else if (!compression.empty()) {
        reason = fmt::format("unsupported compression \"{}\" (use zlib, gzip or none)", compression);
        return false;
    }
    // Inflate bounds the length from above, so a stream that ends properly but holds too few cells
    // is caught here.
    if (bytes.size() != count * 4) {
        reason = fmt::format("data holds {} bytes, expected {} for {} cells", bytes.size(), count * 4, count);
        return false;
    }
    gids.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Tiled stores each gid as a little-endian 32-bit unsigned integer.
        const unsigned char* b = &bytes[i * 4];
        // Bytes 01 00 00 80 give 0x80000001. Widening each byte before the shift keeps the top one
        // out of a signed int's sign bit.
        gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return true;
}

} // namespace engine
