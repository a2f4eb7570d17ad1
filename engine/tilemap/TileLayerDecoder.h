// Decodes the data of a Tiled tile layer: a JSON array, base64, or base64 over zlib or gzip.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Turns a tile layer's "data" into gids with the flip bits still set. Used by TiledLoader.
class TileLayerDecoder {
public:
    /// Decodes `layer` ("data", "encoding", "compression") into exactly `count` gids; false with a reason
    /// when the encoding is unknown, the data is corrupt or its length does not match.
    static bool Decode(const nlohmann::ordered_json& layer, size_t count, std::vector<uint32_t>& gids,
                       std::string& reason);

    /// Standard base64 to bytes (whitespace ignored); false when the text is not base64.
    static bool DecodeBase64(const std::string& text, std::vector<unsigned char>& bytes);
    /// Inflates zlib (`gzip` false) or gzip data, refusing output longer than `maxBytes`.
    static bool Inflate(const std::vector<unsigned char>& in, bool gzip, size_t maxBytes,
                        std::vector<unsigned char>& out, std::string& reason);
};

} // namespace engine
