// wavgen: synthesises the game's sound effects and writes them as WAV files into a folder.
#include "resources/wavgen/SoundEffects.h"
#include "resources/wavgen/WavWriter.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wavgen <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const wavgen::SoundEffect& effect : wavgen::soundEffects()) {
            wavgen::writeWavFile(folder / effect.fileName, effect.render());
        }
    } catch (const std::exception& error) {
        std::cerr << "wavgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
