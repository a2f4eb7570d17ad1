// ShooterData: the shooter's designer data (enemies, bullets, waves, levels) read from assets/shooter/data.
#pragma once

#include "content/shooter/BulletKind.h"
#include "content/shooter/EnemyKind.h"
#include "content/shooter/LevelData.h"
#include "content/shooter/WaveTemplate.h"

#include <map>
#include <string>
#include <vector>

namespace content {

/// Reads the data files. A file that is missing or broken, or an entry with a bad field, is logged (file and
/// reason) and left out; readers get what could be read.
class ShooterData {
public:
    /// The folder of the data files, below the asset folder.
    static std::string Folder();
    /// enemies.json.
    static std::map<std::string, EnemyKind> Enemies();
    /// bullets.json.
    static std::map<std::string, BulletKind> Bullets();
    /// waves.json (entries starting with '_' are notes).
    static std::map<std::string, WaveTemplate> Waves();
    /// levels/NAME.json; false (and a log line) when it cannot be read.
    static bool Level(const std::string& name, LevelData& out);
};

} // namespace content
