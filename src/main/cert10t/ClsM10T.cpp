/*
 * Builds form-10T certificates from the recipient's rows in the database, validates and stores
 * them, and writes them as records to a file. Loading picks the rows that belong to the
 * certificate's year, offers them to the aggregators, has these add their amounts into DEC_10T and
 * then puts a saved certificate, if there is one, over the result. While a Lote exists, lote_
 * keeps blank instances, rows, the last declarant and recipient and the output file, so that a run
 * over many certificates repeats less work. What it keeps is matched by key before it is used
 * again.
 */
#include "main/cert10t/ClsM10T.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/db/FuncConversionYColecciones.h"
#include "main/cert10t/ClsActividadesEc.h"
#include "main/cert10t/ClsAtrasos.h"
#include "main/cert10t/ClsPremios.h"
#include "main/cert10t/ClsRetribucionesDin.h"
#include "main/cert10t/ClsRetribucionesEsp.h"
#include "main/cert10t/ClsRetribucionesExe.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"
#include "platform/db/SqlFunctions.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

using namespace modelo;
using FuncConversionYColecciones::curBAS_MEM;
using FuncConversionYColecciones::lngBAS_MEM;

namespace {

// Stands in for an accrual year of 0, is offered as a certificate year whatever the rows say, and
// is the one year whose certificate takes in rows of other years.
constexpr std::int32_t EjercicioPrograma = 2006;
constexpr const char* OBJ_RET = "RETENEDOR";
constexpr const char* OBJ_PER = "PERCEPTOR";
constexpr const char* OBJ_OTROS = "OTROS";
constexpr const char* CON_PERCEPTOR = "DATOS_PERCEPTOR";

// The properties read on every certificate, folded once.
struct Claves {
    vb::FoldedKey nif{"NIF"}, codRep{"COD_REP"}, ejercicio{"EJERCICIO"}, gastos{"GAS_SEG_SOC"}, devengo{"EJ_DEVENGO"};
};
const Claves& claves() {
    static const Claves c;
    return c;
}

// The entry of `clave` in `mapa`, looked for first at `siguiente`, where the one after the
// last entry found stands: a run mostly asks for the keys in their order. `siguiente` is left
// after the entry found.
template <class Mapa, class Clave>
typename Mapa::const_iterator buscarDesde(const Mapa& mapa, typename Mapa::const_iterator& siguiente,
                                          const Clave& clave) {
    const auto menor = mapa.key_comp();
    auto hallado = siguiente;
    // Neither key being less than the other means equality under the map's own order, so case is
    // treated here just as find treats it. A wrong guess costs one ordinary search and does not
    // change the result.
    if (hallado == mapa.end() || menor(clave, hallado->first) || menor(hallado->first, clave)) hallado = mapa.find(clave);
    // After a miss the position is the end of the map, so the next search goes straight to find
    // and sets the position again if it succeeds.
    siguiente = hallado == mapa.end() ? hallado : std::next(hallado);
    return hallado;
}

}  // namespace

ClsM10T::ClsM10T(ServiciosModelo& p_Servicios, const formats::clsProcesadorFicheros& p_Procesador10T)
    : s(p_Servicios), Procesador10T(p_Procesador10T), leerRetenedor_(p_Servicios, OBJ_RET),
      leerPerceptor_(p_Servicios, OBJ_PER), leerCertificado_(p_Servicios, OBJ_M10T),
      Etiquetadas(p_Servicios.GestorObjetos) {
    // The order of these additions is the order in which rows are offered and amounts are added.
    // The first entry also reads each row for all the others in booRecuperardatos10T, so the
    // collection must not be empty.
    colAcumuladores.add(std::make_shared<ClsRetribucionesDin>(s), "RETRIBUCIONESDINERARIAS");
    colAcumuladores.add(std::make_shared<ClsRetribucionesEsp>(s), "RETRIBUCIONESESPECIE");
    colAcumuladores.add(std::make_shared<ClsRetribucionesExe>(s), "RETRIBUCIONEXENTAS");
    colAcumuladores.add(std::make_shared<ClsAtrasos>(s), "ATRASOS");
    colAcumuladores.add(std::make_shared<ClsActividadesEc>(s), "ACTIVIDADESECONOMICAS");
    colAcumuladores.add(std::make_shared<ClsPremios>(s), "PREMIOS");
}

ClsM10T::~ClsM10T() = default;

bool ClsM10T::booNUEVO(ValoresObjeto& p_Datos) {
    return ui::trappedBool("NUEVO Modelo 10T", [&] {
        NuevaInstancia(OBJ_M10T, p_Datos);
        return true;
    });
}

// Gives p_Datos the blank instance of an object. Outside a run it is built from the catalogue on
// each call; inside one, the first call for an object builds it and the later ones copy what was
// kept.
void ClsM10T::NuevaInstancia(const std::string& p_strObjeto, ValoresObjeto& p_Datos) {
    // A run creates each object once and copies it: the catalogue does not change meanwhile.
    if (lote_)
        if (const ValoresObjeto* nueva = lote_->Nuevas.find(p_strObjeto)) {
            p_Datos = *nueva;
            return;
        }
    VaciarYCrear(s, p_strObjeto, p_Datos);
    if (lote_) lote_->Nuevas.add(p_Datos, p_strObjeto);
}

// Kept rows belong to one certificate only, and any left behind would be added into the next one's
// amounts. Collections count from 1, so removing the first entry until none is left empties each
// of them.
void ClsM10T::VaciarAcumuladores() {
    for (const auto& acumulador : colAcumuladores)
        while (acumulador->Registros.count() > 0) acumulador->Registros.remove(1);
}

// Works on copies because booCargarCertificado lends the declarant and the recipient as writable
// instances, while this caller hands them over as constants.
bool ClsM10T::booBAS_MEM(ValoresObjeto& p_M10T, const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                         std::int32_t p_lngEjercicio) {
    ValoresObjeto retenedor = p_Retenedor, perceptor = p_Perceptor;
    return booCargarCertificado(p_M10T, retenedor, perceptor, p_lngEjercicio);
}

