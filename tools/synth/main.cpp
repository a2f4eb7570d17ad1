// The sound synthesiser's command: trezmo-synth OUTPUT_FOLDER writes every clip of the game there.
#include "tools/synth/Synth.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trezmo-synth OUTPUT_FOLDER\n";
        return 2;
    }
    std::string error;
    if (!synth::Synth::WriteAll(argv[1], error)) {
        std::cerr << "trezmo-synth: " << error << "\n";
        return 1;
    }
    return 0;
}
