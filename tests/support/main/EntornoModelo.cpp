/*
 * Sets up the model's managers on private copies of two databases, so a test can write freely
 * without touching the built files. The constructor copies the files, lets the caller alter the
 * catalogue, connects, loads the managers from the catalogue and finally gathers them in `s`. The
 * helpers then make and fill instances through `objetos` and read results back with SQL on the
 * user database.
 */
#include "support/main/EntornoModelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/model/FuncionesEntidad.h"
#include "platform/db/Database.h"

namespace modelo_test {

namespace fs = std::filesystem;

// The checks are EXPECTs, since ASSERT cannot be used in a constructor; after a failed one the
// setup goes on, so the first failure reported is the one to look at.
EntornoModelo::EntornoModelo(const std::function<void(db::Database&)>& cambiarCatalogo) {
    rutaCatalogo = dir.file("DIVIVE06.MDB");
    rutaDatos = dir.file("RERARI06.MDB");
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB", rutaCatalogo);
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", rutaDatos);
    {
        // Opened apart and closed before the managers connect, so they load a catalogue that
        // already has the caller's changes.
        auto copia = db::Database::open(rutaCatalogo, db::OpenMode::Shared);
        if (cambiarCatalogo) cambiarCatalogo(*copia);
        copia->close();
    }
    EXPECT_TRUE(catalogo.booConectar(rutaCatalogo, false, true));
    EXPECT_TRUE(datos.booConectar(rutaDatos, false, false));
    EXPECT_TRUE(objetos.booCargarGestorObjetos(*catalogo.Dtb(), "OBJETOS"));
    EXPECT_TRUE(conexiones.booCargarConexiones(catalogo));
    errores->strTablaErrores = "LISTA_ERRORES";
    errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
    errores->strTablaObjetos = "OBJETOS";
    errores->strBDL = rutaCatalogo;
    EXPECT_TRUE(errores->booInicializar());
    EXPECT_TRUE(mensajes.booInicializar(rutaCatalogo, "CLS", ""));
    EXPECT_TRUE(registros.booFormatos_Cargar(*catalogo.Dtb(), "MI_FORMATO_ENTRADA"));
    // Each list is read from the table of its name with a prefix, SIGLAS from LISTA_SIGLAS;
    // PROVINCIAS alone passes true for the third argument.
    for (const char* lista : {"SIGLAS", "MESES", "PROVINCIAS", "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B",
                              "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"})
        EXPECT_TRUE(catalogo.booAgregarLista(lista, "CODIGO", std::string(lista) == "PROVINCIAS", "TXT_CAS", "TXT_EUS",
                                             "CODIGO", std::string("LISTA_") + lista, listas));
    EXPECT_TRUE(reglas.booInicializar(objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T",
                                      "OTROS", "Titulo"));
    s = std::unique_ptr<ServiciosModelo>(new ServiciosModelo{objetos, conexiones, datos, reglas, errores, mensajes,
                                                             registros, listas, {}, "Narvesko Foru Aldundia",
                                                             dir.path().string()});
    // Stands in for the unmarking step: it deletes the mark by its identifier, ignores the third
    // argument and reports success even when no row matched.
    s->booDesMarcar = [](const std::string& id, db::Database& base, bool) {
        base.execute("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = " + db::quoteText(id));
        return true;
    };
}

// A failed creation is recorded as a test failure, but the instance is still returned.
ValoresObjeto EntornoModelo::nuevo(const std::string& p_strObjeto) {
    ValoresObjeto instancia;
    EXPECT_TRUE(objetos.booCrearObjeto(p_strObjeto, instancia));
    return instancia;
}

void EntornoModelo::poner(const std::string& p_strObjeto, ValoresObjeto& p_Instancia,
                          const std::string& p_strPropiedad, const vb::Variant& p_valor) {
    EXPECT_TRUE(objetos.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_Instancia)) << p_strPropiedad;
}

std::string EntornoModelo::texto(const std::string& p_strObjeto, const ValoresObjeto& p_Instancia,
                                 const std::string& p_strPropiedad) {
    return p_Instancia.item(p_strPropiedad).toString();
}

std::string EntornoModelo::consulta(const std::string& p_strSQL) {
    auto rst = base().openRecordset(p_strSQL);
    return rst->eof() ? std::string() : rst->field(0).text();
}

// COUNT(*) yields a row even for an empty table, so stol is not handed the empty text of a missing
// row. The table name goes into the SQL as it is.
long EntornoModelo::filas(const std::string& p_strTabla) {
    return std::stol(consulta("SELECT COUNT(*) FROM " + p_strTabla));
}

std::string EntornoModelo::volcado() {
    std::string out;
    for (const char* tabla : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"}) {
        out += std::string("[") + tabla + "]\n";
        std::vector<std::string> lineas;
        auto rst = base().openRecordset(std::string("SELECT * FROM ") + tabla);
        for (; !rst->eof(); rst->moveNext()) {
            std::string linea;
            for (int i = 0; i < rst->fieldCount(); ++i) linea += rst->field(i).text() + "|";
            lineas.push_back(linea);
        }
        // Sorting makes the dump independent of the order in which rows come back. A row with 1
        // and ANA becomes `1|ANA|`, and an empty table still leaves its `[name]` heading.
        std::sort(lineas.begin(), lineas.end());
        for (const auto& linea : lineas) out += linea + "\n";
    }
    return out;
}

}  // namespace modelo_test
