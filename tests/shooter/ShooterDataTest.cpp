// The shooter's data files when they are broken: each reader logs and gives its empty result, never crashes.
#include "content/shooter/ShooterData.h"

#include "engine/base/Log.h"
#include "engine/host/TestHost.h"
#include "engine/render/Sprites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Feeds damaged JSON to the shooter's data readers and checks that each one returns its empty
// result and logs the reason. A scoped helper writes the same text to all the data files of a
// temporary asset folder and points the engine there until it is destroyed. The captured log has
// to be cleared for each text, otherwise a message from an earlier one would satisfy the check.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Nests objects around a single 1: a depth of 2 gives {"a":{"a":1}}. The text is valid JSON, so
// only its depth can be the reason for refusing it.
std::string DeepObject(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

// Every data file of a scratch asset folder holds the same text while the test runs.
class BrokenShooterData {
public:
    explicit BrokenShooterData(const std::string& text) : m_saved(engine::Sprites::assetDir()) {
        m_root = fs::path(::testing::TempDir()) / "shooter-data-broken";
        // Removes what an interrupted run may have left behind.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "shooter" / "data" / "levels");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a reader opens them.
        for (const char* file : {"enemies.json", "bullets.json", "waves.json", "levels/level1.json"})
            std::ofstream(m_root / "shooter" / "data" / file, std::ios::binary) << text;
        engine::Sprites::SetAssetDir(m_root.string());
    }
    ~BrokenShooterData() {
        // The old folder is restored first, so the engine does not point at a folder that is being
        // deleted.
        engine::Sprites::SetAssetDir(m_saved);
        fs::remove_all(m_root);
    }

private:
    std::string m_saved;
    fs::path m_root;
};

TEST(ShooterData, BrokenFilesGiveNothingAndSayWhy) {
    // The first text is an array and yet must be reported for its depth, so the depth check has to
    // come before the check for an object.
    const struct {
        std::string text;
        const char* logged;
    } cases[] = {
        {Deep(50000), "nested more than 256 levels deep"},
        {DeepObject(50000), "nested more than 256 levels deep"},
        {R"({"dart": {"health": )", "truncated or malformed JSON"},
        {"[1, 2]", "is not a JSON object"},
    };
    engine::TestHost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        BrokenShooterData data(c.text);
        engine::Log::ClearCaptured();
        EXPECT_TRUE(content::ShooterData::Enemies().empty());
        EXPECT_TRUE(content::ShooterData::Bullets().empty());
        EXPECT_TRUE(content::ShooterData::Waves().empty());
        // A level is filled through a reference, so both the result and the untouched wave list
        // are checked.
        content::LevelData level;
        EXPECT_FALSE(content::ShooterData::Level("level1", level));
        EXPECT_TRUE(level.waves.empty());
        EXPECT_TRUE(engine::Log::Contains(c.logged, engine::LogLevel::Error));
        EXPECT_TRUE(engine::Log::Contains("levels/level1.json")) << "the file is named";
        EXPECT_FALSE(engine::Log::Contains("\"dart\"")) << "the log never quotes the file";
    }
}

} // namespace