// Fills p_M10T in two stages: amounts derived from the recipient's rows, then the values saved for
// that certificate. A false result covers both a failed step and a certificate with nothing saved,
// so it does not by itself mean that p_M10T is without derived amounts.
bool ClsM10T::booCargarCertificado(ValoresObjeto& p_M10T, ValoresObjeto& p_Retenedor, ValoresObjeto& p_Perceptor,
                                   std::int32_t p_lngEjercicio) {
    bool ok = booNUEVO(p_M10T);
    ui::StepRunner pasos("(Modelo 10T) BAS->MEM");
    pasos.step([&] {
        bool guardable = false;
        {
            // The derivation reads the declarant and the recipient and writes the certificate only.
            DatosPrestados prestados;
            prestados.prestar(OBJ_M10T, p_M10T).prestar(OBJ_RET, p_Retenedor).prestar(OBJ_PER, p_Perceptor);
            DatosObjetos& datos = prestados.datos();
            // The year has to be in the certificate before the rows are read: booRecuperardatos10T
            // takes it from there to decide which rows belong.
            Asignar(s, OBJ_M10T, "EJERCICIO", vb::Variant(p_lngEjercicio), datos.item(OBJ_M10T));
            if (!booRecuperardatos10T(datos)) {
                ok = false;
                // Some aggregators may already have taken rows when a later row failed. The loop
                // below, which empties them as it goes, is skipped on this path, so they are
                // emptied here.
                VaciarAcumuladores();
                return;
            }
            for (const auto& acumulador : colAcumuladores) {
                // A failing aggregator does not stop the others: each one still adds its rows and
                // is emptied, and the failure is carried in ok.
                if (!acumulador->booObtenerDatos10T(datos)) ok = false;
                while (acumulador->Registros.count() > 0) acumulador->Registros.remove(1);
            }
            // The list of saved certificates is consulted only when the derivation succeeded. The
            // answer is kept outside the block because the loan of the three instances ends with
            // it, and p_M10T is lent again further down.
            guardable = ok && booPuedeEstarGuardado(datos);
        }
        if (!ok) return;
        // The saved certificate, when there is one, replaces what was derived. Its load also
        // writes the key fields: into copies, so the caller's declarant and recipient stay as they were.
        if (!guardable) {
            ok = false;
            return;
        }
        DatosPrestados prestados;
        prestados.prestar(OBJ_M10T, p_M10T);
        DatosObjetos& datos = prestados.datos();
        datos.add(p_Retenedor, OBJ_RET);
        datos.add(p_Perceptor, OBJ_PER);
        if (!TELVO_MAIN::booRecuperarDatosConexion("DATOS_M10T", datos, s.GestorConexSQL, s.GestorObjetos,
                                                   s.BDEscritura))
            ok = false;
    });
    // A step that was broken off may have left rows in the aggregators, which outlive this call
    // and serve the next certificate too.
    if (!pasos.ok()) VaciarAcumuladores();
    return ok && pasos.ok();
}

// Stores the certificate as a new row when p_booAlta is set and as a change to the existing one
// otherwise. Both ways generate the SQL from the DATOS_M10T connection and the instances in
// p_Datos.
bool ClsM10T::booMEM_BAS(const DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma) {
    return ui::trappedBool("(Modelo 10T) MEM->BAS", [&] {
        vb::Collection<std::string> sentencias;
        const bool generado = p_booAlta ? s.GestorConexSQL.booGenerarINSERT("DATOS_M10T", p_Datos, s.GestorObjetos, sentencias)
                                        : s.GestorConexSQL.booGenerarUPDATE("DATOS_M10T", p_Datos, s.GestorObjetos, sentencias);
        // One certificate is one row, so exactly one statement is expected; with none or several,
        // nothing is executed.
        if (!generado || sentencias.count() != 1) return false;
        if (s.BDEscritura.booEjecutarSQL(sentencias.item(1), true, false)) return true;
        // Only a duplicate key gets a message of its own here; the result is false for that and
        // for other failed statements alike.
        if (s.BDEscritura.booClaveDuplicada()) MostrarMensaje(s, "CLS", 8, p_strIdioma);
        return false;
    });
}

bool ClsM10T::booValidar(const DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma) {
    return ui::trappedBool("(Modelo 10T) Validar", [&] {
        const ValoresObjeto& m10t = p_Datos.item(OBJ_M10T);
        return booValidarConReglas(
            s, [&](clsListaErrores& lista) { return s.GesVal190.booValidarM10T(m10t, p_strIdioma, lista); }, p_strProp,
            p_strIdioma);
    });
}

// Works out M10T_RAI_n for rows 1 to 3 as M10T_RI_n less M10T_CNI_n. The three key lists are
// paired by index, so they must keep the same length and order.
void ClsM10T::Calcular(DatosObjetos& p_M10T) {
    ui::trapped<bool>("Funciones generales de colecciones:booCalcular", false, [&] {
        ValoresObjeto& m10t = p_M10T.item(OBJ_M10T);
        static const vb::FoldedKey integros[] = {vb::FoldedKey("M10T_RI_1"), vb::FoldedKey("M10T_RI_2"),
                                                 vb::FoldedKey("M10T_RI_3")};
        static const vb::FoldedKey noIntegrables[] = {vb::FoldedKey("M10T_CNI_1"), vb::FoldedKey("M10T_CNI_2"),
                                                      vb::FoldedKey("M10T_CNI_3")};
        static const vb::FoldedKey sujetos[] = {vb::FoldedKey("M10T_RAI_1"), vb::FoldedKey("M10T_RAI_2"),
                                                vb::FoldedKey("M10T_RAI_3")};
        const PropiedadesObjeto certificado(s, OBJ_M10T);
        for (int n = 0; n < 3; ++n) {
            vb::Currency sujeto = certificado.cur(integros[n], m10t) - certificado.cur(noIntegrables[n], m10t);
            // The result does not go below zero: 1000 less 300 gives 700, while 1000 less 1200
            // gives 0 and not -200.
            if (sujeto < vb::Currency()) sujeto = vb::Currency();
            certificado.asignar(sujetos[n], vb::Variant(sujeto), m10t);
        }
        return true;
    });
}

