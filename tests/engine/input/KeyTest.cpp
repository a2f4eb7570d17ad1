// Key names: every key reads back from its name; aliases and case are understood; nonsense is refused.
#include "engine/input/Key.h"
#include "engine/input/SwipeDirection.h"

#include <gtest/gtest.h>

namespace {

// The loop runs over the enum's values from 1 up to Count, so a new key placed before Count is
// tested without a change here. The value 0 is left out.
TEST(KeyNames, EveryKeyRoundTrips) {
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
}

TEST(KeyNames, ReadsScriptSpellings) {
    // A digit works alone or with its prefix, so "7" and "Alpha7" give the same key, but the bare
    // prefix "Alpha" gives none. Names that fit no key, and the empty string, come back as nullopt
    // instead of some default key.
    const std::pair<const char*, std::optional<engine::Key>> cases[] = {
        {"F2", engine::Key::F2},         {"f2", engine::Key::F2},          {"Enter", engine::Key::Return},
        {"esc", engine::Key::Escape},    {"LeftArrow", engine::Key::Left}, {"Alpha7", engine::Key::Alpha7},
        {"7", engine::Key::Alpha7},      {"q", engine::Key::Q},            {"F13", std::nullopt},
        {"", std::nullopt},              {"Unknown", std::nullopt},        {"Alpha", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(engine::KeyFromName(name), key) << name;
}

// Direction names ignore case as key names do, and an unknown word gives nullopt.
TEST(SwipeDirections, NamesAndVectors) {
    EXPECT_EQ(engine::SwipeDirectionFromName("LEFT"), engine::SwipeDirection::Left);
    EXPECT_EQ(engine::SwipeDirectionFromName("sideways"), std::nullopt);
    // Screen y grows upwards, so "up" is +y.
    EXPECT_EQ(engine::SwipeVector(engine::SwipeDirection::Up), glm::vec2(0, 1));
    EXPECT_EQ(engine::SwipeVector(engine::SwipeDirection::Left), glm::vec2(-1, 0));
}

} // namespace
