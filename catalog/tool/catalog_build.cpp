// catalog_build <database file> <schema.sql> <tables folder>: builds one database of the
// catalogue from its text sources.
#include <exception>
#include <iostream>

#include "CatalogBuilder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: catalog_build <database file> <schema.sql> <tables folder>\n";
        return 2;
    }
    try {
        catalog::buildDatabase(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "catalog_build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