// Finds the lowest row number of a recipient. The result is true with 0 when one of the three keys
// is blank, and false with 0 when the query fails or finds no row, so a caller has to look at both
// the result and the number.
bool ClsM10T::booCodPer(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                        const std::string& p_strCodRep, std::int32_t& p_lngCodPer) {
    return ui::trappedBool("Funciones generales de colecciones:booCodPer", [&] {
        p_lngCodPer = 0;
        const std::string nifRet = vb::Trim(p_strNifRetenedor), nif = vb::Trim(p_strNifPerceptor),
                          codRep = vb::Trim(p_strCodRep);
        if (nifRet.empty() || nif.empty() || codRep.empty()) return true;
        ResultadoConsulta propias;
        const ResultadoConsulta* filas = nullptr;
        if (!booFilasRegistros(nifRet, nif, codRep, propias, filas) || filas->empty()) return false;
        // The rows come by row number: the first is the lowest.
        p_lngCodPer = lngBAS_MEM(filas->item(1).item("COD_PER"), 0);
        return true;
    });
}

// Adds a year once. The collection key is made from the year, as in K_2004, and
// booRecuperardatos10T searches with the same form, so the two must change together. Year 0
// becomes K_2006 and so falls together with the program year.
void ClsM10T::AgregarEjercicio(std::int32_t p_lngEjercicio, vb::Collection<std::int32_t>& p_colEjercicios) {
    if (p_lngEjercicio == 0) p_lngEjercicio = EjercicioPrograma;
    const std::string clave = "K_" + std::to_string(p_lngEjercicio);
    if (!p_colEjercicios.find(clave)) p_colEjercicios.add(p_lngEjercicio, clave);
}

// Lists the years for which a recipient can have a certificate, in the order they are first met.
// It applies to raw rows the same rule that booRecuperardatos10T applies to loaded instances; if
// the two differed, a row could belong to a certificate that is not offered, or to none.
bool ClsM10T::booObtenerEjerciciosII(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                                     const std::string& p_strCodRep, vb::Collection<std::int32_t>& p_colEjercicios) {
    return ui::trappedBool("booObtenerEjerDevengo", [&] {
        // Added before any row is read, so the program year comes first in an empty collection and
        // is there even when the recipient has no rows.
        AgregarEjercicio(EjercicioPrograma, p_colEjercicios);
        ResultadoConsulta propias;
        const ResultadoConsulta* filas = nullptr;
        if (!booFilasRegistros(p_strNifRetenedor, p_strNifPerceptor, p_strCodRep, propias, filas)) return false;
        // A 2004 row with expenses adds 2004; the same row with zero expenses adds nothing, and
        // its payments then go to the 2006 certificate. A row with expenses and no year gives
        // 2006, which is already listed.
        for (const FilaConsulta& fila : *filas)
            if (curBAS_MEM(fila.item("GAS_SEG_SOC"), 4) != vb::Currency())
                AgregarEjercicio(lngBAS_MEM(fila.item("EJ_DEVENGO"), 0), p_colEjercicios);
        return true;
    });
}

// Points p_Filas at one recipient's rows, ordered by row number. In a run they live in lote_ and
// last until another recipient is asked for; otherwise they live in p_Propias, which the caller
// must keep alive while it uses p_Filas. No rows is still success: the result is false only when
// they could not be read.
bool ClsM10T::booFilasRegistros(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                                const std::string& p_strCodRep, ResultadoConsulta& p_Propias,
                                const ResultadoConsulta*& p_Filas) {
    // The line breaks keep the parts apart: without them "12" with "3" and "1" with "23" would
    // give the same key. The texts are used as passed, so a trimmed and an untrimmed spelling
    // count as different recipients.
    const std::string clave = p_strNifRetenedor + '\n' + p_strNifPerceptor + '\n' + p_strCodRep;
    p_Filas = lote_ ? &lote_->Filas : &p_Propias;
    if (lote_ && lote_->booFilas && lote_->strClaveFilas == clave) return true;
    if (strSelectRegistros.empty()) {
        // The columns of the recipient connection, in its order, for every row of one recipient.
        DatosObjetos claves;
        // Generating the SELECT needs instances for the key objects, but their values do not
        // matter: the WHERE they produce is cut off and replaced by one with parameters.
        claves.add(ValoresObjeto(), OBJ_RET);
        claves.add(ValoresObjeto(), OBJ_PER);
        VaciarYCrear(s, OBJ_RET, claves.item(OBJ_RET));
        VaciarYCrear(s, OBJ_PER, claves.item(OBJ_PER));
        vb::Collection<std::string> sql;
        if (!s.GestorConexSQL.booGenerarSELECT(CON_PERCEPTOR, claves, s.GestorObjetos, sql) || sql.empty()) return false;
        const std::size_t donde = sql.item(1).find(" WHERE ");
        if (donde == std::string::npos) return false;
        // Two texts are kept from this one generation: the bare columns, which booFilasDeclarante
        // completes for a whole declarant, and the full query for a single recipient. Both
        // therefore return the same columns in the same order.
        strSelectColumnas = sql.item(1).substr(0, donde);
        strSelectRegistros =
            strSelectColumnas + " WHERE NIF_RET = [P_NIF_RET] AND NIF = [P_NIF] AND COD_REP = [P_COD_REP] ORDER BY COD_PER";
    }
    if (lote_) {
        // The flags drop before the new read, so that if it fails the previous recipient's rows
        // cannot be taken for this one's. The loaded instances go too, since they were made from
        // those rows.
        lote_->booFilas = false;
        lote_->booRegistros = false;
        lote_->Registros.clear();
    }
    ResultadoConsulta& filas = lote_ ? lote_->Filas : p_Propias;
    filas.clear();
    if (lote_ && booFilasDeclarante(p_strNifRetenedor)) {
        FilasDeclarante& todas = lote_->Todas;
        // No group for the recipient means that the declarant has no row for it. The rows then
        // stay empty and the call succeeds without another query.
        const auto grupo = buscarDesde(todas.Grupos, todas.Siguiente, std::make_pair(p_strNifPerceptor, p_strCodRep));
        if (grupo != todas.Grupos.end())
            for (const std::vector<std::string>& valores : grupo->second) {
                FilaConsulta fila = todas.Plantilla;
                // The template supplies the column names and each value goes in by position. The
                // vector counts from 0 and the collection from 1, hence the added 1.
                for (std::size_t i = 0; i < valores.size(); ++i) fila.item(static_cast<long>(i) + 1) = valores[i];
                filas.add(std::move(fila));
            }
    } else if (!s.BDEscritura.booRecuperarDatosSQL(strSelectRegistros,
                                            {{"P_NIF_RET", vb::Variant(p_strNifRetenedor)},
                                             {"P_NIF", vb::Variant(p_strNifPerceptor)},
                                             {"P_COD_REP", vb::Variant(p_strCodRep)}},
                                            filas))
        return false;
    if (lote_) {
        // Set only now that the rows are complete, because the test at the top relies on key and
        // flag together.
        lote_->strClaveFilas = clave;
        lote_->booFilas = true;
    }
    return true;
}

