// The game executable: a window on the first scene, or a headless scripted run (see engine/app/CommandLine.h).
#include "content/BuildList.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Runner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto options = engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "trezmo: " << error << "\n" << engine::CommandLine::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    content::RegisterBuildList();
    return engine::Runner::Run(*options);
}
