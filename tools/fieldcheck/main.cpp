// trezmo-fieldcheck: fails, naming file and field, when a component holds a field its release on destroy misses.
#include "tools/fieldcheck/FieldScanner.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: trezmo-fieldcheck SOURCE_DIR\n";
        return 2;
    }
    fieldcheck::FieldScanner scanner;
    const int files = scanner.AddTree(argv[1]);
    const auto findings = scanner.Check();
    for (const auto& f : findings) std::cout << f.message << "\n";
    std::cout << "fieldcheck: " << files << " files, " << scanner.componentCount() << " components, "
              << findings.size() << " problems\n";
    return findings.empty() ? 0 : 1;
}
