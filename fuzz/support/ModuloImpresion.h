#pragma once
// What the fuzz targets of the print modules share: the files and folders of a run, all in
// the process's own folder, and the parameter files that name them.
#include <filesystem>
#include <string>

namespace fuzz_support {

// The files of one run of a print module.
struct ArchivosModulo {
    std::filesystem::path carpeta;  // holds them all; emptied for each run
    std::string parametros;         // the parameter file
    std::string datos;              // the data file
    std::string errores;            // the error file the run writes
    std::string disco;              // the folder of the diskette files
    std::string internet;           // the internet file, without its extension
    std::string marcas;             // the list of import marks
};

// The files of a run in folder()/`nombre`, which is emptied (the list of import marks holds
// two marks).
ArchivosModulo archivosModulo(const std::string& nombre);

// A parameter file of the run in section [Parametros], as the main program writes it;
// `internet` names the internet file (extension 190) too, `impresos` asks for one copy of
// each form (none otherwise: printing takes most of a run's time).
void escribirParametros(const ArchivosModulo& archivos, bool internet, bool impresos);

// Makes the parameter file a run may be given, whatever it holds: every entry naming a file
// or a folder, when it names one, points at the run's own (an internet file keeps its
// extension), and no more than one copy of a form is asked for, none unless `impresos`.
// False when the file would not read so afterwards (the input is then left alone).
bool encerrarParametros(const ArchivosModulo& archivos, bool impresos);

}  // namespace fuzz_support
