// ShooterData: reading the JSON files into the plain records the templates are built from.
#include "content/shooter/ShooterData.h"

#include "engine/base/Log.h"
#include "engine/render/Sprites.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Turns the JSON files into plain records, with the records' own default values standing in for
// absent fields. ReadFile loads one document; ReadEntries uses it for the files that map names to
// records and isolates errors per entry, while Level reads a single record from a file of its own.
// Errors are logged here and not thrown on to the caller.
bool ReadFile(const std::string& path, Json& out) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("shooter data: cannot read " + path);
        return false;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // catches together with a top level that is not an object.
    out = Json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        engine::Log::Error("shooter data: " + path + " is not a JSON object");
        return false;
    }
    return true;
}

// Accepts exactly two numbers: [2, 3] gives (2, 3), while [2], a string or null gives the fallback
// without a log line.
glm::vec2 Vec2(const Json& j, glm::vec2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// Reads every entry of a file through `read`; an entry whose fields have the wrong type is logged and skipped.
template <class T, class Read>
std::map<std::string, T> ReadEntries(const std::string& file, Read read) {
    std::map<std::string, T> out;
    Json doc;
    // An unreadable file gives an empty map, which looks the same to the caller as a file with no
    // entries.
    if (!ReadFile(ShooterData::Folder() + "/" + file, doc)) return out;
    for (const auto& [name, entry] : doc.items()) {
        if (!name.empty() && name[0] == '_') continue;
        // The try sits inside the loop, so one bad entry is dropped and the rest of the file is
        // still read.
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            // The right side is evaluated first, so a throw in read leaves no half-made entry
            // under this name.
            out[name] = read(entry);
        } catch (const std::exception& e) {
            engine::Log::Error("shooter data: " + file + ": entry \"" + name + "\" left out (" + e.what() + ")");
        }
    }
    return out;
}

} // namespace

std::string ShooterData::Folder() { return engine::Sprites::assetDir() + "/shooter/data"; }

std::map<std::string, EnemyKind> ShooterData::Enemies() {
    return ReadEntries<EnemyKind>("enemies.json", [](const Json& j) {
        EnemyKind k;
        // A missing key keeps the record's default, but a present key of the wrong type throws,
        // and ReadEntries then leaves out the whole entry.
        k.sprite = j.value("sprite", k.sprite);
        // A missing size arrives as a null value, which Vec2 turns into the default. A malformed
        // one takes the same path, so it does not cost the entry.
        k.size = Vec2(j.value("size", Json()), k.size);
        k.collider = Vec2(j.value("collider", Json()), k.collider);
        k.health = j.value("health", k.health);
        k.bounty = j.value("bounty", k.bounty);
        k.boss = j.value("boss", k.boss);
        k.bullet = j.value("bullet", k.bullet);
        k.explosion = j.value("explosion", k.explosion);
        return k;
    });
}

std::map<std::string, BulletKind> ShooterData::Bullets() {
    return ReadEntries<BulletKind>("bullets.json", [](const Json& j) {
        BulletKind b;
        b.sprite = j.value("sprite", b.sprite);
        b.size = Vec2(j.value("size", Json()), b.size);
        b.collider = Vec2(j.value("collider", Json()), b.collider);
        b.speed = j.value("speed", b.speed);
        b.damage = j.value("damage", b.damage);
        b.enemyBullet = j.value("enemyBullet", b.enemyBullet);
        b.destroyedByCollision = j.value("destroyedByCollision", b.destroyedByCollision);
        return b;
    });
}

std::map<std::string, WaveTemplate> ShooterData::Waves() {
    return ReadEntries<WaveTemplate>("waves.json", [](const Json& j) {
        WaveTemplate w;
        w.enemy = j.value("enemy", w.enemy);
        w.count = j.value("count", w.count);
        w.speed = j.value("speed", w.speed);
        w.timeBetween = j.value("timeBetween", w.timeBetween);
        w.rotationByPath = j.value("rotationByPath", w.rotationByPath);
        w.loop = j.value("loop", w.loop);
        // Each shooting field falls back on its own. If the value is not an object, value() throws
        // and the wave is left out.
        if (j.contains("shooting")) {
            const Json& s = j["shooting"];
            w.shooting.shotChance = s.value("shotChance", w.shooting.shotChance);
            w.shooting.shotTimeMin = s.value("shotTimeMin", w.shooting.shotTimeMin);
            w.shooting.shotTimeMax = s.value("shotTimeMax", w.shooting.shotTimeMax);
        }
        for (const Json& p : j.value("path", Json::array())) {
            // A single point of the wrong length rejects the whole wave, so no wave flies a path
            // with a point missing.
            if (!p.is_array() || p.size() != 2) throw std::runtime_error("a path point is not [x, y]");
            w.path.push_back(Vec2(p, glm::vec2(0.0f)));
        }
        return w;
    });
}

bool ShooterData::Level(const std::string& name, LevelData& out) {
    Json j;
    const std::string file = "levels/" + name + ".json";
    if (!ReadFile(Folder() + "/" + file, j)) return false;
    try {
        // Fields go straight into the caller's record, and absent ones keep the value it came
        // with. Waves and pool are appended, so pass a fresh record.
        out.levelNumber = j.value("levelNumber", out.levelNumber);
        out.difficulty = j.value("difficulty", out.difficulty);
        out.coins = j.value("coins", out.coins);
        out.gems = j.value("gems", out.gems);
        out.bossLevel = j.value("bossLevel", out.bossLevel);
        out.timeForNewPowerup = j.value("timeForNewPowerup", out.timeForNewPowerup);
        out.timeBetweenPlanets = j.value("timeBetweenPlanets", out.timeBetweenPlanets);
        out.planetsSpeed = j.value("planetsSpeed", out.planetsSpeed);
        for (const Json& w : j.value("waves", Json::array()))
            out.waves.emplace_back(w.at("time").get<float>(), w.at("wave").get<std::string>());
        for (const Json& p : j.value("pool", Json::array())) out.pool.push_back(p.get<std::string>());
    } catch (const std::exception& e) {
        engine::Log::Error("shooter data: " + file + " has a bad field (" + e.what() + ")");
        // What was read before the error stays in out: if the third wave has no time, the first
        // two are already in the list.
        return false;
    }
    return true;
}

} // namespace content
