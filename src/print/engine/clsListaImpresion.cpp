#include "print/engine/clsListaImpresion.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsPaginaImpresion.h"

namespace {

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

void informar(const std::string& texto) { ui::msgBox(texto, ui::style::Information); }

}  // namespace

const clsListaImpresion::Campos* clsListaImpresion::colCampos() const {
    if (!colCampos_) {
        informar("No se ha cargado la colección de campos de la lista '" + strID_Lista + "' de la página '" +
                 strID_Pagina + "'.");
        return nullptr;
    }
    return &*colCampos_;
}

long clsListaImpresion::lngIncrementoX() const { return normal(strOrientacion) == "C" ? lngSalto : 0; }
long clsListaImpresion::lngIncrementoY() const { return normal(strOrientacion) == "C" ? 0 : lngSalto; }

bool clsListaImpresion::booCargar(const clsPaginaImpresion& p_Pagina, const FilaConsulta& p_colPropiedades,
                                  db::Database& p_Dtb, const std::string& p_strTablaCampos) {
    colCampos_.reset();
    ui::StepRunner pasos("booCargar");
    const auto columna = [&](const char* nombre) -> const std::string& { return p_colPropiedades[nombre]; };
    pasos.step([&] {
        strID_Documento = normal(p_Pagina.strDocumento);
        strID_Pagina = normal(p_Pagina.strCodigo);
    });
    pasos.step([&] {
        strID_Lista = normal(columna("ID_LISTA"));
        strID_PaginaDefinicion = normal(columna("ID_PAGINA"));
    });
    pasos.step([&] { lngContador = vb::ValLongOrRaise(columna("CONTADOR")); });
    pasos.step([&] { lngLineas = vb::ValLongOrRaise(columna("NUM_LINEAS")); });
    pasos.step([&] { lngSalto = vb::ValLongOrRaise(columna("SALTO")); });
    pasos.step([&] { strOrientacion = normal(columna("ORIENTACION")) == "C" ? "C" : "F"; });
    pasos.step([&] {
        strID_PaginaAnexo = normal(columna("ID_PAGINA_ADICIONAL"));
        if (B_FUN_IMAGEN::booValorNulo(strID_PaginaAnexo) || strID_PaginaAnexo == strID_Pagina)
            strID_PaginaAnexo.clear();
    });
    pasos.step([&] {
        lngAdi_Px = vb::ValLongOrRaise(columna("ADI_PX"));
        lngAdi_Py = vb::ValLongOrRaise(columna("ADI_PY"));
        lngAdi_NumLineas = vb::ValLongOrRaise(columna("ADI_NUM_LINEAS"));
    });
    pasos.step([&] {
        if (booExterna()) lngLineas = lngAdi_NumLineas;
    });
    pasos.step([&] {
        lngSublista_Numero = vb::ValLongOrRaise(columna("SUBL_NUMERO"));
        strSublista_Tipo = "SIMPLE";
        lngSublista_Salto = 0;
        if (lngSublista_Numero > 0) {
            lngSublista_Salto = vb::ValLongOrRaise(columna("SUBL_SALTO"));
            strSublista_Tipo = normal(columna("SUBL_TIPO"));
        }
    });
    pasos.step([&] { strCampoLibre = normal(columna("CAMPO_LIBRE")); });
    if (pasos.ok() && !booCargarCampos(p_Dtb, p_strTablaCampos)) pasos.fail();
    return pasos.ok();
}

bool clsListaImpresion::agregarCampos(const FilasConsulta& filas, bool soloDetalle) {
    for (const FilaConsulta& fila : filas) {
        if (soloDetalle) {
            const std::string* tipo = fila.find("LST_TIPO");
            if (!tipo || normal(*tipo) != "DETALLE") continue;
        }
        auto campo = std::make_shared<clsCampoImpresion>();
        if (campo->booAsignarPropiedades(fila, false)) colCampos_->push_back(std::move(campo));
    }
    return true;
}

