// The include layers: the tree keeps them, and crafted crossing includes are caught.
#include "tests/layers/EntryHeaders.h"
#include "tests/layers/FixtureTree.h"
#include "tests/layers/IncludeScanner.h"
#include "tests/layers/LayerRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using namespace layers_test;

namespace {

// Tests the include rules in two ways: against the real source tree, and against small crafted
// trees where the expected verdict is known. Broken runs the whole check on a root: SourceFiles
// and LayerOf find files outside the layers, then Scan and LayerRules::Check judge the includes,
// and an empty string means nothing crosses. The table tests skip the walk and pass one include
// line through Read and Check. FixtureTree supplies folders on disk, because Read decides whether
// a target belongs to the tree by looking there.
std::string Broken(const fs::path& root) {
    std::string out;
    // Check reports a layerless file only through its includes; this loop also finds such a file
    // when it includes nothing.
    for (const std::string& file : IncludeScanner::SourceFiles(root))
        if (LayerRules::LayerOf(file).empty()) out += file + ": in a folder with no layer\n";
    for (const IncludeDirective& d : IncludeScanner::Scan(root)) {
        const std::string why = LayerRules::Check(d);
        if (!why.empty()) out += d.file + ":" + std::to_string(d.line) + ": " + why + "\n";
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

} // namespace

TEST(IncludeLayers, TheTreeKeepsItsLayers) {
    const std::string broken = Broken(TREZMO_SOURCE_DIR);
    // The text is streamed as well because gtest escapes newlines in the strings it compares,
    // which makes a long list hard to read.
    EXPECT_EQ(broken, "") << "includes that cross a layer:\n" << broken;
}

TEST(IncludeLayers, EveryEngineFolderHasAnEntryHeaderNamingItsPublicHeaders) {
    const std::vector<std::string> problems = EntryHeaders::Problems(TREZMO_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One row of the table. `file` need not exist, as just its path is used, for its layer and for
// resolving relative includes; `line` is the whole text handed to Read.
struct IncludeCase {
    const char* file;
    const char* line;
    bool allowed;
};

// gtest finds this by its name and argument type when it prints a row; without it the struct would
// be shown as raw bytes.
void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.file << ": " << c.line; }

// One small tree for the whole table: the top-level folders and the few files relative includes resolve to.
class IncludeRule : public ::testing::TestWithParam<IncludeCase> {
protected:
    static void SetUpTestSuite() {
        // No test is running at this point, so the tree's folder is named after "fixture" and the
        // process id. Held by pointer, it can be removed when the suite ends instead of at program
        // exit.
        s_tree = new FixtureTree();
        // Read takes a path as the tree's own when its first folder exists here. Without content/,
        // the row with <content/Scenes.h> would pass as an unknown library header instead of being
        // refused.
        for (const char* f : {"engine/object/Ref.h", "engine/physics/detail/PhysicsWorld.h", "core/Singleton.h",
                              "screens/ScreenManager.h", "feedback/SoundManager.h", "puzzle/player/PlayerMovement.h",
                              "purchases/IAPCoinData.h", "purchases/IAPCoinConfigures.h", "purchases/PaymentCtrl.h",
                              "shooter/Ship.h", "content/Scenes.h", "app/main.cpp", "tools/levelcheck/CellRules.h",
                              "tests/engine/Fixture.h", "tests/puzzle/Fixture.h", "bench/core.cpp",
                              "puzzle/level/WorldTileType.h"})
            s_tree->Write(f);
    }
    static void TearDownTestSuite() {
        delete s_tree;
        s_tree = nullptr;
    }
    static FixtureTree* s_tree;
};

FixtureTree* IncludeRule::s_tree = nullptr;

TEST_P(IncludeRule, IsJudgedByTheTable) {
    const IncludeCase& c = GetParam();
    // For example, "../../shooter/Ship.h" in puzzle/player/Player.cpp is resolved to
    // shooter/Ship.h, which exists in the tree; puzzle's row in the layer table has no shooter, so
    // Check returns a reason.
    const std::vector<IncludeDirective> read = IncludeScanner::Read(s_tree->root(), c.file, c.line);
    // Stops before read[0] is touched when the line was not recognised as an include.
    ASSERT_EQ(read.size(), 1u) << c.line;
    const std::string why = LayerRules::Check(read[0]);
    if (c.allowed)
        EXPECT_EQ(why, "") << c.file << ": " << c.line;
    else
        EXPECT_NE(why, "") << c.file << ": " << c.line << " should be refused";
}

// Some rows differ from another in one thing. tools/levelcheck/A.cpp may include
// engine/object/Ref.h, but SlideRules.cpp in the same folder may not, because its prefix is on the
// engine-free list. <box2d/b2_body.h> is accepted in Rigidbody2D.cpp and refused in Rigidbody2D.h,
// a public header. misc/A.cpp is refused even for <vector>, since its folder has no layer. A row
// that includes from a new top-level folder also needs a file of that folder in SetUpTestSuite.
INSTANTIATE_TEST_SUITE_P(
    Table, IncludeRule,
    ::testing::Values(
        // Downward includes.
        IncludeCase{"core/ObjectPooler.cpp", "#include \"engine/object/Ref.h\"", true},
        IncludeCase{"screens/Popup.cpp", "#include \"core/Singleton.h\"", true},
        IncludeCase{"puzzle/flow/GameManager.cpp", "#include \"feedback/SoundManager.h\"", true},
        IncludeCase{"puzzle/ui/Shop.cpp", "#include \"purchases/IAPCoinData.h\"", true},
        IncludeCase{"puzzle/ui/Shop.cpp", "#include \"purchases/IAPCoinConfigures.h\"", true},
        IncludeCase{"purchases/Top.cpp", "#include \"screens/ScreenManager.h\"", true},
        IncludeCase{"shooter/Menu.cpp", "#include \"screens/ScreenManager.h\"", true},
        IncludeCase{"content/Home.cpp", "#include \"shooter/Ship.h\"", true},
        IncludeCase{"app/main.cpp", "#include \"content/Scenes.h\"", true},
        IncludeCase{"tests/puzzle/A.cpp", "#include \"shooter/Ship.h\"", true},
        IncludeCase{"tests/engine/A.cpp", "#include \"tests/puzzle/Fixture.h\"", true},
        IncludeCase{"tools/levelcheck/A.cpp", "#include \"engine/object/Ref.h\"", true},
        IncludeCase{"puzzle/player/Player.cpp", "#include \"PlayerMovement.h\"", true},
        IncludeCase{"puzzle/player/Player.cpp", "#include \"../../feedback/SoundManager.h\"", true},
        IncludeCase{"puzzle/player/Player.cpp", "#include <glm/vec2.hpp>", true},
        IncludeCase{"puzzle/player/Player.cpp", "  #  include <vector>", true},
        // Upward and sideways includes.
        IncludeCase{"feedback/HandAnimation.h", "#include \"puzzle/player/PlayerMovement.h\"", false},
        IncludeCase{"puzzle/player/Player.cpp", "#include \"../../shooter/Ship.h\"", false},
        IncludeCase{"puzzle/ui/Shop.cpp", "#include \"purchases/PaymentCtrl.h\"", false},
        IncludeCase{"shooter/Ship.cpp", "#include \"puzzle/player/PlayerMovement.h\"", false},
        IncludeCase{"purchases/Top.cpp", "#include \"shooter/Ship.h\"", false},
        IncludeCase{"feedback/SoundManager.cpp", "#include \"screens/ScreenManager.h\"", false},
        IncludeCase{"core/Logger.cpp", "#include \"screens/ScreenManager.h\"", false},
        IncludeCase{"screens/Popup.cpp", "#include \"puzzle/player/PlayerMovement.h\"", false},
        IncludeCase{"engine/object/GameObject.h", "#include \"core/Singleton.h\"", false},
        IncludeCase{"engine/app/Runner.cpp", "#include <content/Scenes.h>", false},
        IncludeCase{"puzzle/flow/GameManager.cpp", "#include \"content/Scenes.h\"", false},
        IncludeCase{"tools/levelcheck/A.cpp", "#include \"puzzle/player/PlayerMovement.h\"", false},
        IncludeCase{"tools/levelcheck/A.cpp", "#include \"puzzle/level/WorldTileType.h\"", true},
        IncludeCase{"tools/levelcheck/SlideRules.cpp", "#include \"engine/object/Ref.h\"", false},
        IncludeCase{"tools/levelcheck/SlideRules.cpp", "#include \"tools/levelcheck/CellRules.h\"", true},
        IncludeCase{"tools/synth/Voice.cpp", "#include \"engine/object/Ref.h\"", false},
        IncludeCase{"puzzle/level/WorldTileType.h", "#include <string_view>", true},
        IncludeCase{"puzzle/level/WorldTileType.h", "#include <glm/vec2.hpp>", false},
        IncludeCase{"puzzle/level/WorldTileType.h", "#include \"core/Singleton.h\"", false},
        IncludeCase{"tests/engine/A.cpp", "#include \"puzzle/player/PlayerMovement.h\"", false},
        IncludeCase{"misc/A.cpp", "#include <vector>", false},
        // The engine's back ends.
        IncludeCase{"content/Scenes.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", false},
        IncludeCase{"puzzle/A.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", false},
        IncludeCase{"tests/puzzle/A.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", false},
        IncludeCase{"tests/engine/A.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", true},
        IncludeCase{"bench/physics.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", true},
        IncludeCase{"engine/physics/Rigidbody2D.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"", true},
        IncludeCase{"engine/physics/Rigidbody2D.h", "#include \"engine/physics/detail/PhysicsWorld.h\"", false},
        IncludeCase{"engine/physics/Rigidbody2D.h", "#include <box2d/b2_body.h>", false},
        IncludeCase{"engine/ui/Text.h", "#include <SDL_ttf.h>", false},
        IncludeCase{"engine/prefs/PlayerPrefs.h", "#include <sqlite3.h>", false},
        IncludeCase{"engine/physics/Rigidbody2D.cpp", "#include <box2d/b2_body.h>", true},
        IncludeCase{"engine/physics/detail/PhysicsWorld.h", "#include <box2d/b2_world.h>", true},
        IncludeCase{"puzzle/player/PlayerInput.cpp", "#include <SDL.h>", false},
        IncludeCase{"content/Scenes.cpp", "#include <box2d/b2_body.h>", false},
        IncludeCase{"purchases/Client.cpp", "#include <curl/curl.h>", false},
        IncludeCase{"tests/engine/A.cpp", "#include <SDL.h>", true}),
    [](const ::testing::TestParamInfo<IncludeCase>& info) {
        // Test names may hold just letters, digits and underscores, so the paths cannot be used.
        // The row index makes the names unique, as in "0_Allowed", and shifts when a row is
        // inserted above.
        return std::to_string(info.index) + (info.param.allowed ? "_Allowed" : "_Refused");
    });

TEST(IncludeLayers, AScanOfACraftedTreeNamesTheCrossingIncludeAndItsLine) {
    FixtureTree tree;
    tree.Write("engine/object/Ref.h", "#include <memory>\n");
    tree.Write("puzzle/player/PlayerMovementType.h", "#include \"engine/object/Ref.h\"\n");
    tree.Write("feedback/HandAnimation.h",
               "// the hand\n#pragma once\n#include \"engine/object/Ref.h\"\n"
               "#include \"puzzle/player/PlayerMovementType.h\"\n");
    // A build folder inside the checkout is not source, whatever it holds.
    tree.Write("out/CMakeCache.txt", "");
    // Were this read, Broken would add two lines: one for a file in a folder with no layer and one
    // for its include.
    tree.Write("out/gen/Bad.cpp", "#include \"puzzle/player/PlayerMovementType.h\"\n");
    EXPECT_EQ(Broken(tree.root()),
              "feedback/HandAnimation.h:4: feedback may not include puzzle (puzzle/player/PlayerMovementType.h)\n");
}

// The physics entry header names one of two public headers and also a back end, which gives two
// problems. render has a public header but no engine/render.h, which gives one: the check moves on
// without listing Sprite.h as left out.
TEST(IncludeLayers, EntryHeadersAreCheckedAgainstTheirFolders) {
    FixtureTree tree;
    tree.Write("engine/physics/Rigidbody2D.h");
    tree.Write("engine/physics/Collider2D.h");
    tree.Write("engine/physics/detail/PhysicsWorld.h");
    tree.Write("engine/physics.h", "// physics\n#include \"engine/physics/Rigidbody2D.h\"\n"
                                   "#include \"engine/physics/detail/PhysicsWorld.h\"\n");
    tree.Write("engine/render/Sprite.h");
    tree.Write("engine/time/detail/Only.h"); // a folder of back ends alone needs no entry header
    std::vector<std::string> problems = EntryHeaders::Problems(tree.root());
    std::sort(problems.begin(), problems.end());
    EXPECT_EQ(Joined(problems), "engine/physics.h includes the back end engine/physics/detail/PhysicsWorld.h\n"
                                "engine/physics.h leaves out engine/physics/Collider2D.h\n"
                                "engine/render.h is missing: each engine folder has one entry header\n");
}
