#pragma once
// The work of the import wizard: the analysis of a data file record by record (identify,
// correct, check, link to the parent record, let the callback judge, count, keep or reject
// with the reasons logged) and the import of the kept records through the callback.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/TextoRegistro.h"
#include "platform/vb/Collection.h"
#include "tools/import/clsDatoImp.h"
#include "tools/import/clsVorEduortacion.h"

// What the analysis and the import show while they run.
class AvanceImportacion {
public:
    virtual ~AvanceImportacion() = default;
    // Progress of `hecho` out of `total` with its text; a percentage text while analysing.
    virtual void avanzar(long paso, const std::string& texto, const std::string& porcentaje) = 0;
    // Asked before each line of the analysis.
    virtual bool cancelado() = 0;
};

class ProcesoImportacion {
public:
    static constexpr long MaximoLog = 500;
    static constexpr long MaximoFilasGrid = 500;
    static constexpr long MaximoErrores = 500;

    struct Contadores {
        long procesados = 0, correctos = 0, erroneos = 0, rechazados = 0;
    };
    struct Grid {
        std::vector<std::string> columnas;
        std::vector<std::vector<std::string>> filas;
    };

    explicit ProcesoImportacion(clsVorEduortacion& gestor);
    ProcesoImportacion(const ProcesoImportacion&) = delete;
    ProcesoImportacion& operator=(const ProcesoImportacion&) = delete;

    // The analysis of `fichero` read as "ANSI" or "ASCII" (OEM) text in the format at
    // position `formato` (from 1).
    void ProcesarFichero(const std::string& fichero, const std::string& juegoCaracteres, long formato,
                         AvanceImportacion& avance);
    // The import of the kept records, adding to (or, when `reemplazar` and some record exists
    // already, replacing) the user's data.
    void RealizarImportacion(bool reemplazar, AvanceImportacion& avance);

    const std::string& strFicheroLog() const { return strFicheroLog_; }
    // Whether the rejection log could not be written whole; its lines are then those of
    // lineasLog, every entry of the analysis.
    bool booLogIncompleto() const { return booLogIncompleto_; }
    const std::vector<std::string>& lineasLog() const { return lineasLog_; }
    bool booExisteAlguno() const { return booExisteAlguno_; }
    bool booHayImportables() const { return booHayImportables_; }
    bool booHayErrores() const { return booHayErrores_; }
    long lngRechazados() const { return lngRechazados_; }
    long lngTotalRechazados() const { return lngRechazados_; }
    const Contadores& contadores(const std::string& entidad) const { return contadores_[entidad]; }
    const Grid& grid(const std::string& entidad) const { return grids_[entidad]; }
    // The kept records in the order read, without keys.
    const vb::Collection<clsDatoImp>& colDatosImportar() const { return colDatosImportar_; }
    // The values of the kept record at position `i` (from 1), its colMac from then on.
    formats::ValoresPtr valoresDatoImportar(long i);
    // The import's list of texts and the closing status.
    const std::vector<std::string>& errores() const { return errores_; }
    long lngNoImportados() const { return lngNoImportados_; }
    // False when the callback could not keep what the import stored (then no record counts
    // as imported).
    bool booImportacionGuardada() const { return booGuardada_; }
    std::string strEstadoFinal() const;

private:
    struct Linea;
    // The line is left as the analysis read it (decoded, converted, corrected).
    void tratarLinea(std::string& linea, Linea& estado);
    // Adds the record's values and its ancestors' to `datos`; false when an ancestor is not
    // kept. `padre` is set to the parent's position.
    bool booAsociarRegistro(const clsEntidad& entidad, const vb::FoldedKey* clave, const formats::ValoresPtr& valores,
                            const Linea& estado, DatosImportacion::Refill& datos, long& padre);
    // Fills `datos` with the record's data and its ancestors'; false when not all were found.
    bool ObtenerDatosImportacion(long i, DatosImportacion& datos);
    // Adds the values of the kept record at `posicion` under its entity's name.
    void agregarDato(DatosImportacion::Refill& datos, long posicion);
    // Drops the values the data hold, keeping their keys for the next record's refill.
    static void soltarValores(DatosImportacion& datos);
    void AgregarFilaGrid(Grid& grid, const formats::TextoRegistro& linea, const std::string& formato, Linea& estado);
    // The place among the manager's entities of the one whose name is `clave` (one of
    // clavesEntidad_); clavesEntidad_.size() for none.
    std::size_t lugarEntidad(const vb::FoldedKey* clave) const;
    void EscribirLog(const std::string& linea, std::vector<std::string>& rechazo);
    // Adds the lines of a text of the log to lineasLog_.
    void retenerEnLog(const std::string& texto);
    std::string mensaje(const std::string& codigo);

    // Kept records of entities that are no one's parent are held as their record text, and
    // their values read again into collections lent record after record. A collection goes
    // back to its record (as its colMac) when anyone but this class holds it or it no longer
    // holds what the text gives, so what a callback keeps or changes stays with the record.
    struct Prestado {
        formats::ValoresPtr valores = formats::nuevosValores();
        long posicion = 0;          // of the kept record whose values it holds; 0 for none
        std::uint64_t cambios = 0;  // valores->changes() when they were last known as the text's
        // The format whose read left valores, whole, when they were last known as the text's;
        // empty when not known.
        std::string formato;
        // The record of that read when it was ASCII, else empty.
        std::string registro;
    };
    // Reads the record in `formato` into the slot's collection; false when the read fails.
    bool leer(Prestado& prestado, const formats::TextoRegistro& registro, const std::string& formato);
    // The position in prestados_ of a collection that nobody else holds, settled and free.
    std::size_t prestadoLibre();
    // Makes the collection its record's colMac where it must stay with it (held by others, or
    // changed from what the text gives); otherwise it may be lent again.
    void asentar(Prestado& prestado);
    // Gives the lent collection to its record for good, and the slot a new one.
    void fijar(Prestado& prestado);
    void asentarTodos();
    // The values of the kept record at `posicion`: its colMac, or those read from its text.
    formats::ValoresPtr valoresDe(long posicion);

    clsVorEduortacion& gestor_;
    std::shared_ptr<clsFtoImportacion> formato_;
    vb::Collection<clsDatoImp> colDatosImportar_;
    std::vector<Prestado> prestados_;
    // The entities' names as keys, in the order of gestor_.colEntidades, for the kept records.
    std::vector<vb::FoldedKey> clavesEntidad_;
    // The table name handed to the callback, its storage kept from line to line.
    std::string tabla_;
    mutable vb::Collection<Contadores> contadores_;
    mutable vb::Collection<Grid> grids_;
    bool booExisteAlguno_ = false;
    bool booHayImportables_ = false;
    bool booHayErrores_ = false;
    long lngRechazados_ = 0;
    std::string strFicheroLog_;
    bool booLogIncompleto_ = false;
    std::vector<std::string> lineasLog_;  // held once the log could not be written
    std::vector<std::string> errores_;
    long lngNoImportados_ = 0;
    bool booGuardada_ = true;
};