// Reads the rows of all the recipients of a declarant in one query and groups them by NIF and
// COD_REP. False sends booFilasRegistros back to the query for a single recipient. It needs a run
// and strSelectColumnas, both of which booFilasRegistros sees to before calling.
bool ClsM10T::booFilasDeclarante(const std::string& p_strNifRetenedor) {
    FilasDeclarante& todas = lote_->Todas;
    if (todas.booLeidas && todas.strNifRetenedor == p_strNifRetenedor) return todas.booValidas;
    todas = FilasDeclarante();
    // Marked as read before trying, with booValidas set only at the end. A declarant whose read
    // fails is therefore not tried again for each of its recipients; the line above returns the
    // same false.
    todas.booLeidas = true;
    todas.strNifRetenedor = p_strNifRetenedor;
    try {
        const std::shared_ptr<db::Database> base = s.BDEscritura.Dtb();
        if (base == nullptr) return false;
        auto rst = base->openRecordset(strSelectColumnas + " WHERE NIF_RET = [P_NIF_RET] ORDER BY COD_PER",
                                       {{"P_NIF_RET", vb::Variant(p_strNifRetenedor)}}, db::options::Snapshot260);
        int nif = -1, codRep = -1;
        for (int i = 0; i < rst->fieldCount(); ++i) {
            const std::string clave = vb::UCase(vb::Trim(rst->fieldInfo(i).name));
            const bool repetida = std::find(todas.Claves.begin(), todas.Claves.end(), clave) != todas.Claves.end();
            // A repeated column keeps its place with an empty name, so positions in Claves still
            // match the fields of the recordset. Only the first column of a name can be looked up
            // by it.
            todas.Claves.push_back(repetida ? std::string() : clave);
            if (!repetida && clave == "NIF") nif = i;
            if (!repetida && clave == "COD_REP") codRep = i;
        }
        // Without both keys among the columns each recipient is asked for on its own.
        if (nif < 0 || codRep < 0) return false;
        // As the recipient's own query gives a row: a value per column, keyed by the column's
        // first name.
        for (const std::string& clave : todas.Claves) {
            if (clave.empty()) todas.Plantilla.add(std::string());
            else todas.Plantilla.add(std::string(), clave);
        }
        const ClavePerceptorNoCase menor;
        // Remembers the group of the previous row, so that consecutive rows of one recipient are
        // added without searching the map.
        auto ultimo = todas.Grupos.end();
        while (!rst->eof()) {
            std::vector<std::string> valores;
            valores.reserve(todas.Claves.size());
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const db::Field campo = rst->field(i);
                valores.push_back(campo.isNull() ? std::string() : campo.text());
            }
            // The rows come by row number, mostly one recipient after another in key order.
            std::pair<std::string, std::string> perceptor(valores[static_cast<std::size_t>(nif)],
                                                          valores[static_cast<std::size_t>(codRep)]);
            // The end is only a hint. When a recipient's rows are not consecutive, try_emplace
            // returns the group that already exists and the row joins it. As the query sorts by
            // COD_PER, each group keeps ascending row numbers, which booCodPer needs to find the
            // lowest one first.
            if (ultimo == todas.Grupos.end() || menor(ultimo->first, perceptor) || menor(perceptor, ultimo->first))
                ultimo = todas.Grupos.try_emplace(todas.Grupos.end(), std::move(perceptor));
            ultimo->second.push_back(std::move(valores));
            rst->moveNext();
        }
        rst->close();
    } catch (...) {
        todas.Grupos.clear();
        return false;  // each recipient's own query meets the fault and shows it
    }
    // Set once the map is complete, so that the first search starts at the lowest key. Callers use
    // it only after a true result, which is not given before this point.
    todas.Siguiente = todas.Grupos.begin();
    todas.booValidas = true;
    return true;
}

