// The game's own art: every sprite is an SVG the engine draws, every clip reads and names real sprites, the
// READMEs list exactly what exists, and the names other parts of the game rely on are all there.
#include "RenderFixture.h"

#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Asset names throughout are paths relative to this folder, written with forward slashes, so one
// string can be matched against the files, the JSON and the READMEs.
const std::string kAssets = TREZMO_ASSET_DIR;

// A file that cannot be opened gives an empty string and no error here. The failure shows up
// later, as a JSON parse exception or as names that a README seems not to list.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Asset names of the files with `extension` under `folder` ("sprites/tiles/floor/plain.svg"), sorted.
std::vector<std::string> AssetNames(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    // The extension is compared with its dot, as in ".svg". A missing folder makes the iterator
    // throw, which fails the calling test.
    for (const auto& e : fs::recursive_directory_iterator(kAssets + "/" + folder))
        if (e.is_regular_file() && e.path().extension() == extension)
            names.push_back(fs::relative(e.path(), kAssets).generic_string());
    // Directory iteration has no defined order. Sorting gives a sprite the same grid cell on each
    // run as long as the set of files stays the same.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty name resolves to the asset folder itself, which is not a regular file, so it returns
// false. Callers that allow "" have to test for it first.
bool AssetExists(const std::string& name) { return fs::is_regular_file(kAssets + "/" + name); }

using AssetsTest = RenderFixture;

TEST_F(AssetsTest, EverySpriteIsAnSvgThatDrawsVisiblePixels) {
    const std::vector<std::string> names = AssetNames("sprites", ".svg");
    ASSERT_FALSE(names.empty());
    // One frame holds every sprite in a grid cell on a pure green ground; a cell left all green means the
    // sprite drew nothing, a magenta one that it fell back to the placeholder.
    const int cols = 18;
    // 1080 / 18 gives cells of 60 pixels, and 1920 / 60 gives 32 rows, so the grid holds 576
    // sprites. A cell past that would lie outside the picture, hence the ASSERT before anything is
    // drawn.
    const int cell = 1080 / cols;
    ASSERT_LE(static_cast<int>(names.size()), cols * (1920 / cell)) << "more sprites than the grid holds";
    // Holds a reference to each sprite until the picture has been taken, so none is destroyed
    // while its frame is still open.
    std::vector<std::shared_ptr<Sprite>> sprites;
    m_Device->BeginFrame(Color(0.0f, 1.0f, 0.0f, 1.0f));
    for (size_t i = 0; i < names.size(); ++i) {
        auto sprite = std::make_shared<Sprite>(names[i], kAssets + "/" + names[i]);
        EXPECT_EQ(sprite->kind(), Sprite::Kind::Svg) << names[i];
        const int x = static_cast<int>(i % cols) * cell;
        const int y = static_cast<int>(i / cols) * cell;
        // The sprite is inset by 2 pixels on each side, which leaves 56 x 56 pixels. The counting
        // loops below use the same inset and must change along with it.
        m_Context->DrawSpriteScreen(*sprite, Rect{float(x + 2), float(y + 2), float(cell - 4), float(cell - 4)});
        // Asked after the draw, so that a failure which only appears on drawing is counted too.
        EXPECT_TRUE(sprite->valid()) << names[i] << " could not be drawn";
        sprites.push_back(sprite);
    }
    const Bitmap shot = Shoot("all_sprites");
    for (size_t i = 0; i < names.size(); ++i) {
        const int x0 = static_cast<int>(i % cols) * cell;
        const int y0 = static_cast<int>(i / cols) * cell;
        int drawn = 0;
        int magenta = 0;
        for (int y = y0 + 2; y < y0 + cell - 2; ++y) {
            for (int x = x0 + 2; x < x0 + cell - 2; ++x) {
                // The shift drops the lowest byte and leaves red, green and blue as 0xRRGGBB, so
                // alpha plays no part in the comparisons.
                const uint32_t p = shot.PackedAt(x, y) >> 8;
                drawn += p != 0x00ff00u;
                magenta += p == 0xff00ffu;
            }
        }
        EXPECT_GT(drawn, 0) << names[i] << " draws nothing";
        // The limit is half of the 3136 pixels, 1568. Art may use some pure magenta, while a cell
        // filled with it counts 3136 and fails.
        EXPECT_LT(magenta, (cell - 4) * (cell - 4) / 2) << names[i] << " draws as the placeholder";
    }
}

TEST(AssetsClips, EveryClipReadsAndShowsOnlySpritesThatExist) {
    const std::vector<std::string> clips = AssetNames("animations", ".json");
    ASSERT_FALSE(clips.empty());
    for (const std::string& file : clips) {
        std::string error;
        auto clip = AnimationClip::Parse(file, ReadFile(kAssets + "/" + file), error);
        // ASSERT rather than EXPECT, because the clip is dereferenced right after. The first
        // unreadable clip therefore ends the whole test.
        ASSERT_NE(clip, nullptr) << file << ": " << error;
        EXPECT_GT(clip->length(), 0.0f) << file;
        // "" hides the sprite; any other name must be a file of the asset folder.
        for (const AnimationFrame& frame : clip->frames())
            EXPECT_TRUE(frame.sprite.empty() || AssetExists(frame.sprite)) << file << " shows " << frame.sprite;
        // A clip can name sprites in two places, its frames and the text of its Sprite keys, so
        // both are checked. Tracks of other properties are skipped.
        for (const AnimationTrack& track : clip->tracks()) {
            if (track.property != AnimatedProperty::Sprite) continue;
            for (const AnimationKey& key : track.keys)
                EXPECT_TRUE(key.text.empty() || AssetExists(key.text)) << file << " keys " << key.text;
        }
    }
}

// The names other code is written against, as the READMEs give them.
TEST(AssetsReadme, SpriteReadmeListsEverySpriteAndNothingElse) {
    const std::string readme = ReadFile(kAssets + "/sprites/README.md");
    std::set<std::string> listed;
    // Only a path in backticks counts as listed, and the group captures it without them. The
    // pattern allows letters, digits, underscores and slashes before ".svg", so a file named with
    // a hyphen or a space would be reported as unlisted.
    const std::regex name("`(sprites/[A-Za-z0-9_/]+\\.svg)`");
    for (std::sregex_iterator it(readme.begin(), readme.end(), name), end; it != end; ++it)
        listed.insert((*it)[1].str());
    const std::vector<std::string> files = AssetNames("sprites", ".svg");
    // The two loops check opposite directions: a file the README leaves out, then a README entry
    // with no file. The set folds repeated mentions into one.
    for (const std::string& f : files) EXPECT_TRUE(listed.count(f)) << f << " is not in sprites/README.md";
    for (const std::string& l : listed)
        EXPECT_TRUE(AssetExists(l)) << "sprites/README.md lists " << l << ", which does not exist";
}

TEST(AssetsReadme, AnimationReadmeListsEveryClip) {
    const std::string readme = ReadFile(kAssets + "/animations/README.md");
    for (const std::string& file : AssetNames("animations", ".json")) {
        const std::string clip = fs::path(file).stem().string();
        // The search includes the cell borders and backticks, so a clip is not taken as listed
        // because a longer name contains its own. The table must keep exactly one space on either
        // side of the name.
        EXPECT_NE(readme.find("| `" + clip + "` |"), std::string::npos) << clip << " is not in animations/README.md";
    }
}

// Rule sets shipped beside the tile art, in the engine's RuleTile format: neighbours in the order top-left,
// top, top-right, left, right, down-left, down, down-right; 1 This, 2 NotThis, 0 any.
struct RuleSet {
    std::string defaultSprite;
    // Kept in file order, which matters because FirstMatch stops at the first rule that holds.
    std::vector<std::pair<std::array<int, 8>, std::string>> rules;
};

// Flattens each 3 x 3 neighbour table row by row and leaves out the centre n[1][1], the tile
// itself. For example n[2][1], below the centre, becomes index 6. A missing key throws and fails
// the test.
RuleSet ReadRules(const std::string& name) {
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(kAssets + "/" + name));
    RuleSet set;
    set.defaultSprite = doc.at("defaultSprite").get<std::string>();
    for (const auto& r : doc.at("rules")) {
        const auto& n = r.at("neighbors");
        std::array<int, 8> c{n[0][0], n[0][1], n[0][2], n[1][0], n[1][2], n[2][0], n[2][1], n[2][2]};
        set.rules.emplace_back(c, r.at("sprite").get<std::string>());
    }
    return set;
}

