// Makes and removes a temporary folder for one test.
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pikometron-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in pattern's own buffer, so afterwards pattern holds the name of
    // the folder it made.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, so the destructor never throws
    // and a failed removal is ignored.
    std::filesystem::remove_all(path_, ignored);
}
