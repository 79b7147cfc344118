#include "main/model/clsModNifPublica.h"

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

// A table or column name in brackets; a name that could end the brackets is refused.
std::string nombre(const std::string& p_strNombre) {
    const std::string limpio = vb::Trim(p_strNombre);
    if (limpio.empty() || limpio.find(']') != std::string::npos || limpio.find('[') != std::string::npos)
        vb::raise(vb::err::InvalidCall, "Nombre de tabla o campo no válido: " + p_strNombre);
    return "[" + limpio + "]";
}

std::string literal(const vb::Variant& p_valor) {
    switch (p_valor.type()) {
        case vb::VarType::String:
            return db::quoteText(p_valor.toString());
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Boolean:
            return std::to_string(p_valor.toLong());
        default: {
            auto numero = db::quoteNumber(vb::Replace(p_valor.toString(), ",", "."));
            if (!numero) vb::raise(vb::err::TypeMismatch);
            return *numero;
        }
    }
}

bool hayFilas(db::Database& p_Dtb, const std::string& p_strSQL) {
    auto rst = p_Dtb.openRecordset(p_strSQL, db::options::Snapshot260);
    return !rst->eof();
}

long numeroError(const vb::Error& e) { return e.number(); }

}  // namespace

bool clsModNifPublica::booAgregarTabla(const std::string& p_strTabla, const std::string& p_strCampoNif) {
    return ui::trappedBool("Agregar Tabla", [&] {
        colTablas.add(TablaNif{p_strTabla, p_strCampoNif});
        return true;
    });
}

bool clsModNifPublica::booAgregarTablaDependiente(const std::string& p_strTablaPrincipal, const std::string& p_strTabla,
                                                  const std::string& p_strCampo) {
    return ui::trappedBool("Agregar Tabla", [&] {
        colDependientes.push_back({p_strTablaPrincipal, p_strTabla, p_strCampo});
        return true;
    });
}

bool clsModNifPublica::booNifEnUso(db::Database& p_Dtb, const std::string& p_strNif) const {
    for (const auto& par : colTablas) {
        const std::string campo = nombre(par.CAMPO);
        if (hayFilas(p_Dtb, "SELECT " + campo + " FROM " + nombre(par.TABLA) + " WHERE " + campo + " = " +
                                db::quoteText(p_strNif)))
            return true;
    }
    return false;
}

void clsModNifPublica::ModificarDependientes(db::Database& p_Dtb, const std::string& p_strTabla,
                                             const std::string& p_strNifAnterior,
                                             const std::string& p_strNifNuevo) const {
    for (const auto& dependiente : colDependientes) {
        if (!vb::EqualText(vb::Trim(dependiente.TABLA_PRINCIPAL), vb::Trim(p_strTabla))) continue;
        if (!p_Dtb.hasTable(vb::Trim(dependiente.TABLA))) continue;
        const auto campos = p_Dtb.tableDef(vb::Trim(dependiente.TABLA)).fields;
        if (std::none_of(campos.begin(), campos.end(),
                         [&](const db::FieldInfo& f) { return vb::EqualText(f.name, vb::Trim(dependiente.CAMPO)); }))
            continue;
        // Where a cascade carried the rows already, no row holds the old NIF any more.
        const std::string campo = nombre(dependiente.CAMPO);
        p_Dtb.execute("UPDATE " + nombre(dependiente.TABLA) + " SET " + campo + " = " + db::quoteText(p_strNifNuevo) +
                          " WHERE " + campo + " = " + db::quoteText(p_strNifAnterior),
                      db::options::FailOnError);
    }
}