// The first rule that holds for a neighbourhood given as eight bits (bit i set: neighbour i is the same tile).
const std::string* FirstMatch(const RuleSet& set, int same) {
    // Returns a pointer into the set, valid only while the set lives and its rules are unchanged.
    // With no matching rule the result is null, not the default sprite, so that callers can report
    // the gap.
    for (const auto& [conditions, sprite] : set.rules) {
        bool ok = true;
        for (int i = 0; i < 8 && ok; ++i) {
            const bool isSame = (same >> i) & 1;
            // A 1 needs the bit set and another non-zero value needs it clear. With same = 2 only
            // bit 1 is set, so a 1 at index 1 holds and a 2 there fails.
            ok = conditions[i] == 0 || (conditions[i] == 1) == isSame;
        }
        if (ok) return &sprite;
    }
    return nullptr;
}

// Points of a 100 x 100 tile sprite, in its own pixels from the top-left.
struct TilePoint {
    int x;
    int y;
};

class AssetsRulesTest : public RenderFixture {
protected:
    // Draws the sprites at 100 x 100 pixels in a grid and keeps the shot, so points of their own can be read.
    void DrawGrid(const std::vector<std::string>& sprites) {
        // The position of a name in this list is its grid cell, which is how At finds a sprite
        // again. Names are looked up through Sprites::Get, so the tests call SetAssetDir first.
        m_Names = sprites;
        m_Device->BeginFrame(Color(0.0f, 1.0f, 0.0f, 1.0f));
        for (size_t i = 0; i < sprites.size(); ++i) {
            auto sprite = Sprites::Get(sprites[i]);
            m_Context->DrawSpriteScreen(*sprite, Rect{float(Origin(i).x), float(Origin(i).y), 100.0f, 100.0f});
        }
        m_Shot = Shoot("tile_rules");
    }
    Color At(const std::string& sprite, TilePoint p) const {
        // The sprite must be in the list last given to DrawGrid, otherwise the index points at a
        // cell that was not drawn. A sprite used by several rules is read from its first cell.
        const size_t i = std::find(m_Names.begin(), m_Names.end(), sprite) - m_Names.begin();
        // Tile points count down from the top while the shot counts up from the bottom, so y is
        // flipped within the 100 rows. The sprite at index 12 has its origin at (208, 104), and
        // its point (50, 4) is read at (258, 199).
        return m_Shot.At(Origin(i).x + p.x, Origin(i).y + 99 - p.y);
    }
    // The step of 104 leaves a 4 pixel gap between sprites. Ten columns take 1040 of the 1080
    // pixels, and 18 full rows fit in the height.
    static TilePoint Origin(size_t i) { return {int(i % 10) * 104, int(i / 10) * 104}; }

