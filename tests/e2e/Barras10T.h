#pragma once
// The barcode of a printed form-10T certificate read back from its PDF page.
#include <filesystem>
#include <string>

namespace e2e {

// The PDF417 block of the page decoded with zxing, exploded and stripped of its control
// record; `trabajo` receives the page's images. Fails the test unless the page holds exactly
// one block that decodes.
std::string cargaCertificado10T(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& trabajo);

}  // namespace e2e