bool clsListaImpresion::booCargarCampos(db::Database& p_Dtb, const std::string& p_strTablaCampos) {
    return ui::trappedBool("booCargarCampos", [&] {
        colCampos_.emplace();
        const std::string tabla = db::bracketName(p_strTablaCampos);
        const std::string sinCampos = "La tabla '" + strID_Lista + "' de la página '" + strID_PaginaDefinicion + "'";
        if (booNuevaVersion()) {
            const std::string sql = "SELECT * FROM " + tabla + " WHERE LST_ID = " + db::quoteText(strID_Lista) +
                                    " AND ID_DOCUMENTO = " + db::quoteText(strID_Documento) +
                                    " AND ID_PAGINA = " + db::quoteText(strID_PaginaDefinicion) + " ORDER BY " +
                                    (strOrientacion == "C" ? "PY" : "PX");
            const auto filas = UTL_BAS::colConsultaDAO(p_Dtb, sql, 0);
            if (!filas) {
                informar(sinCampos + " no tiene campos asociados.");
                return false;
            }
            agregarCampos(*filas, booExterna());
            if (booExterna() && !colCampos_->empty()) {
                const long dx = lngAdi_Px - colCampos_->front()->lngPx;
                const long dy = lngAdi_Py - colCampos_->front()->lngPy;
                for (auto& campo : *colCampos_) {
                    campo->lngPx += dx;
                    campo->lngPy += dy;
                }
            }
        } else {
            const std::string guia = "SELECT PY FROM " + tabla + " WHERE CONTADORPARTIDA = " +
                                     std::to_string(lngContador) + " AND ID_DOCUMENTO = " +
                                     db::quoteText(strID_Documento) + " AND ID_PAGINA = " +
                                     db::quoteText(strID_Pagina) + " AND TABLA = 'S'";
            const auto filasGuia = UTL_BAS::colConsultaDAO(p_Dtb, guia, 0);
            if (!filasGuia) {
                informar(sinCampos + ": No se pudo recuperar el campo guía.");
                return false;
            }
            if (filasGuia->count() != 1) {
                informar(sinCampos + ": Hay varios campos tipo tabla con el mismo contador: " +
                         std::to_string(lngContador));
                return false;
            }
            const std::string columnas = "SELECT * FROM " + tabla + " WHERE ID_DOCUMENTO = " +
                                         db::quoteText(strID_Documento) + " AND ID_PAGINA = " +
                                         db::quoteText(strID_Pagina) + " AND PY = " +
                                         std::to_string(vb::ValLongOrRaise((*filasGuia)[1]["PY"])) +
                                         " AND TABLA = 'S' ORDER BY PX";
            const auto filas = UTL_BAS::colConsultaDAO(p_Dtb, columnas, 0);
            if (!filas) {
                informar("No se pudo recuperar los campos de la tabla '" + strID_Lista + "' de la página '" +
                         strID_PaginaDefinicion + "'.");
                return false;
            }
            agregarCampos(*filas, false);
        }
        if (colCampos_->empty()) {
            informar(sinCampos + " no tiene campos asociados.");
            return false;
        }
        return true;
    });
}

bool clsListaImpresion::booComprobarParametros(const DatosLista& p_colDatos) const {
    const std::string sufijo = "para imprimir la Lista '" + strID_Lista + "' de la página '" + strID_Pagina + "'.";
    if (strSublista_Tipo != "DETALLE") {
        bool ok = true;
        if (!p_colDatos.DATOS) {
            informar("No se pasó la colección 'DATOS' " + sufijo);
            ok = false;
        }
        if (!p_colDatos.TOTALES) {
            informar("No se pasó la colección 'TOTALES' " + sufijo);
            ok = false;
        }
        return ok;
    }
    for (std::size_t i = 0; i < p_colDatos.sublistas.size(); ++i) {
        const std::string numeroSublista = std::to_string(i + 1);
        if (!p_colDatos.sublistas[i].DATOS) {
            informar("No se pasó la colección 'DATOS' en la sublista '" + numeroSublista + "'" + sufijo);
            return false;
        }
        if (!p_colDatos.sublistas[i].TOTALES) {
            informar("No se pasó la colección 'TOTALES' en la sublista '" + numeroSublista + "'" + sufijo);
            return false;
        }
    }
    return true;
}

