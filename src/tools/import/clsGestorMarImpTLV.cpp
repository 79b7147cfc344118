/*
 * Keeps import marks as rows of one table in a database the caller passes in, and writes them out
 * as a text file. Identifiers are trimmed and upper-cased before they are stored, looked up or
 * exported, so spellings that differ in case or outer spaces meet the same mark. The table has to
 * exist before marks are set or read, which booComprobarBD sees to. Failures come back as false.
 */
#include "tools/import/clsGestorMarImpTLV.h"

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace {

const std::string Tabla = "MARCAS_IMPORTACION";
const std::string Campo = "IDENTIFICADOR";

std::string normalizar(const std::string& texto) { return vb::Trim(vb::UCase(texto)); }

// A statement the database refuses is a plain False; anything else is shown under `titulo`.
bool ejecutar(const std::string& titulo, db::Database& base, const std::string& sql,
              const std::vector<db::Parameter>& parametros = {}) {
    try {
        base.execute(sql, parametros);
        return true;
    } catch (const db::DbError&) {
        return false;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return false;
    }
}

}  // namespace

bool clsGestorMarImpTLV::booMarcar(const std::string& p_strIdentificador, db::Database& p_Dtb) {
    const std::string id = normalizar(p_strIdentificador);
    // Nothing to mark counts as success, so a record without an identifier does not make its
    // caller fail.
    if (id.empty()) return true;
    // The column holds 50 characters: a longer identifier is refused as the column refuses it.
    if (vb::Len(id) > 50) return false;
    const std::vector<db::Parameter> p{{"ID", vb::Variant(id)}};
    // The old mark goes only when the new one is stored.
    return ui::trappedBool("booMarcar", [&] {
        // The table declares no unique key, so deleting before inserting is what keeps one row per
        // identifier. Deleting a mark that is not there is no failure. ejecutar turns errors into
        // false, so a refused statement still reaches the rollback, and a refused delete skips the
        // insert.
        p_Dtb.beginTrans();
        const bool ok =
            ejecutar("booMarcar", p_Dtb, "DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = [ID]", p) &&
            ejecutar("booMarcar", p_Dtb, "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ([ID])", p);
        if (ok)
            p_Dtb.commitTrans();
        else
            p_Dtb.rollback();
        return ok;
    });
}

bool clsGestorMarImpTLV::booDesMarcar(const std::string& p_strIdentificador, db::Database& p_Dtb,
                                      bool p_booTodosLosQueComiencenPor) {
    const std::string id = normalizar(p_strIdentificador);
    // An empty prefix has length 0 and would equal the first 0 characters of every identifier, so
    // without this return a prefix call would delete all the marks.
    if (id.empty()) return true;
    // The flag chooses between one exact mark and a whole prefix. With the prefix "b12" the id is
    // "B12" and N is 3, so "B12" and "B1234" go while "AB12" stays.
    if (!p_booTodosLosQueComiencenPor)
        return ejecutar("booDesMarcar", p_Dtb, "DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = [ID]",
                        {{"ID", vb::Variant(id)}});
    // The prefix compared as characters, so wildcards in it match only themselves.
    return ejecutar("booDesMarcar", p_Dtb,
                    "DELETE FROM MARCAS_IMPORTACION WHERE upper(substr(IDENTIFICADOR, 1, [N])) = [ID]",
                    {{"N", vb::Variant(static_cast<std::int32_t>(vb::Len(id)))}, {"ID", vb::Variant(id)}});
}

bool clsGestorMarImpTLV::booMarcado(const std::string& p_strIdentificador, db::Database& p_Dtb) {
    const std::string id = normalizar(p_strIdentificador);
    // An empty identifier is never marked, although booMarcar accepts it as success.
    if (id.empty()) return false;
    return ui::trappedBool("booMarcado", [&] {
        auto rst = p_Dtb.openRecordset("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = [ID]",
                                       {{"ID", vb::Variant(id)}});
        const bool marcado = !rst->eof();
        rst->close();
        return marcado;
    });
}

// Accepts a table that already has the column without touching it. Otherwise it creates the table,
// first dropping one of the same name if the user agrees; a refusal returns false and leaves that
// table as it was.
bool clsGestorMarImpTLV::booComprobarBD(db::Database& p_Dtb) {
    return ui::trappedBool("booComprobarBD", [&] {
        bool sinColumna = false;
        std::string nombreTabla;
        for (const std::string& tabla : p_Dtb.tableNames()) {
            if (normalizar(tabla) != Tabla) continue;
            for (const db::FieldInfo& campo : p_Dtb.tableDef(tabla).fields)
                if (normalizar(campo.name) == Campo) return true;
            sinColumna = true;
            // The name as the database spells it, since the comparison ignored case and outer
            // spaces but the DROP must name the real table.
            nombreTabla = tabla;
        }
        if (sinColumna) {
            const std::string pregunta = "Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?";
            if (ui::msgBox(pregunta, ui::style::Question | ui::style::YesNo) != ui::Answer::Yes) return false;
            if (!ejecutar("booComprobarBD", p_Dtb, "DROP TABLE " + db::bracketName(nombreTabla))) {
                ui::msgBox("No se pudo eliminar la tabla existente 'MARCAS_IMPORTACION'.", ui::style::Information);
                return false;
            }
        }
        // The CHECK makes the database itself refuse more than 50 characters, the limit booMarcar
        // tests beforehand, and NOCASE lets stored identifiers match whatever the case of their
        // ASCII letters.
        if (!ejecutar("booComprobarBD", p_Dtb, "CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE"
                                                    " CHECK (length(IDENTIFICADOR) <= 50))")) {
            ui::msgBox("No se pudo crear la tabla de marcas de importación.", ui::style::Information);
            return false;
        }
        return true;
    });
}

bool clsGestorMarImpTLV::booGenerarFicheroMarcas(db::Database& p_Dtb, const std::string& p_strFicheroMarcas,
                                                 const std::string& p_strFicheroParametros) {
    return ui::trappedBool("booGenerarFicheroMarcas", [&] {
        auto rst = p_Dtb.openRecordset("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR",
                                       db::options::Snapshot260);
        std::string contenido;
        for (; !rst->eof(); rst->moveNext()) {
            const db::Field campo = rst->field(0);
            if (campo.isNull()) continue;
            // Rows are normalised again because they may have been stored by other means than
            // booMarcar: " 123z " is written as "123Z", and a blank one is left out.
            const std::string id = normalizar(campo.text());
            if (!id.empty()) contenido += id + "\r\n";
        }
        rst->close();
        // The file is written before the parameter is set, so a failed encoding or write leaves
        // the parameter file unchanged. With no marks an empty file is still written and named.
        os::writeFileAtomically(p_strFicheroMarcas, vb::encodeOrRaise(contenido, vb::CodePage::Windows1252));
        ini::writeString(p_strFicheroParametros, "QVD", "FicheroMarcasImportacion", p_strFicheroMarcas);
        return true;
    });
}