    std::vector<std::string> m_Names;
    Bitmap m_Shot;
};

// These three tests exclude each other and leave gaps between them. A pixel with red at 240, say a
// blend of lip and face, is neither and fails whichever is expected.
bool IsLip(const Color& c) { return c.R8() >= 250 && c.G8() >= 250 && c.B8() >= 250; }
bool IsFace(const Color& c) { return c.R8() <= 235 && c.R8() >= 150 && c.G8() <= 235 && c.B8() <= 235; }
bool IsEmpty(const Color& c) { return c.R8() < 5 && c.G8() > 250 && c.B8() < 5; }

TEST_F(AssetsRulesTest, WallRulesPickAPieceWhoseLipFollowsEveryOpenSideAndCorner) {
    Sprites::SetAssetDir(kAssets);
    // Neighbour bits: 0 TL, 1 T, 2 TR, 3 L, 4 R, 5 DL, 6 D, 7 DR.
    const std::map<char, int> side{{'T', 1}, {'L', 3}, {'R', 4}, {'D', 6}};
    const std::map<char, TilePoint> sidePoint{{'T', {50, 4}}, {'L', {4, 50}}, {'R', {95, 50}}, {'D', {50, 95}}};
    // A corner lies between sides a and b, and bit is its diagonal neighbour. The lip point sits 3
    // pixels inside the tile, and the edge point is the outermost corner pixel.
    struct Corner {
        int bit;
        char a, b;
        TilePoint lip, edge;
    };
    const Corner corners[] = {{0, 'T', 'L', {3, 3}, {0, 0}}, {2, 'T', 'R', {96, 3}, {99, 0}},
                              {5, 'D', 'L', {3, 96}, {0, 99}}, {7, 'D', 'R', {96, 96}, {99, 99}}};
    for (const char* theme : {"soft", "brick", "pebble"}) {
        SCOPED_TRACE(theme);
        const RuleSet set = ReadRules(std::string("sprites/tiles/walls/") + theme + "/rules.json");
        // The default sprite goes in as well, since At can only read sprites that were drawn.
        std::vector<std::string> sprites{set.defaultSprite};
        for (const auto& r : set.rules) sprites.push_back(r.second);
        DrawGrid(sprites);
        EXPECT_EQ(*FirstMatch(set, 0xff), set.defaultSprite) << "a wall among walls is the full piece";
        // Runs through all 256 neighbourhoods. With same = 253 only the top is open, so the top
        // point must be lip and the other three sides face.
        for (int same = 0; same < 256; ++same) {
            const std::string* sprite = FirstMatch(set, same);
            ASSERT_NE(sprite, nullptr) << "no rule for neighbourhood " << same;
            const auto wall = [&](int bit) { return ((same >> bit) & 1) != 0; };
            for (const auto& [s, bit] : side) {
                const Color c = At(*sprite, sidePoint.at(s));
                EXPECT_TRUE(wall(bit) ? IsFace(c) : IsLip(c)) << *sprite << " side " << s << " for " << same;
            }
            for (const Corner& k : corners) {
                const bool aOpen = !wall(side.at(k.a));
                const bool bOpen = !wall(side.at(k.b));
                // Two open sides need a rounded corner that shows the ground. Between two walls
                // the diagonal decides: with same = 254 only the top-left one is open, so a lip
                // must show at (3, 3). With just one side open the corner is not checked.
                if (aOpen && bOpen) {
                    EXPECT_TRUE(IsEmpty(At(*sprite, k.edge))) << *sprite << " rounds its outer corner, " << same;
                } else if (!aOpen && !bOpen) {
                    const Color c = At(*sprite, k.lip);
                    EXPECT_TRUE(wall(k.bit) ? IsFace(c) : IsLip(c)) << *sprite << " corner for " << same;
                }
            }
        }
    }
}

