#include "outside/wrappers/clsCompresorZip.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <zip.h>

#include "common/UTL_FIC.h"
#include "platform/compress/ZipUpdate.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace wrappers {

namespace fs = std::filesystem;

namespace {

struct CerrarZip {
    void operator()(zip_t* archivo) const { zip_discard(archivo); }
};
using Zip = std::unique_ptr<zip_t, CerrarZip>;

struct CerrarEntrada {
    void operator()(zip_file_t* entrada) const { zip_fclose(entrada); }
};

// Whether the entry name, as it stands, stays inside the folder: not absolute, no drive, not
// climbing out.
bool nombreDentro(const std::string& nombre) {
    const std::string nativo = os::nativePath(nombre);
    if (nativo.empty() || nativo.front() == '/' || nativo.find(':') != std::string::npos) return false;
    const fs::path relativo = fs::path(nativo).lexically_normal();
    if (relativo.empty() || relativo.is_absolute()) return false;
    for (const auto& parte : relativo) {
        if (parte == "..") return false;
    }
    return true;
}

// Where the entry is written: the path that strArchivo reports for it, the folder joined with
// the name trimmed. Empty when the name leaves the folder as it stands or as reported.
fs::path destinoSeguro(const std::string& carpeta, const std::string& nombre) {
    const std::string destino = UTL_FIC::strComponerRuta(carpeta, nombre);
    const std::string informado = destino.substr(UTL_FIC::strComponerRuta(carpeta, "").size());
    if (!nombreDentro(nombre) || !nombreDentro(informado)) return {};
    return destino;
}

constexpr zip_uint64_t TamanoTotalExtraidoMaximo = zip_uint64_t{256} << 20;

struct EntradaDistinta {};

// Streams the entry to its file; false when it does not give exactly the bytes that the
// archive declares for it.
bool extraerEntrada(zip_t* archivo, zip_uint64_t indice, zip_uint64_t declarado, const fs::path& destino) {
    std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(archivo, indice, 0));
    if (!entrada) return false;
    zip_uint64_t escritos = 0;
    fs::create_directories(destino.parent_path());
    try {
        os::writeFileAtomicallyFrom(
            destino,
            [&](char* trozo, std::size_t cabe) -> std::size_t {
                const zip_int64_t leidos = zip_fread(entrada.get(), trozo, cabe);
                if (leidos < 0 || static_cast<zip_uint64_t>(leidos) > declarado - escritos ||
                    (leidos == 0 && escritos != declarado))
                    throw EntradaDistinta{};
                escritos += static_cast<zip_uint64_t>(leidos);
                return static_cast<std::size_t>(leidos);
            },
            true);  // the user's data: owner only
    } catch (const EntradaDistinta&) {
        return false;
    }
    return true;
}

}  // namespace

void clsCompresorZip::AddFile(const std::string& p_strFile) { colFiles.add(p_strFile); }

bool clsCompresorZip::booComprimir(const std::string& p_strFile) {
    std::string causa;
    return booComprimir(p_strFile, causa);
}

bool clsCompresorZip::booComprimir(const std::string& p_strFile, std::string& causa) {
    causa.clear();
    std::vector<std::string> ficheros;
    while (!colFiles.empty()) {
        const std::string ruta = vb::Trim(colFiles.item(1));
        colFiles.remove(1);
        if (!ruta.empty()) ficheros.push_back(ruta);
    }
    try {
        const std::string archivoZip = os::nativePath(vb::Trim(p_strFile));
        ui::BusyPointer espera;
        if (ficheros.empty()) {
            // An archive without entries: only the end of the central directory.
            os::writeFileAtomically(archivoZip, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
            return true;
        }
        // A listed file that cannot be read fails as the archive would, without a message.
        for (const std::string& ruta : ficheros)
            if (!std::ifstream(os::nativePath(ruta), std::ios::binary)) return false;
        // The new archive is written aside and takes the old one's place only when whole.
        compress::ZipUpdate archivo(archivoZip, compress::ZipUpdate::Mode::Replace);
        for (const std::string& ruta : ficheros) {
            const std::string nativa = os::nativePath(ruta);
            archivo.add(nativa, fs::path(nativa).filename().string(), strPassword);
        }
        archivo.commit();
        return true;
    } catch (...) {
        causa = ui::describeCurrentException();  // with its file or folder ("Disco lleno: <folder>")
    }
    return false;
}

bool clsCompresorZip::booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino) {
    std::string causa;
    return booDescomprimir(p_strFileZip, p_strCarpetaDestino, causa);
}

bool clsCompresorZip::booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino,
                                      std::string& causa) {
    causa.clear();
    colFiles.clear();
    strCarpetaExtraccion_.clear();
    std::vector<std::string> nombres;
    const auto extraer = [&] {
        int error = 0;
        Zip archivo(zip_open(os::nativePath(vb::Trim(p_strFileZip)).c_str(), ZIP_RDONLY, &error));
        if (!archivo) return false;
        if (!strPassword.empty()) zip_set_default_password(archivo.get(), strPassword.c_str());
        const zip_int64_t entradas = zip_get_num_entries(archivo.get(), 0);
        if (entradas < 0) return false;
        const fs::path carpeta(os::nativePath(vb::Trim(p_strCarpetaDestino)));
        std::vector<fs::path> destinos;
        std::vector<zip_uint64_t> tamanos;
        zip_uint64_t total = 0;
        for (zip_int64_t i = 0; i < entradas; ++i) {
            const auto indice = static_cast<zip_uint64_t>(i);
            const char* nombre = zip_get_name(archivo.get(), indice, ZIP_FL_ENC_GUESS);
            if (nombre == nullptr) return false;
            const fs::path destino = destinoSeguro(p_strCarpetaDestino, nombre);
            if (destino.empty()) return false;
            zip_stat_t datos;
            if (zip_stat_index(archivo.get(), indice, 0, &datos) != 0 || !(datos.valid & ZIP_STAT_SIZE)) return false;
            // Each entry is held to its declared size, so their sum bounds what is written.
            if (datos.size > TamanoTotalExtraidoMaximo - total) return false;
            total += datos.size;
            nombres.emplace_back(nombre);
            destinos.push_back(destino);
            tamanos.push_back(datos.size);
        }
        if (nombres.empty()) return true;
        ui::BusyPointer espera;
        fs::create_directories(carpeta);
        for (std::size_t i = 0; i < destinos.size(); ++i) {
            if (destinos[i].string().back() == '/') {
                fs::create_directories(destinos[i]);
            } else if (!extraerEntrada(archivo.get(), i, tamanos[i], destinos[i])) {
                return false;
            }
        }
        return true;
    };
    bool hecho = false;
    try {
        hecho = extraer();
    } catch (...) {
        causa = ui::describeCurrentException();
    }
    if (!hecho) return false;
    for (std::string& nombre : nombres) colFiles.add(std::move(nombre));
    strCarpetaExtraccion_ = p_strCarpetaDestino;
    return true;
}

std::string clsCompresorZip::strArchivo(std::int32_t p_lngNumArchivo) const {
    if (p_lngNumArchivo < 1 || p_lngNumArchivo > colFiles.count()) return {};
    return ui::trapped<std::string>("Descomprimir Archivo", std::string(), [&] {
        return UTL_FIC::strComponerRuta(strCarpetaExtraccion_, colFiles.item(p_lngNumArchivo));
    });
}

}  // namespace wrappers
