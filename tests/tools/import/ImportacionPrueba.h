#pragma once
// A manager on the form-190 catalogue with the official layout, a stand-in for the host's
// callback, and records written by the record engine.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/import/ProcesoImportacion.h"
#include "tools/import/clsVorEduortacion.h"

namespace importacion_test {

// Judges as told and records what it was handed; a record with corrections is erroneous, as
// the program's callback judges it.
struct ImportadorPrueba : InterfazImportacion {
    std::set<std::string> rechazar;  // NIFs refused
    std::set<std::string> existen;   // declarant NIFs already stored
    std::set<std::string> fallar;    // NIFs whose storing fails
    std::set<std::string> detener;   // NIFs whose storing meets a storage that refuses every write
    std::set<std::string> tratarSiguiente;
    bool vaciarSiguiente = false;  // empties the next record's data it is handed
    bool noGuardar = false;        // what an import stored cannot be kept (a full disk)
    int confirmaciones = 0;
    // Called first with the data handed, to change or keep them.
    std::function<void(DatosImportacion&, const std::string&)> alValidar;
    std::function<void(DatosImportacion&, DatosImportacion&)> alImportar;  // the record's and the next one's
    struct Llamada {
        std::string entidad, clave, clavePadre;
        std::vector<std::string> entidades;  // of the data handed over, in order
        bool reemplazar = false;
        std::vector<std::string> corregidos;  // the fields of the corrections handed over
    };
    std::vector<Llamada> validados, importados;
    int cargas = 0, antes = 0;

    static std::string nif(DatosImportacion& d, const std::string& entidad);
    void CargarFormato(std::string&) override { ++cargas; }
    std::vector<std::string> lineas;  // as the analysis hands them, in order
    bool booIdentificarRegistrosEspeciales(std::string& p_strReg, std::string&, bool, std::string&) override {
        lineas.push_back(p_strReg);
        return true;
    }
    bool booValidar(DatosImportacion& p_Datos, const std::string& p_strObjeto, clsVorEduortacion&, std::string& p_strClave,
                    std::string& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                    formats::Valores&) override;
    void AntesDeImportar(clsVorEduortacion&) override { ++antes; }
    bool booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto, DatosImportacion& p_Siguiente, std::string&,
                     bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool, std::vector<std::string>& p_colErrores) override;
    bool booConfirmarImportacion() override {
        ++confirmaciones;
        return !noGuardar;
    }
};

// Never cancels, unless after `lineas` lines. Keeps the last texts shown.
struct AvancePrueba : AvanceImportacion {
    long lineas = -1;
    long pasos = 0;
    std::string texto, porcentaje;
    void avanzar(long, const std::string& t, const std::string& p) override {
        ++pasos;
        texto = t;
        porcentaje = p;
    }
    bool cancelado() override { return lineas >= 0 && pasos >= lineas; }
};

std::string registro1(const std::string& nif, const std::string& nombre);
std::string registro2(const std::string& nifRet, const std::string& nifPer, const std::string& nombre);
// Writes the records, each ended as given, in Windows-1252.
void escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin = "\r\n");
std::string catalogo();

// The manager as the main program sets it up, with its log and settings in `carpeta`.
void preparar(clsVorEduortacion& gestor, const std::string& carpeta);

}  // namespace importacion_test
