/*
 * Keeps one open database in dtb_ and hands its raw pointer to objSGBD, which composes and runs
 * the SQL, while code lists, WHERE texts and bound reads are worked out here. A list travels from
 * booAgregarLista through booCrearLista to booRecuperarDatos, whose conditions strConstruirWhere
 * first turns into text. booConectar or the Dtb setter has to supply a database before anything is
 * read. The read and list methods turn exceptions into a message box and a false result.
 */
#include "data/db/clsInterfazAlmacDAO36.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// The decimal text of the leading number of a code: "08" gives "8", "X1" gives "0".
std::string codigoNumerico(const std::string& code) {
    // Whole values below 1e15 are printed as integers, a limit that keeps the cast well inside
    // long long: "007" gives "7".
    const double value = vb::Val(code);
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    // Fractions and larger values take the shortest text that reads back as the same double:
    // "2.50" gives "2.5". The buffer holds that form of every double, so ec is not consulted.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

// The close is explicit because the pointer is shared: reset alone only gives up this object's
// share. An exception leaving a destructor would end the program, so a failing close is swallowed.
clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() {
    try {
        if (dtb_) dtb_->close();
    } catch (...) {
    }
    dtb_.reset();
}

// A null handle is passed on as it is: objSGBD raises inside its own try, so the caller gets false
// and an error number, as for a failed statement.
bool clsInterfazAlmacDAO36::booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return objSGBD.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, dtb_.get());
}

bool clsInterfazAlmacDAO36::booConectar(const std::string& p_strBD, bool p_booExclusivo, bool p_booSoloLectura) {
    CerrarBD();  // a failed connect must not leave a handle to the closed database
    // The last argument is the no-messages flag, fed from p_booExclusivo: a failed exclusive open
    // returns false silently, while a shared one offers Retry and Cancel.
    return objSGBD.booAbrirBaseDatos(dtb_, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo);
}

bool clsInterfazAlmacDAO36::booCrearLista(const std::string& p_strCampoCodigo, bool p_booCodigoNumerico,
                                          const std::string& p_strCampoDesCas, const std::string& p_strCampoDesEus,
                                          const std::string& p_strCampoOrden, const std::string& p_strTabla,
                                          bool p_booKeyOrden, ListaCodigos& p_Lista) {
    ListaNombres campos, tablas, orden;
    // Rows come back without keys, so the order of these adds fixes the positions read below: 1
    // the code, 2 and 3 the descriptions, 4 the order value, present only with p_booKeyOrden.
    campos.add(p_strCampoCodigo);
    campos.add(p_strCampoDesCas);
    campos.add(p_strCampoDesEus);
    if (p_booKeyOrden) campos.add(p_strCampoOrden);
    tablas.add(p_strTabla);
    orden.add(p_strCampoOrden);
    OpcionesConsulta opciones;
    ResultadoConsulta filas;
    if (!booRecuperarDatos(campos, tablas, opciones, orden, filas)) return false;
    try {
        for (const auto& fila : filas) {
            EntradaLista entry;
            entry.CODIGO = vb::UCase(vb::Trim(fila.item(1)));
            // Converted before the key is built, so both carry the same form: a stored "08" gives
            // CODIGO "8" and key "K_8".
            if (p_booCodigoNumerico) entry.CODIGO = codigoNumerico(entry.CODIGO);
            entry.DES_CAS = vb::Trim(fila.item(2));
            entry.DES_EUS = vb::Trim(fila.item(3));
            const std::string key = "K_" + (p_booKeyOrden ? fila.item(4) : entry.CODIGO);
            p_Lista.add(std::move(entry), key);
        }
        return true;
    } catch (...) {
        ui::showFailure("Crear Lista", ui::describeCurrentException());
        return false;
    }
}

bool clsInterfazAlmacDAO36::booAgregarLista(const std::string& p_strNombre, const std::string& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                                            const std::string& p_strCampoDesEus, const std::string& p_strCampoOrden,
                                            const std::string& p_strTabla, colListas& p_Listas, bool p_booKeyOrden) {
    try {
        // The list is filled in a local and moved in only when complete, so a failure halfway
        // leaves no partial list in p_Listas.
        ListaCodigos lista;
        if (!booCrearLista(p_strCampoCodigo, p_booCodigoNumerico, p_strCampoDesCas, p_strCampoDesEus, p_strCampoOrden,
                           p_strTabla, p_booKeyOrden, lista))
            return false;
        p_Listas.add(std::move(lista), vb::UCase(vb::Trim(p_strNombre)));
        return true;
    } catch (...) {
        ui::showFailure("Agregar Lista", ui::describeCurrentException());
        return false;
    }
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const std::string& p_strSQL, ResultadoConsulta& p_Datos,
                                                 bool p_booIndexar) {
    // These lists stay empty on purpose: with the SQL given, objSGBD takes the column names from
    // the first record.
    ListaNombres campos, tablas, orden;
    return objSGBD.booRecuperarDatos_Extendida(dtb_.get(), campos, tablas, std::string(), orden, p_Datos, p_strSQL,
                                               p_booIndexar);
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const std::string& p_strSQL,
                                                 const std::vector<db::Parameter>& p_Parametros,
                                                 ResultadoConsulta& p_Datos) {
    // Works on the recordset directly, without objSGBD. Values keep their blanks here, unlike in
    // the other overload, and rows read before a failure stay in p_Datos.
    return ui::trappedBool("booRecuperarDatos", [&] {
        p_Datos.clear();
        if (!dtb_) vb::raise(91);
        auto rst = dtb_->openRecordset(p_strSQL, p_Parametros, db::options::Snapshot260);
        static const std::vector<std::optional<vb::FoldedKey>> ninguna;
        // An empty result skips the key work and leaves the cached keys alone. The static vector
        // gives the reference something that outlives this statement.
        const auto& claves = rst->eof() ? ninguna : clavesColumnas(*rst).claves;
        while (!rst->eof()) {
            FilaConsulta fila;
            fila.reserve(claves.size());
            for (std::size_t i = 0; i < claves.size(); ++i) {
                const db::Field campo = rst->field(static_cast<int>(i));
                std::string texto = campo.isNull() ? std::string() : campo.text();
                // A column whose key was taken by an earlier one is still added, so positions keep
                // matching the column order.
                if (claves[i])
                    fila.add(std::move(texto), *claves[i]);
                else
                    fila.add(std::move(texto));
            }
            p_Datos.add(std::move(fila));
            rst->moveNext();
        }
        rst->close();
        return true;
    });
}

