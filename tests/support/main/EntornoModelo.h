#pragma once
// The managers of the main program on copies of the built catalogue and user database.
#include <functional>
#include <memory>
#include <string>

#include "main/model/ServiciosModelo.h"
#include "support/TempDir.h"

namespace modelo_test {

class EntornoModelo {
public:
    // cambiarCatalogo runs on the catalogue copy before anything reads it.
    explicit EntornoModelo(const std::function<void(db::Database&)>& cambiarCatalogo = {});

    testing_support::TempDir dir;
    std::string rutaCatalogo;
    std::string rutaDatos;
    clsInterfazAlmacDAO36 catalogo;
    clsInterfazAlmacDAO36 datos;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGestorMensajes mensajes;
    formats::clsProcesadorFicheros registros;
    colListas listas;
    clsGesVal190 reglas;
    std::unique_ptr<ServiciosModelo> s;

    db::Database& base() { return *datos.Dtb(); }
    // A fresh instance of the object.
    ValoresObjeto nuevo(const std::string& p_strObjeto);
    void poner(const std::string& p_strObjeto, ValoresObjeto& p_Instancia, const std::string& p_strPropiedad,
               const vb::Variant& p_valor);
    std::string texto(const std::string& p_strObjeto, const ValoresObjeto& p_Instancia,
                      const std::string& p_strPropiedad);
    // The first column of the first row, empty without a row.
    std::string consulta(const std::string& p_strSQL);
    long filas(const std::string& p_strTabla);
    // Every row of the tables the entities write, as text: equal dumps, equal data.
    std::string volcado();
};

}  // namespace modelo_test
