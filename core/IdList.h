// IdList: reading and writing a list of ids stored as decimal numbers separated by commas ("0,3,1").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo::Trezmo {

/// The stored form of a list of ids, as the bought characters are kept.
class IdList {
public:
    /// Splits at every comma and keeps each piece that is a 32-bit decimal integer (an optional sign and
    /// surrounding white space allowed), in order; other pieces, empty ones included, are skipped.
    static std::vector<int32_t> Parse(std::string_view text);
    /// The ids joined by single commas, no spaces; the empty list is the empty text.
    static std::string Format(const std::vector<int32_t>& ids);
};

} // namespace Kelvo::Trezmo