TEST_F(AssetsRulesTest, PaintAndFloorRulesShadeExactlyTheSidesWithAnotherTile) {
    Sprites::SetAssetDir(kAssets);
    // Each point lies 2 pixels in from the middle of its side. Diagonals have no point of their
    // own, but they still vary in the loop, so rules that depend on them are exercised.
    const std::pair<int, TilePoint> sides[] = {{1, {50, 2}}, {3, {2, 50}}, {4, {97, 50}}, {6, {50, 97}}};
    for (const char* folder : {"paint", "floor"}) {
        SCOPED_TRACE(folder);
        const RuleSet set = ReadRules(std::string("sprites/tiles/") + folder + "/rules.json");
        std::vector<std::string> sprites{set.defaultSprite};
        for (const auto& r : set.rules) sprites.push_back(r.second);
        DrawGrid(sprites);
        for (int same = 0; same < 256; ++same) {
            const std::string* sprite = FirstMatch(set, same);
            ASSERT_NE(sprite, nullptr) << "no rule for neighbourhood " << same;
            for (const auto& [bit, p] : sides) {
                // The default piece is the unshaded reference. Reading it at the same point
                // cancels out the tile's own pattern.
                const Color plain = At(set.defaultSprite, p);
                const Color c = At(*sprite, p);
                const int darker = (plain.R8() + plain.G8() + plain.B8()) - (c.R8() + c.G8() + c.B8());
                // The difference is a sum over three channels: up to 6 counts as unshaded, more
                // than 30 as shaded, and anything between fails either way. Plain 200, 200, 200
                // against 185, 185, 185 gives 45, which is shaded.
                if ((same >> bit) & 1) EXPECT_LE(std::abs(darker), 6) << *sprite << " shades a side shared with floor";
                else EXPECT_GT(darker, 30) << *sprite << " leaves a side by a wall unshaded, " << same;
            }
        }
    }
}

