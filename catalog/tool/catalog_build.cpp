// catalog_build <database file> <tables folder> [<schema file> ...]: builds one database of
// the catalogue from its text sources.
#include <exception>
#include <iostream>
#include <vector>

#include "CatalogBuilder.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: catalog_build <database file> <tables folder> [<schema file> ...]\n";
        return 2;
    }
    try {
        catalog::buildDatabase(argv[1], std::vector<std::filesystem::path>(argv + 3, argv + argc), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "catalog_build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
