// trezmo-levelgen: proposes the planned level maps, keeps those the solver accepts, and writes them.
#include "tools/levelcheck/LevelCheck.h"
#include "puzzle/rules/SlideRules.h"
#include "tools/levelcheck/generator/LevelGenerator.h"
#include "tools/levelcheck/generator/LevelPlan.h"
#include "tools/levelcheck/generator/TmjWriter.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

// Runs the shipped plan from first map to last, after reading the options that narrow it. Each
// plan goes to the generator together with a test against the shapes chosen so far; a map that is
// found has its shape recorded, gets a table row on stdout and, when a folder was given, is
// written there. A plan without a result gets a row too and the run goes on, but the exit status
// is then 1.
int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    std::string out;
    int onlyLevel = 0;
    // Variants count from 0, so "all" has to be -1 here, while levels start at 1 and leave 0 free
    // for it.
    int onlyVariant = -1;
    int candidates = 30000;
    levelcheck::SolveLimits limits{3.0, 1500000};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--level" && i + 1 < argc) onlyLevel = std::atoi(argv[++i]);
        else if (arg == "--variant" && i + 1 < argc) onlyVariant = std::atoi(argv[++i]);
        else if (arg == "--candidates" && i + 1 < argc) candidates = std::atoi(argv[++i]);
        else if (arg == "--seconds" && i + 1 < argc) limits.seconds = std::atof(argv[++i]);
        else {
            std::fprintf(stderr, "usage: trezmo-levelgen [--out FOLDER] [--level L [--variant S]] [--candidates N] [--seconds S]\n"
                                 "Proposes the planned maps, prints a row of the level list for each, and writes\n"
                                 "level_L_S.tmj into FOLDER when given.\n");
            return 2;
        }
    }
    int missing = 0;
    std::set<std::string> shapes;
    // Captures the set by reference, so each call sees the shapes added by earlier plans.
    const auto fresh = [&shapes](const levelcheck::LevelGrid& grid) {
        return shapes.count(levelgen::LevelGenerator::Shape(grid)) == 0;
    };
    for (const levelgen::PlannedLevel& plan : levelgen::LevelPlan::Shipped()) {
        if (onlyLevel != 0 && plan.level != onlyLevel) continue;
        if (onlyVariant >= 0 && plan.variant != onlyVariant) continue;
        const std::optional<levelgen::GeneratedLevel> found = levelgen::LevelGenerator::Generate(plan, candidates, limits, fresh);
        if (!found) {
            std::printf("| %d | %d | - | %s | none found for %d swipes |\n", plan.level, plan.variant, plan.note.c_str(),
                        plan.swipes);
            ++missing;
            std::fflush(stdout);
            continue;
        }
        // Must happen before the next plan is generated, or a turned or mirrored copy of this map
        // could be accepted again. Plans skipped by the filters add nothing, so a narrowed run
        // compares only with its own maps.
        shapes.insert(levelgen::LevelGenerator::Shape(found->grid));
        std::printf("| %d | %d | %d x %d | %s | %zu | %s |\n", plan.level, plan.variant, found->grid.Width(),
                    found->grid.Height(), levelcheck::LevelCheck::Mechanics(found->grid).c_str(),
                    found->solution.swipes.size(), levelcheck::SlideRules::Format(found->solution.swipes).c_str());
        // Rows appear as they are found even when stdout is a pipe or a file, which would
        // otherwise be buffered.
        std::fflush(stdout);
        if (!out.empty()) {
            const std::string path =
                out + "/level_" + std::to_string(plan.level) + "_" + std::to_string(plan.variant) + ".tmj";
            if (!levelgen::TmjWriter::Write(found->grid, path)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return missing == 0 ? 0 : 1;
}
