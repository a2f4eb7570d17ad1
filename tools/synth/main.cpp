// The sound synthesiser's command: trezmo-synth OUTPUT_FOLDER [MASTERS_FOLDER] writes every clip of the game.
#include "tools/synth/Synth.h"

#include <iostream>
#include <string>

// The game's clips go to OUTPUT_FOLDER as Ogg Vorbis; the 16-bit PCM masters, when a second folder is
// named, go there as WAV for the checks that read them sample by sample.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: trezmo-synth OUTPUT_FOLDER [MASTERS_FOLDER]\n";
        return 2;
    }
    std::string error;
    const bool ok = synth::Synth::WriteAll(argv[1], error, synth::Synth::Format::Ogg) &&
                    (argc == 2 || synth::Synth::WriteAll(argv[2], error, synth::Synth::Format::Wav));
    if (!ok) {
        std::cerr << "trezmo-synth: " << error << "\n";
        return 1;
    }
    return 0;
}