bool clsModNifPublica::booModificacionNif(const std::string& p_strTabla, const std::string& p_strCampoNif,
                                          const std::string& p_strMensajeDup, const std::string& p_strNifAnterior,
                                          const std::string& p_strNifNuevo, db::Database& p_Dtb,
                                          std::string& p_strMensaje, bool /*p_booTMP1*/, bool /*p_booTMP2*/,
                                          bool /*p_booTMP3*/, const std::string& p_strCampo,
                                          const vb::Variant& p_varValor, bool& p_booExistente) {
    p_strMensaje.clear();
    p_booExistente = false;
    try {
        const std::string personas = nombre(strTablaPersonas);
        const std::string nifPersonas = nombre(strCampoNifPersonas);
        const bool enUso = booNifEnUso(p_Dtb, p_strNifNuevo);
        if (enUso) {
            auto rst = p_Dtb.openRecordset("SELECT " + nombre(strCampoNombrePersonas) + " FROM " + personas +
                                               " WHERE " + nifPersonas + " = " + db::quoteText(p_strNifNuevo),
                                           db::options::Snapshot260);
            const std::string nombrePersona = rst->eof() ? std::string() : vb::Trim(rst->field(0).text());
            rst->close();
            if (!nombrePersona.empty()) {
                const std::string pregunta = strMSG_NifCoincidente + "\r\n\r\n" + p_strNifNuevo + " - " + nombrePersona +
                                             "\r\n\r\n" + strMSG_DeseaContinuar;
                if (ui::msgBox(pregunta, ui::style::YesNoCancel | ui::style::Question, strTitulo) != ui::Answer::Yes)
                    return false;
                p_booExistente = true;
            }
        }

        std::string actualizar = "UPDATE " + nombre(p_strTabla) + " SET " + nombre(p_strCampoNif) + " = " +
                                 db::quoteText(p_strNifNuevo) + " WHERE " + nombre(p_strCampoNif) + " = " +
                                 db::quoteText(p_strNifAnterior);
        const bool unaFila = !vb::Trim(p_strCampo).empty();
        if (unaFila) actualizar += " AND " + nombre(p_strCampo) + " = " + literal(p_varValor);

        struct Abandono {};
        try {
            db::inTransaction(p_Dtb, [&] {
                // A left-over persons row of a NIF that no registered table uses gives way to
                // the old NIF's person data.
                if (!enUso)
                    p_Dtb.execute("DELETE FROM " + personas + " WHERE " + nifPersonas + " = " +
                                      db::quoteText(p_strNifNuevo),
                                  db::options::FailOnError);
                try {
                    p_Dtb.execute(actualizar, db::options::FailOnError);
                } catch (const vb::Error& e) {
                    if (numeroError(e) == db::jet::DuplicateKey) {
                        p_strMensaje = p_strMensajeDup;
                        throw Abandono{};
                    }
                    if (numeroError(e) != db::jet::NoRelatedRecord) throw;
                    if (!booDuplicarRegistro(p_Dtb, p_strNifAnterior, p_strNifNuevo)) throw Abandono{};
                    try {
                        p_Dtb.execute(actualizar, db::options::FailOnError);
                    } catch (const vb::Error& e2) {
                        if (numeroError(e2) == db::jet::DuplicateKey || numeroError(e2) == db::jet::NoRelatedRecord)
                            throw Abandono{};
                        throw;
                    }
                }
                if (!unaFila) ModificarDependientes(p_Dtb, p_strTabla, p_strNifAnterior, p_strNifNuevo);
            });
        } catch (const Abandono&) {
            return false;
        }
        return true;
    } catch (...) {
        p_strMensaje = ui::describeCurrentException();
        return false;
    }
}

bool clsModNifPublica::booDuplicarRegistro(db::Database& p_Dtb, const std::string& p_strNif,
                                           const std::string& p_strNifNuevo) {
    return ui::trappedBool("", [&] {
        auto rst = p_Dtb.openRecordset("SELECT * FROM " + nombre(strTablaPersonas) + " WHERE " +
                                           nombre(strCampoNifPersonas) + " = " + db::quoteText(p_strNif),
                                       db::options::Snapshot260);
        if (rst->eof()) return false;
        const std::string campoNif = vb::UCase(vb::Trim(strCampoNifPersonas));
        std::string columnas, valores;
        for (int i = 0; i < rst->fieldCount(); ++i) {
            const db::Field campo = rst->field(i);
            if (i > 0) {
                columnas += ",";
                valores += ",";
            }
            columnas += nombre(campo.name());
            const std::string texto = campo.text();
            if (vb::UCase(vb::Trim(campo.name())) == campoNif) valores += db::quoteText(p_strNifNuevo);
            else if (campo.isNull() || texto.empty() || texto == "NULL") valores += "NULL";
            else valores += db::quoteText(texto);
        }
        rst->close();
        p_Dtb.execute("INSERT INTO " + nombre(strTablaPersonas) + " (" + columnas + ") VALUES (" + valores + ")",
                      db::options::FailOnError);
        return true;
    });
}