bool clsListaImpresion::booImprimir(ClsProcesadorImpresion& p_objPi, const DatosLista& p_colDatos,
                                    bool p_booRecuperarDatosPorContador) {
    if (!booComprobarParametros(p_colDatos)) return false;
    return ui::trappedBool("booImprimir", [&] {
        const bool detalle = strSublista_Tipo == "DETALLE";
        if (strSublista_Tipo == "SIMPLE" && static_cast<long>(p_colDatos.DATOS->size()) > lngCapacidad()) {
            const std::string capacidad = std::to_string(lngCapacidad());
            informar("Página: " + strID_Pagina + "\r\nLista: " + strID_Lista + "\r\nTamaño (núm.elementos): " +
                     capacidad + "\r\nElementos solicitados para imprimir: " +
                     std::to_string(p_colDatos.DATOS->size()) + "\r\nAviso: Solo se imprimirán los " + capacidad +
                     " primeros elementos.");
        }
        bool ok = true;
        for (long s = 0; s <= lngSublista_Numero; ++s) {
            const FilasLista* datos = nullptr;
            const DatosImpresion* totales = nullptr;
            long primero = 0;
            if (detalle) {
                if (static_cast<long>(p_colDatos.sublistas.size()) < s + 1) break;
                datos = &*p_colDatos.sublistas[static_cast<std::size_t>(s)].DATOS;
                totales = &*p_colDatos.sublistas[static_cast<std::size_t>(s)].TOTALES;
            } else {
                datos = &*p_colDatos.DATOS;
                totales = &*p_colDatos.TOTALES;
                primero = s * lngLineas;
            }
            bool alguno = false;
            for (long e = 1; e <= lngLineas && primero + e <= static_cast<long>(datos->size()); ++e) {
                alguno = true;
                if (!booImprimirElementoLista(p_objPi, &(*datos)[static_cast<std::size_t>(primero + e - 1)], s, e,
                                              p_booRecuperarDatosPorContador, "DETALLE"))
                    ok = false;
            }
            if (alguno &&
                !booImprimirElementoLista(p_objPi, totales, s, 0, p_booRecuperarDatosPorContador, "TOTAL"))
                ok = false;
        }
        return ok;
    });
}

bool clsListaImpresion::booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const DatosImpresion* p_colDatos,
                                                 long p_lngSubLista, long p_lngNumElemento,
                                                 bool p_booRecuperarDatosPorContador,
                                                 const std::string& p_strTipoElemento) {
    return ui::trappedBool("booImprimirElementoLista", [&] {
        const std::string contexto = "Documento: " + strID_Documento + "\r\nPágina: " + strID_Pagina +
                                     "\r\nLista: " + strID_Lista + "\r\nFila/Columna: " +
                                     std::to_string(p_lngNumElemento);
        if (!p_colDatos) {
            informar("La colección de datos de impresión es nula.\r\n" + contexto);
            return false;
        }
        if (!colCampos_) {
            informar("La colección de campos de la lista es nula.\r\n" + contexto);
            return false;
        }
        if (colCampos_->empty()) {
            informar("La colección de campos de la lista está vacía.\r\n" + contexto);
            return false;
        }
        long posicion = 0;
        for (const auto& campo : *colCampos_) {
            ++posicion;
            if (campo->strLST_Tipo != p_strTipoElemento) continue;
            std::string valor;
            if (p_booRecuperarDatosPorContador) {
                const std::string* encontrado = p_colDatos->find("K_" + std::to_string(campo->lngContador));
                if (!encontrado) {
                    informar("No se encontró el valor impresión de ...\r\n" + contexto +
                             "\r\nContador: " + std::to_string(campo->lngContador));
                    return false;
                }
                valor = *encontrado;
            } else if (posicion <= p_colDatos->count()) {
                valor = (*p_colDatos)[posicion];
            }
            campo->ImprimirCampoListaImpresion(p_objPi, *this, p_lngSubLista, p_lngNumElemento, valor, false,
                                               nullptr);
        }
        return true;
    });
}
