// WindowFit: the window size arithmetic and its stored form.
#include "engine/render/WindowFit.h"

#include <glm/common.hpp>

#include <algorithm>
#include <sstream>

namespace engine {

glm::ivec2 WindowFit::Largest(glm::ivec2 aspect, glm::ivec2 usable) {
    const glm::ivec2 room = glm::max(usable - glm::ivec2(FRAME_ALLOWANCE), glm::ivec2(1));
    if (aspect.x <= 0 || aspect.y <= 0) return room;
    // The side that runs out first sets the scale; whole pixels, rounded down so the window still fits.
    const double scale = std::min(static_cast<double>(room.x) / aspect.x, static_cast<double>(room.y) / aspect.y);
    return glm::max(glm::ivec2(static_cast<int>(aspect.x * scale), static_cast<int>(aspect.y * scale)), glm::ivec2(1));
}

glm::ivec2 WindowFit::Choose(glm::ivec2 aspect, glm::ivec2 usable, std::optional<glm::ivec2> remembered) {
    const glm::ivec2 room = usable - glm::ivec2(FRAME_ALLOWANCE);
    if (remembered && remembered->x >= MIN_SIDE && remembered->y >= MIN_SIDE && remembered->x <= room.x &&
        remembered->y <= room.y)
        return *remembered;
    return Largest(aspect, usable);
}

std::string WindowFit::Format(glm::ivec2 size) { return std::to_string(size.x) + " " + std::to_string(size.y); }

std::optional<glm::ivec2> WindowFit::Parse(const std::string& text) {
    std::istringstream in(text);
    long long w = 0, h = 0;
    if (!(in >> w >> h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

} // namespace engine