// Luminance contrast of two colours (1 to 21), which does not depend on telling hues apart.
double Contrast(const Color& a, const Color& b) {
    // Undoes the sRGB curve, since luminance has to be summed from linear light. Channels are
    // expected in 0 to 1, and alpha is ignored.
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto luminance = [&](const Color& c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger luminance on top makes the argument order irrelevant. White against black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(AssetsRulesTest, EveryPaletteSetsPaintWallsFloorAndEnemiesApartInLightness) {
    Sprites::SetAssetDir(kAssets);
    DrawGrid({"sprites/tiles/floor/plain.svg"});
    // The floor colour is read from the drawn tile rather than from the palette file, so a change
    // to the floor art can make a palette fail.
    const Color floor = At("sprites/tiles/floor/plain.svg", {50, 50});
    const nlohmann::json palettes = nlohmann::json::parse(ReadFile(kAssets + "/sprites/palettes.json"));
    ASSERT_GE(palettes.size(), 3u);
    const auto color = [](const nlohmann::json& c) { return Color(c[0], c[1], c[2], c[3]); };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.at("name").get<std::string>());
        const Color wall = color(p.at("wallColor"));
        const Color fill = color(p.at("fillColor"));
        // With a floor luminance of 0.8, for example, paint may have at most 0.85 / 4.5 - 0.05,
        // about 0.139. No lighter paint could reach the ratio.
        EXPECT_GE(Contrast(fill, floor), 4.5) << "paint against unpainted floor";
        EXPECT_GE(Contrast(fill, wall), 2.5) << "paint against walls";
        EXPECT_GE(Contrast(wall, floor), 2.0) << "walls against floor";
        EXPECT_GE(Contrast(fill, color(p.at("enemyColor"))), 1.4) << "paint against hazards";
    }
}

// Names the level editor, the tile catalogue and the tile templates are built on.
class AssetsContractTest : public ::testing::TestWithParam<std::string> {};

// Each name is a test of its own, so one missing file does not hide the others.
TEST_P(AssetsContractTest, Exists) { EXPECT_TRUE(AssetExists(GetParam())) << GetParam(); }

// Runs when the tests are registered, not inside one, and only builds strings. The files are
// looked up later, in Exists.
std::vector<std::string> ContractNames() {
    std::vector<std::string> names;
    // One editor icon per cell kind, in value order 0 to 32.
    const char* kinds[] = {"wall", "starting_tile", "fillable_tile", "shifter_top_right", "shifter_top_left",
                           "shifter_down_right", "shifter_down_left", "cannon_fire_right", "cannon_fire_left",
                           "cannon_fire_up", "cannon_fire_down", "spike"};
    for (const char* k : kinds) names.push_back(std::string("sprites/editor/") + k + ".svg");
    // The teleports take values 12 to 25, two for each n, so teleport_horizontal_3 is 17. The
    // icons are spelled "verticle" while the clips below use "vertical", and each spelling has to
    // match its files.
    for (int n = 1; n <= 7; ++n) {
        names.push_back("sprites/editor/teleport_verticle_" + std::to_string(n) + ".svg");
        names.push_back("sprites/editor/teleport_horizontal_" + std::to_string(n) + ".svg");
    }
    for (const char* k : {"rock_head", "skull_flying_up", "skull_flying_down", "skull_flying_left",
                          "skull_flying_right", "timer_wall", "death_zone"})
        names.push_back(std::string("sprites/editor/") + k + ".svg");
    // The twelve pieces of a wall outline in every theme.
    for (const char* theme : {"soft", "brick", "pebble"})
        for (const char* piece : {"corner_TL", "corner_TR", "corner_DL", "corner_DR", "inner_TL", "inner_TR",
                                  "inner_DL", "inner_DR", "wall_T", "wall_L", "wall_R", "wall_D"})
            names.push_back(std::string("sprites/tiles/walls/") + theme + "/" + piece + ".svg");
    // A clip for every state the tiles and the coin play.
    for (const char* clip : {"cannon_idle", "cannon_fire", "cannon_explosion_bullet_explode",
                             "cannon_explosion_bullet_waiting_for_explode", "spike_row_disappear",
                             "spike_row_action_spike", "skull_bounce_effect_idle", "skull_bounce_effect_show",
                             "rock_head_idle", "rock_head_attack", "rock_head_back_to_idle", "timer_wall_trigger",
                             "timer_wall_wall", "coin_idle", "coin_collected"})
        names.push_back(std::string("animations/") + clip + ".json");
    for (const char* kind : {"top_right", "top_left", "down_right", "down_left"})
        for (const char* state : {"idle", "action"})
            names.push_back(std::string("animations/shifter_") + kind + "_" + state + ".json");
    for (int n = 1; n <= 7; ++n)
        for (const char* o : {"vertical", "horizontal"})
            for (const char* state : {"idle", "enter"})
                names.push_back("animations/teleport_" + std::to_string(n) + "_" + o + "_" + state + ".json");
    return names;
}

INSTANTIATE_TEST_SUITE_P(Names, AssetsContractTest, ::testing::ValuesIn(ContractNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s = info.param;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so sprites/editor/wall.svg becomes
                             // sprites_editor_wall_svg. The results must also stay unique.
                             std::replace_if(s.begin(), s.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return s;
                         });

} // namespace
} // namespace engine::test