// Returns the rows of one connection for the recipients of a declarant, keyed by NIF. The caller
// must check booValidas, because an entry comes back even when the connection does not suit this
// way of reading. Needs a run.
ClsM10T::FilasPorNif& ClsM10T::FilasConexionPorNif(const std::string& p_strNifRetenedor,
                                                          const std::string& p_strConexion) {
    if (lote_->strNifConexiones != p_strNifRetenedor) {
        // All connections are dropped together when the declarant changes, since their rows were
        // limited to the previous one's recipients.
        lote_->Conexiones.clear();
        lote_->strNifConexiones = p_strNifRetenedor;
    }
    const auto hallada = lote_->Conexiones.find(p_strConexion);
    if (hallada != lote_->Conexiones.end()) return hallada->second;
    // The entry is created before the checks, so a connection that fails one of them is remembered
    // too and is not examined again for the next recipient.
    FilasPorNif& filas = lote_->Conexiones[p_strConexion];
    try {
        filas.Select = TELVO_MAIN::SelectConexionPorClaves(s.GestorConexSQL, p_strConexion);
        // The map has a single NIF as its key, so only a connection with exactly one key can be
        // served, and the next test requires that key to be the text property NIF of PERCEPTOR.
        if (filas.Select.strSQL.empty() || filas.Select.Claves.size() != 1) return filas;
        const clsConexionCampo& clave = *filas.Select.Claves.front();
        if (clave.strTipo() != "TXT" || vb::UCase(clave.strObjeto()) != OBJ_PER || vb::UCase(clave.strPropiedad()) != "NIF")
            return filas;
        // The key's column among the connection's, in the order of the SELECT.
        int columna = 0;
        // The key field is recognised by its address, not its name, and the count before it gives
        // its position. For a key that is the third field, columna ends as 2, matching the field
        // numbers of the recordset, which start at 0.
        for (const clsConexionCampo& campo : s.GestorConexSQL.Conexiones().find(p_strConexion)->Tablas().item(1).Campos()) {
            if (&campo == &clave) break;
            ++columna;
        }
        const std::string& texto = filas.Select.strSQL;
        // Replaces the condition for one recipient by one that covers all those of the declarant,
        // leaving the column list as it was so that columna still holds.
        const std::string sql = texto.substr(0, texto.find(" WHERE ")) + " WHERE " + clave.strNombreSQL() +
                                " IN (SELECT NIF FROM PERCEPTOR WHERE NIF_RET = [P_NIF_RET])";
        const std::shared_ptr<db::Database> base = s.BDEscritura.Dtb();
        if (base == nullptr || !base->isOpen()) return filas;
        auto rst = base->openRecordset(sql, {{"P_NIF_RET", vb::Variant(p_strNifRetenedor)}}, db::options::Snapshot260);
        if (columna >= rst->fieldCount()) return filas;
        for (; !rst->eof(); rst->moveNext()) {
            FilaPorNif fila;
            std::string nif;
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const db::Field campo = rst->field(i);
                const std::string valor = campo.isNull() ? std::string() : campo.text();
                if (i == columna) nif = valor;
                fila.Valores.push_back(vb::Trim(valor));
            }
            // A key found twice is left to its own query, which picks the row. The rows come
            // mostly in key order: each is offered at the end first.
            const std::size_t antes = filas.Filas.size();
            const auto sitio = filas.Filas.emplace_hint(filas.Filas.end(), std::move(nif), std::move(fila));
            // An unchanged size means the key was already there, and the hint insertion returned
            // the earlier entry. That entry is marked so that booRecuperarConexionPerceptor passes
            // it over.
            if (filas.Filas.size() == antes) sitio->second.booUnica = false;
        }
        rst->close();
        filas.Siguiente = filas.Filas.begin();
        filas.booValidas = true;
    } catch (...) {
        filas.Filas.clear();
        filas.booValidas = false;  // each recipient's own query meets the fault and shows it
    }
    return filas;
}

