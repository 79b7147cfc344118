#pragma once
// The PDF417 symbols of a printed PDF page read back with zxing, as a reader at the
// administration reads the barcode sheet of a declaration.
#include <filesystem>
#include <string>

namespace e2e {

// The barcode blocks of one PDF page (from 1), each of which must decode, in their sequence
// order, joined and exploded; empty when the page has none. Its images go to `trabajo`.
std::string payloadPagina(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& trabajo);

// The one block of a printed form-10T certificate page, exploded and stripped of its control
// record; fails the test unless the page holds exactly one block that decodes.
std::string cargaCertificado10T(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& trabajo);

}  // namespace e2e