// Repeated reads with the same columns reuse the cached keys; the names must agree in number,
// order and exact spelling. The returned reference is to claves_, so its contents change at the
// next call that meets other columns.
const clsInterfazAlmacDAO36::ClavesColumnas& clsInterfazAlmacDAO36::clavesColumnas(const db::Recordset& p_Rst) {
    const int n = p_Rst.fieldCount();
    bool iguales = static_cast<std::size_t>(n) == claves_.nombres.size();
    for (int i = 0; iguales && i < n; ++i) iguales = p_Rst.fieldInfo(i).name == claves_.nombres[static_cast<std::size_t>(i)];
    if (iguales) return claves_;
    ClavesColumnas nuevas;
    for (int i = 0; i < n; ++i) {
        const std::string& nombre = p_Rst.fieldInfo(i).name;
        nuevas.nombres.push_back(nombre);
        vb::FoldedKey clave(vb::UCase(vb::Trim(nombre)));
        // Columns "Codigo" and "CODIGO" both give the key CODIGO: the first keeps it, the second
        // gets an empty optional.
        const bool tomada = std::any_of(nuevas.claves.begin(), nuevas.claves.end(), [&](const auto& otra) {
            return otra && otra->folded() == clave.folded();
        });
        if (tomada)
            nuevas.claves.emplace_back();
        else
            nuevas.claves.emplace_back(std::move(clave));
    }
    // Replaced only once fully built, so an exception above leaves the old names and keys matching
    // each other.
    claves_ = std::move(nuevas);
    return claves_;
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const std::string& p_strNombreQuery,
                                                 const ParametrosConsulta& p_colParametrosQuery,
                                                 ResultadoConsulta& p_colResultado) {
    return objSGBD.booObtenerDatosQuery(dtb_.get(), p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

// Each condition has its own try, so one call reports every bad condition. The text then lacks
// those conditions and must not be used after a false.
bool clsInterfazAlmacDAO36::strConstruirWhere(const OpcionesConsulta& p_Opciones, std::string& p_strWhere) {
    p_strWhere.clear();
    bool ok = true;
    for (const auto& opcion : p_Opciones) {
        try {
            // Name and literal are both ready before anything is appended, so a raise cannot leave
            // a dangling " AND ". Field EDAD of TIPO "NUMERICO" with value 5 adds [EDAD]=5.
            const std::string campo = db::bracketName(opcion.CAMPO);
            std::string literal;
            if (opcion.TIPO == "NUMERICO") {
                auto number = db::quoteNumber(opcion.VALOR);
                // A value that is not a number never reaches the statement.
                if (!number)
                    vb::raise(vb::err::TypeMismatch,
                              "El valor '" + opcion.VALOR + "' del campo '" + opcion.CAMPO + "' no es numérico.");
                literal = *number;
            } else {
                literal = db::quoteText(opcion.VALOR);
            }
            if (!p_strWhere.empty()) p_strWhere += " AND ";
            p_strWhere += campo + "=" + literal;
        } catch (...) {
            ui::showFailure("Construir Where", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(ListaNombres& p_Campos, ListaNombres& p_Tablas,
                                              OpcionesConsulta& p_Opciones, ListaNombres& p_CamposOrdenacion,
                                              ResultadoConsulta& p_Datos) {
    try {
        std::string where;
        // A WHERE without one of its conditions could select more records than asked for, so no
        // query runs, and earlier rows are removed lest they pass for the answer.
        if (!strConstruirWhere(p_Opciones, where)) {
            p_Datos.clear();
            return false;
        }
        // The empty last argument makes objSGBD compose the SELECT from the lists.
        return objSGBD.booRecuperarDatos(dtb_.get(), p_Campos, p_Tablas, where, p_CamposOrdenacion, p_Datos,
                                         std::string());
    } catch (...) {
        ui::showFailure("Recuperar Datos", ui::describeCurrentException());
        return false;
    }
}

// The handle is dropped even when the close fails, so later calls meet null and not a half-closed
// database. A second call does nothing.
void clsInterfazAlmacDAO36::CerrarBD() {
    try {
        if (dtb_) dtb_->close();
    } catch (...) {
    }
    dtb_.reset();
}

bool clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(ListaDiseño& p_Diseño) {
    return objSGBD.booValidarDiseñoBaseDatos(dtb_.get(), p_Diseño);
}

bool clsInterfazAlmacDAO36::booCargarColeccion(ResultadoConsulta& p_Col, const std::string& p_strSQL,
                                               std::int32_t p_lngMaximo) {
    // The call below dereferences dtb_, so null has to be caught here; the calls through objSGBD
    // leave that check to it.
    if (!dtb_) {
        p_Col.clear();
        ui::showFailure("booBAS_CargarColeccion", vb::runtimeErrorText(91));
        return false;
    }
    return UTL_BAS::booBAS_CargarColeccion(*dtb_, p_Col, p_strSQL, p_lngMaximo, "");
}