// Loads one connection of a recipient from the rows read for the whole run, and goes to the
// database for it when they give no single answer. booCargarPerceptor hands this out only inside a
// run, which FilasConexionPorNif requires.
bool ClsM10T::booRecuperarConexionPerceptor(const std::string& p_strNifRetenedor, const std::string& p_strConexion,
                                            DatosObjetos& p_Datos) {
    const auto general = [&] {
        return TELVO_MAIN::booRecuperarDatosConexion(p_strConexion, p_Datos, s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    };
    FilasPorNif& filas = FilasConexionPorNif(p_strNifRetenedor, p_strConexion);
    if (!filas.booValidas) return general();
    const FilaPorNif* hallada = nullptr;
    try {
        std::vector<db::Parameter> valores;
        if (TELVO_MAIN::booValoresClaveTexto(filas.Select, p_Datos, s.GestorObjetos, valores) &&
            !valores.front().value.isNull()) {
            // The recipients of a run mostly come in key order, so the entry after the last one
            // found is usually the one wanted.
            const auto fila = buscarDesde(filas.Filas, filas.Siguiente, valores.front().value.toString());
            if (fila != filas.Filas.end() && fila->second.booUnica) hallada = &fila->second;
        }
    } catch (...) {
        hallada = nullptr;  // the general way meets the same fault and shows it
    }
    // A NIF the run's rows do not hold may still have its row: the general way looks.
    if (hallada == nullptr) return general();
    return ui::trappedBool("Recuperar datos conexion", [&] {
        // The values are added without names and in the order of the SELECT, so booBAS_MEM can
        // match them to the connection's fields by position only.
        FilaConsulta fila;
        fila.reserve(hallada->Valores.size());
        for (const std::string& valor : hallada->Valores) fila.add(valor);
        s.GestorConexSQL.booBAS_MEM(p_strConexion, fila, p_Datos, s.GestorObjetos);
        return true;
    });
}

// Orders by NIF and, when these are equal, by COD_REP, both without regard to case. Recipients
// written "a1" and "A1" with the same COD_REP therefore share one group.
bool ClsM10T::ClavePerceptorNoCase::operator()(const std::pair<std::string, std::string>& a,
                                              const std::pair<std::string, std::string>& b) const {
    if (const int nif = db::compareNoCase(a.first, b.first)) return nif < 0;
    return db::compareNoCase(a.second, b.second) < 0;
}

// Ignores case, so two spellings of a NIF that differ only in that count as the same key.
bool ClsM10T::NifNoCase::operator()(const std::string& a, const std::string& b) const {
    return db::compareNoCase(a, b) < 0;
}

// Tells whether looking for a saved certificate is worthwhile. False is given only when the
// declarant's full list was read and lacks this key; outside a run, or when the list cannot be
// read, the answer is true and the lookup itself decides.
bool ClsM10T::booPuedeEstarGuardado(const DatosObjetos& p_Datos) {
    if (!lote_) return true;
    const std::string nifRet = vb::Trim(leerRetenedor_.str(claves().nif, p_Datos.item(OBJ_RET)));
    if (!lote_->booGuardados || lote_->strNifGuardados != nifRet) {
        lote_->Guardados.clear();
        // Cleared before the query, so a failed read does not leave an empty list that passes for
        // "nothing saved". The next certificate then tries to read the list again.
        lote_->booGuardados = false;
        ResultadoConsulta filas;
        // Without the list every certificate is looked up.
        if (!s.BDEscritura.booRecuperarDatosSQL(
                "SELECT M10T_PER_NIF, M10T_COD_REP, EJERCICIO FROM M10T WHERE M10T_RET_NIF = [P_NIF_RET]",
                {{"P_NIF_RET", vb::Variant(nifRet)}}, filas))
            return true;
        for (const FilaConsulta& fila : filas)
            lote_->Guardados.insert(strClaveGuardado(fila.item(1), fila.item(2), lngBAS_MEM(fila.item(3), 0)));
        lote_->strNifGuardados = nifRet;
        lote_->booGuardados = true;
    }
    if (lote_->Guardados.empty()) return false;
    const ValoresObjeto& perceptor = p_Datos.item(OBJ_PER);
    return lote_->Guardados.count(strClaveGuardado(leerPerceptor_.str(claves().nif, perceptor),
                                                   leerPerceptor_.str(claves().codRep, perceptor),
                                                   leerCertificado_.lng(claves().ejercicio, p_Datos.item(OBJ_M10T)))) > 0;
}

// Both sides of the comparison, the list read from M10T and the certificate being loaded, must go
// through here. For example " ab1 ", "0" and 2005 give AB1, 0 and 2005 joined by line breaks.
std::string ClsM10T::strClaveGuardado(const std::string& p_strNif, const std::string& p_strCodRep,
                                      std::int32_t p_lngEjercicio) {
    // Keys compare as the database does: without regard to case.
    return vb::UCase(vb::Trim(p_strNif)) + '\n' + vb::UCase(vb::Trim(p_strCodRep)) + '\n' + std::to_string(p_lngEjercicio);
}

// Starts a run: from here on lote_ is set, and the methods that test it begin to keep and reuse
// data. Use one Lote at a time for an object, because a second would replace the data of the first
// and its end would finish both.
ClsM10T::Lote::Lote(ClsM10T& p_M10T) : m10t_(p_M10T) { m10t_.lote_ = std::make_unique<DatosLote>(); }

// Ends the run and discards all it kept, including the output file it holds open. The ClsM10T must
// still exist at this point, as only a reference to it is stored.
ClsM10T::Lote::~Lote() { m10t_.lote_.reset(); }

// Offers to the aggregators the recipient's rows that belong to the certificate's year. It leaves
// them filled; booCargarCertificado then has the amounts added and empties them, on failure as
// well.
bool ClsM10T::booRecuperardatos10T(const DatosObjetos& p_Datos) {
    return ui::trappedBool("Funciones generales de colecciones booRecuperardatos10T", [&] {
        const std::string nifRet = leerRetenedor_.str(claves().nif, p_Datos.item(OBJ_RET));
        const std::string nif = leerPerceptor_.str(claves().nif, p_Datos.item(OBJ_PER));
        const std::string codRep = leerPerceptor_.str(claves().codRep, p_Datos.item(OBJ_PER));
        // The recipient's rows are read once, with the columns its connection maps, and each
        // becomes a PERCEPTOR instance as the recipient entity loads it; a run keeps those
        // instances for the recipient's other years.
        ResultadoConsulta propias;
        const ResultadoConsulta* filas = nullptr;
        if (!booFilasRegistros(nifRet, nif, codRep, propias, filas)) return false;
        bool ok = true;
        std::vector<ValoresObjeto> propios;
        std::vector<ValoresObjeto>* registros = &propios;
        if (lote_ && lote_->booRegistros) {
            registros = &lote_->Registros;
        } else {
            // Loading a row needs a writable declarant next to the recipient, while p_Datos is
            // constant, so a copy serves for all the rows.
            ValoresObjeto declarante = p_Datos.item(OBJ_RET);
            propios.reserve(static_cast<std::size_t>(filas->count()));
            for (const FilaConsulta& fila : *filas) {
                ValoresObjeto fila190;
                NuevaInstancia(OBJ_PER, fila190);
                {
                    DatosPrestados prestados;
                    prestados.prestar(OBJ_PER, fila190).prestar(OBJ_RET, declarante);
                    if (!s.GestorConexSQL.booBAS_MEM(CON_PERCEPTOR, fila, prestados.datos(), s.GestorObjetos)) ok = false;
                }
                propios.push_back(std::move(fila190));
            }
            // Kept for the run only if every row loaded, so after a failure the next year loads
            // them again and reports it too. The move empties propios, which is why registros has
            // to point to the new place.
            if (lote_ && ok) {
                lote_->Registros = std::move(propios);
                lote_->booRegistros = true;
                registros = &lote_->Registros;
            }
        }
        // The certificate years: every accrual year with social-security expenses.
        vb::Collection<std::int32_t> ejercicios;
        AgregarEjercicio(EjercicioPrograma, ejercicios);
        for (const ValoresObjeto& fila190 : *registros)
            if (leerPerceptor_.cur(claves().gastos, fila190) != vb::Currency())
                AgregarEjercicio(leerPerceptor_.lng(claves().devengo, fila190), ejercicios);
        const std::int32_t ejercicio = leerCertificado_.lng(claves().ejercicio, p_Datos.item(OBJ_M10T));
        for (const ValoresObjeto& fila190 : *registros) {
            std::int32_t devengo = leerPerceptor_.lng(claves().devengo, fila190);
            // The year put in place of 0 only decides which certificate takes the row. The
            // aggregators get the row as Leer reads it and make their own decision about year 0.
            if (devengo == 0) devengo = EjercicioPrograma;
            // The program year's certificate also gathers the rows of every year without one of its own.
            const bool pertenece =
                ejercicio == EjercicioPrograma
                    ? devengo == EjercicioPrograma || !ejercicios.find("K_" + std::to_string(devengo))
                    : devengo == ejercicio;
            // Take a 2004 row with expenses and a 2005 row without. The years are 2006 and 2004,
            // so the 2004 certificate takes the first row and the 2006 one takes the second, which
            // ClsAtrasos then keeps as arrears if its key is an ordinary one.
            if (!pertenece) continue;
            // Read once for the six.
            const FilaPerceptor fila = colAcumuladores.item(1)->Leer(fila190);
            for (const auto& acumulador : colAcumuladores)
                if (!acumulador->booAñadirRegistro(fila, ejercicio)) ok = false;
        }
        return ok;
    });
}

// Loads the declarant, or copies it if the run's last one had the same NIF. A failed load is not
// kept, so the next certificate tries again.
bool ClsM10T::booCargarDeclarante(const std::string& p_strNif, ValoresObjeto& p_Retenedor) {
    if (lote_ && lote_->booDeclarante && lote_->strNifDeclarante == p_strNif) {
        p_Retenedor = lote_->Declarante;
        return true;
    }
    if (!clsRetenedor(s).booBAS_MEM(p_Retenedor, p_strNif)) return false;
    if (lote_) {
        lote_->strNifDeclarante = p_strNif;
        lote_->Declarante = p_Retenedor;
        std::as_const(lote_->Declarante).begin();  // its properties put in order once, not in every copy
        lote_->booDeclarante = true;
    }
    return true;
}

// Loads one recipient row together with its connections. A run keeps the last recipient with the
// outcome of its load, so asking for the other years of the same one returns the same instance and
// the same result, even when that was a failure.
bool ClsM10T::booCargarPerceptor(ValoresObjeto& p_Retenedor, const std::string& p_strNifRetenedor,
                                 const std::string& p_strNif, const std::string& p_strCodRep, std::int32_t p_lngCodPer,
                                 ValoresObjeto& p_Perceptor) {
    const std::string clave =
        p_strNifRetenedor + '\n' + p_strNif + '\n' + p_strCodRep + '\n' + std::to_string(p_lngCodPer);
    if (lote_ && lote_->booPerceptor && lote_->strClavePerceptor == clave) {
        p_Perceptor = lote_->Perceptor;
        return lote_->booPerceptorCargado;
    }
    // The row of that number among the recipient's rows the run read already, if it is there.
    const FilaConsulta* fila = nullptr;
    // The kept rows serve only if they are this same recipient's; the key must be joined exactly
    // as in booFilasRegistros. If none has the number, fila stays null.
    if (lote_ && lote_->booFilas && lote_->strClaveFilas == p_strNifRetenedor + '\n' + p_strNif + '\n' + p_strCodRep)
        for (const FilaConsulta& f : lote_->Filas)
            if (lngBAS_MEM(f.item("COD_PER"), 0) == p_lngCodPer) {
                fila = &f;
                break;
            }
    // Left empty outside a run, where there are no shared rows for booRecuperarConexionPerceptor
    // to use.
    clsPerceptor::Recuperar recuperar;
    if (lote_)
        recuperar = [&](const std::string& p_strConexion, DatosObjetos& p_Datos) {
            return booRecuperarConexionPerceptor(p_strNifRetenedor, p_strConexion, p_Datos);
        };
    const bool ok =
        clsPerceptor(s).booBAS_MEM(p_Perceptor, p_Retenedor, p_strNif, p_strCodRep, p_lngCodPer, fila, recuperar);
    if (lote_) {
        lote_->strClavePerceptor = clave;
        lote_->Perceptor = p_Perceptor;
        lote_->booPerceptorCargado = ok;
        lote_->booPerceptor = true;
    }
    return ok;
}

// Produces the three instances of one certificate: DEC_10T, RETENEDOR and PERCEPTOR. If the
// declarant cannot be loaded p_Declaraciones comes back empty; if only the recipient fails, it is
// still filled and the result is false.
bool ClsM10T::booCalcularDeclaraciones10T(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                                          const std::string& p_strCodRep, std::int32_t p_lnCodPer,
                                          std::int32_t p_lngEjercicio, DatosObjetos& p_Declaraciones) {
    return ui::trappedBool("Funciones generales de colecciones:booCalcular10T", [&] {
        p_Declaraciones.clear();
        ValoresObjeto retenedor, perceptor, m10t;
        if (!booCargarDeclarante(p_strNifRetenedor, retenedor)) return false;
        bool ok = booCargarPerceptor(retenedor, p_strNifRetenedor, p_strNifPerceptor, p_strCodRep, p_lnCodPer, perceptor);
        // The result is not used because it is also false for a certificate that has simply never
        // been saved. What this method returns depends on the recipient's load.
        booCargarCertificado(m10t, retenedor, perceptor, p_lngEjercicio);
        // This compares text, not numbers: "0" and an empty code leave the name alone, while "1"
        // puts NOMBRE_REP in its place. It comes after the certificate is loaded and changes the
        // local instance only, so the recipient kept by the run still has its own name.
        if (p_strCodRep > "0")
            Asignar(s, OBJ_PER, "NOMBRE", vb::Variant(strValor(s, OBJ_PER, "NOMBRE_REP", perceptor)), perceptor);
        p_Declaraciones.add(std::move(m10t), OBJ_M10T);
        p_Declaraciones.add(std::move(retenedor), OBJ_RET);
        p_Declaraciones.add(std::move(perceptor), OBJ_PER);
        return ok;
    });
}

// Collects the printable texts of the four objects, all of which must be present in p_Datos. One
// that fails does not stop the rest, but makes the result false.
bool ClsM10T::booCargarMAC(const DatosObjetos& p_Datos, MAC& p_MAC_FIC) {
    return ui::trappedBool("Cargar MAC", [&] {
        bool ok = true;
        for (const char* objeto : {OBJ_M10T, OBJ_RET, OBJ_PER, OBJ_OTROS})
            if (!booAgregarMAC(objeto, p_Datos.item(objeto), p_MAC_FIC)) ok = false;
        // This call receives the map and the labels but no instance, so the objects' values have
        // to be in the map before it.
        for (const char* objeto : {OBJ_PER, OBJ_OTROS})
            TELVO_MAIN::AgregarDatosDuplicados(p_MAC_FIC, Etiquetadas.de(objeto));
        return ok;
    });
}

bool ClsM10T::booAgregarMAC(const std::string& p_strObjeto, const ValoresObjeto& p_Instancia, MAC& p_MAC_FIC) {
    // A run's certificates share the declarant and the filing values.
    if (lote_ && (p_strObjeto == OBJ_RET || p_strObjeto == OBJ_OTROS))
        return lote_->Textos.booAgregar(s, p_strObjeto, p_Instancia, p_MAC_FIC);
    // The certificate and the recipient differ from one certificate to the next, so their texts
    // are made anew each time.
    return s.GestorObjetos.booObtenerMAC_FIC(p_Instancia, p_strObjeto, p_MAC_FIC, vb::Variant(false));
}

// Turns the properties of an object that have a box number into records, one per box with a value,
// in the order the catalogue lists them. The box list is worked out at the first call for each
// object and then kept in Partidas for the life of this ClsM10T.
bool ClsM10T::booRecuperarPartidas(const std::string& p_strObjeto, const DatosObjetos& p_Datos,
                                   std::vector<std::string>& p_Lineas) {
    return ui::trappedBool("Recuperar partidas", [&] {
        const ValoresObjeto& instancia = p_Datos.item(p_strObjeto);
        auto cajas = Partidas.find(p_strObjeto);
        if (cajas == Partidas.end()) {
            // The catalogue does not change while the program runs: its boxes are read once.
            ListaNombres propiedades;
            s.GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
            std::vector<Partida> lista;
            for (const std::string& propiedad : propiedades) {
                const std::int32_t partida = s.GestorObjetos.lngPartida(p_strObjeto, propiedad);
                if (partida <= 0) continue;
                const std::string tipo = s.GestorObjetos.strTipoDato(p_strObjeto, propiedad);
                // An amount is recognised by IMPORTE anywhere in the type name, while the other
                // two types must match exactly. Properties of other types stay in the list but
                // write no record.
                const Partida::Clase clase = tipo.find("IMPORTE") != std::string::npos ? Partida::Importe
                                             : tipo == "ENTERO"                         ? Partida::Entero
                                             : tipo == "TEXTO"                          ? Partida::Texto
                                                                                        : Partida::Otra;
                lista.push_back({propiedad, partida, clase, vb::FoldedKey(propiedad)});
            }
            cajas = Partidas.emplace(p_strObjeto, std::move(lista)).first;
        }
        bool ok = true;
        // Builds one record from its type, its box number and the values that follow. The inner
        // block ends the refilling of ValoresPartida_ before the list is handed on to be
        // formatted.
        const auto agregar = [&](const std::string& tipo, std::int32_t partida, std::initializer_list<vb::Variant> valor) {
            {
                vb::Collection<vb::Variant>::Refill lista(ValoresPartida_);
                lista.next() = vb::Variant(tipo);
                lista.next() = vb::Variant(partida);
                for (const vb::Variant& v : valor) lista.next() = v;
            }
            std::string registro = Procesador10T.strCOL_FTO(tipo, ValoresPartida_);
            if (registro.empty()) ok = false;  // a record that cannot be built is never written short
            else p_Lineas.push_back(std::move(registro));
        };
        static const std::string importes = "P00IM", enteros = "P00FE", textos = "P00TX";
        const PropiedadesObjeto lector(s, p_strObjeto);
        for (const auto& [propiedad, partida, clase, clave] : cajas->second) {
            switch (clase) {
            case Partida::Importe: {
                const vb::Currency importe = lector.cur(clave, instancia);
                if (importe != vb::Currency()) {
                    // Amounts are written in cents, with the sign in a field of its own: -12.34
                    // becomes -1234 and goes out as "-" and "1234". A zero amount writes nothing.
                    const std::int64_t centimos = (importe * 100).toInteger();
                    agregar(importes, partida,
                            {vb::Variant(std::string(centimos < 0 ? "-" : "+")),
                             vb::Variant(std::to_string(centimos < 0 ? -centimos : centimos))});
                }
                break;
            }
            case Partida::Entero: {
                const std::int32_t valor = lector.lng(clave, instancia);
                // Zero and negative whole numbers write no record, unlike amounts, where only zero
                // is left out.
                if (valor > 0) agregar(enteros, partida, {vb::Variant(valor)});
                break;
            }
            case Partida::Texto: {
                const std::string valor = lector.str(clave, instancia);
                if (!valor.empty()) agregar(textos, partida, {vb::Variant(valor)});
                break;
            }
            case Partida::Otra:
                break;
            }
        }
        return ok;
    });
}

// Writes the lines of one certificate in Windows-1252, each ended by CR and LF. p_Lineas is
// emptied once everything has been encoded, so after a failed write the caller no longer has the
// lines.
bool ClsM10T::booGuardarRegistrosM10T(std::vector<std::string>& p_Lineas, const std::string& p_strFichero) {
    return ui::trappedBool("Guardar Registros M10T", [&] {
        // Encoded whole first, so that a line that cannot be written leaves the file as it was.
        std::string bloque;
        for (const std::string& linea : p_Lineas) {
            bloque += vb::encodeOrRaise(linea, vb::CodePage::Windows1252);
            bloque += "\r\n";
        }
        p_Lineas.clear();
        if (!lote_) {
            os::FileWriter fichero(p_strFichero);
            fichero.append(bloque);
            fichero.close();
            return true;
        }
        // A run keeps the file open, each certificate written whole as it comes.
        std::unique_ptr<os::FileWriter>& fichero = lote_->Fichero;
        // The run holds one file at a time: a different path closes the current one before the new
        // one is opened.
        if (fichero && fichero->path() != p_strFichero) fichero.reset();
        if (!fichero) fichero = std::make_unique<os::FileWriter>(p_strFichero);
        try {
            fichero->append(bloque);
        } catch (...) {
            fichero.reset();  // reopened for the next certificate
            throw;
        }
        return true;
    });
}

// Writes one certificate as records R01, R04 and R05, followed by the boxes of RETENEDOR and then
// those of DEC_10T. The lines are gathered in memory first, and a failure in one part does not
// stop the later ones, so all faults are met in a single pass.
bool ClsM10T::booCrearFicheroDatosM10T(const DatosObjetos& p_Datos, const std::string& p_strFichero) {
    return ui::trappedBool("(Modelo 10T) ObtenerRegistros", [&] {
        // A run fills one MAC again for each certificate, its storage kept.
        MAC propia;
        MAC& mac = lote_ ? lote_->Textos10T : propia;
        // In a run the map still holds the previous certificate's texts, which would otherwise mix
        // with this one's.
        mac.clear();
        std::vector<std::string> lineas;
        bool ok = booCargarMAC(p_Datos, mac);
        if (ok) {
            vb::Collection<std::string> registros;
            if (!booAgregarRegistros(Procesador10T, {"R01", "R04", "R05"}, ValoresRegistros_.valoresTomados(mac), registros))
                ok = false;
            for (std::string& registro : registros) lineas.push_back(std::move(registro));
        }
        if (!booRecuperarPartidas(OBJ_RET, p_Datos, lineas)) ok = false;
        if (!booRecuperarPartidas(OBJ_M10T, p_Datos, lineas)) ok = false;
        // Only a whole certificate is appended: the print module reads the file as it stands.
        return ok && booGuardarRegistrosM10T(lineas, p_strFichero);
    });
}
