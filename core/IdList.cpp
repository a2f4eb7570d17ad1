// IdList: parsing with the store's lenient rule and the compact stored form.
#include "core/IdList.h"

#include <charconv>

namespace Kelvo::Trezmo {
namespace {

// Converts between comma-separated text and a list of 32-bit ids. Parse cuts the text at commas
// and passes each piece to ParseInt, which trims it with the helpers here and accepts or rejects
// it whole. Format writes the compact form that Parse reads back unchanged.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view piece, int32_t& out) {
    piece = Trim(piece);
    // from_chars takes a minus but not a plus sign.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, out);
    // Requiring ptr to reach the end rejects "12x"; a number beyond 32 bits fails through ec.
    return ec == std::errc() && ptr == end;
}

} // namespace

std::vector<int32_t> IdList::Parse(std::string_view text) {
    std::vector<int32_t> ids;
    for (;;) {
        const std::size_t comma = text.find(',');
        int32_t id = 0;
        // Without a comma, substr takes the whole rest, so the last piece is parsed before the
        // loop ends: "3,, +5" gives 3 and 5.
        if (ParseInt(text.substr(0, comma), id)) ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

std::string IdList::Format(const std::vector<int32_t>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

} // namespace Kelvo::Trezmo
