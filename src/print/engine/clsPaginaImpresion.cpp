#include "print/engine/clsPaginaImpresion.h"

#include <algorithm>

#include "common/UTL_FIC.h"
#include "common/UTL_STR.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/B_PRINTER.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsDocumentoImpresion.h"
#include "print/engine/clsListaImpresion.h"

namespace {

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

void informar(const std::string& texto) { ui::msgBox(texto, ui::style::Information); }

}  // namespace

long clsPaginaImpresion::lngOrientacion() const { return normal(strOrientacion) == "H" ? 2 : 1; }

clsListaImpresion* clsPaginaImpresion::objListaImpresion(const std::string& p_strCodigo) const {
    if (const auto* lista = colListasImpresion_.find("K_" + normal(p_strCodigo))) return lista->get();
    informar("No se encuentra la lista de impresión '" + p_strCodigo + "' en la página '" + strCodigo + "'.");
    return nullptr;
}

std::string clsPaginaImpresion::strMarca(const std::string& p_strNombre) const {
    const std::string nombre = normal(p_strNombre);
    if (const Marca* marca = colMarcas_.find(nombre)) return marca->VALOR;
    ui::msgBox("No se encuentra la marca '" + nombre + "' en la página '" + strCodigo + "'.");
    return {};
}

void clsPaginaImpresion::strMarca(const std::string& p_strNombre, const std::string& p_strValor) {
    const std::string nombre = normal(p_strNombre);
    if (Marca* marca = colMarcas_.find(nombre)) {
        marca->VALOR = p_strValor;
        return;
    }
    ui::msgBox("No se encuentra la marca '" + nombre + "' en la página '" + strCodigo + "'.");
}

std::string clsPaginaImpresion::strPropiedadesGrid() const {
    return strCodigo + "\t" + strDescripcion + "\t" + strFichero + "\t" + (booVital ? "S" : "N") + "\t" + strTag;
}

std::string clsPaginaImpresion::strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, long p_lngNum) {
    const Campos* campos = colCampos(p_objPi);
    if (!campos || p_lngNum < 1 || p_lngNum > static_cast<long>(campos->size())) return {};
    return (*campos)[static_cast<std::size_t>(p_lngNum - 1)]->strPropiedadesGrid();
}

bool clsPaginaImpresion::booAsignarPropiedades(db::Database& p_Dtb, const clsDocumentoImpresion& p_Documento,
                                               const FilaConsulta& p_Datos, const std::string& p_strTablaListas,
                                               const std::string& p_strTablaCampos) {
    ui::StepRunner pasos("Asignar Propiedades");
    colMarcas_.clear();
    colListasImpresion_.clear();
    strDocumento = p_Documento.strCodigo;
    std::string marcas;
    pasos.step([&] {
        strCodigo = normal(p_Datos["ID_PAGINA"]);
        strFichero = normal(p_Datos["FICHERO"]);
        strTag = normal(p_Datos["TAG"]);
        strNumHoja = normal(p_Datos["NUM_HOJA"]);
        strAnexo = normal(p_Datos["ANEXO"]);
        strEspecial = normal(p_Datos["ESPECIAL"]);
        strDescripcion = vb::Trim(p_Datos["DESCRIPCION"]);
        const std::string vital = normal(p_Datos["VITAL"]);
        booVital = vital == "S" || vital == "X";
        strOrientacion = normal(p_Datos["ORIENTACION"]) == "H" ? "H" : "V";
        marcas = p_Datos["MARCAS"];
    });
    if (pasos.ok() && !booAsignarMarcas(marcas, p_Documento)) pasos.fail();
    if (pasos.ok() && !booCargarListas(p_Dtb, p_Documento, p_strTablaListas, p_strTablaCampos)) pasos.fail();
    colCamposCargados_.reset();
    return pasos.ok();
}

bool clsPaginaImpresion::booAsignarMarcas(const std::string& p_strMarcas, const clsDocumentoImpresion& p_Documento) {
    return ui::trappedBool("booAsignarMarcas", [&] {
        const std::string contexto =
            "Documento: '" + p_Documento.strCodigo + "'.\r\nPágina: '" + strCodigo + "'.\r\n";
        colMarcas_.clear();
        for (const std::string& nombre : p_Documento.colMarcasRegistradas())
            colMarcas_.add(Marca{normal(nombre), {}}, normal(nombre));
        const std::string texto = normal(p_strMarcas);
        if (texto.empty()) return true;
        vb::Collection<std::string> piezas;
        UTL_STR::DescomponerCadena(texto, ",", piezas, 0, true);
        for (const std::string& pieza : piezas) {
            vb::Collection<std::string> partes;
            UTL_STR::DescomponerCadena(pieza, "=", partes, 2, true);
            if (partes.count() > 2) {
                ui::msgBox(contexto + "Error de sintaxis en la marca: '" + pieza + "'.");
                return false;
            }
            const std::string nombre = normal(partes[1]);
            if (!p_Documento.booMarcaRegistrada(nombre)) {
                ui::msgBox(contexto + "Marca no registrada: " + pieza + "'.");
                return false;
            }
            strMarca(nombre, normal(partes[2]));
        }
        return true;
    });
}

bool clsPaginaImpresion::booCargarListas(db::Database& p_Dtb, const clsDocumentoImpresion& p_Documento,
                                         const std::string& p_strTablaListas, const std::string& p_strTablaCampos) {
    return ui::trappedBool("booCargarListas", [&] {
        colListasImpresion_.clear();
        const std::string tabla = db::bracketName(p_strTablaListas);
        const std::string documento = db::quoteText(p_Documento.strCodigo);
        const std::string pagina = db::quoteText(strCodigo);
        const std::string sql = "SELECT * FROM " + tabla + " WHERE ID_DOCUMENTO = " + documento +
                                " AND ID_PAGINA = " + pagina + " UNION SELECT * FROM " + tabla +
                                " WHERE ID_DOCUMENTO = " + documento + " AND ID_PAGINA_ADICIONAL = " + pagina +
                                " AND (CONTADOR IS NULL OR CONTADOR = 0)";
        const auto filas = UTL_BAS::colConsultaDAO(p_Dtb, sql, 0);
        if (!filas) {
            informar("Error al cargar la información de impresión de listas de la tabla '" + p_strTablaListas + "'.");
            return false;
        }
        for (const FilaConsulta& fila : *filas) {
            auto lista = std::make_shared<clsListaImpresion>();
            if (!lista->booCargar(*this, fila, p_Dtb, p_strTablaCampos)) return false;
            colListasImpresion_.add(lista, "K_" + lista->strID_Lista);
        }
        return true;
    });
}

const clsPaginaImpresion::Campos* clsPaginaImpresion::colCampos(ClsProcesadorImpresion& p_objPi) {
    if (colCamposCargados_) return &*colCamposCargados_;
    const bool ok = ui::trappedBool("colCampos", [&] {
        if (!p_objPi.objDtb()) return false;
        const std::string sql =
            "SELECT PX, PY, CONTADORPARTIDA, NUM, TIPO, ALINEACION, VITAL, TABLA, TAG, LST_ID, LST_VITAL, LST_TIPO "
            "FROM " +
            db::bracketName(p_objPi.strTablaCampos()) + " WHERE ID_PAGINA = " + db::quoteText(strCodigo) +
            " ORDER BY PY, PX";
        const auto filas = UTL_BAS::colConsultaDAO(*p_objPi.objDtb(), sql, 0);
        if (!filas) return false;
        Campos campos;
        for (const FilaConsulta& fila : *filas) {
            auto campo = std::make_shared<clsCampoImpresion>();
            if (!campo->booAsignarPropiedades(fila, false)) return false;
            if (!campo->booListaNueva()) campos.push_back(std::move(campo));
        }
        colCamposCargados_ = std::move(campos);
        return true;
    });
    if (!ok) {
        colCamposCargados_.reset();
        return nullptr;
    }
    return &*colCamposCargados_;
}

bool clsPaginaImpresion::tieneValorVital(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos) {
    const Campos* campos = colCampos(p_objPi);
    if (!campos) return false;
    for (const auto& campo : *campos)
        if (campo->booVital() && !vb::Trim(campo->strValor(p_Datos)).empty()) return true;
    return false;
}

bool clsPaginaImpresion::ImprimirPag(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos,
                                     bool p_booImprimirSiempre, const DatosImpresionListas* p_colDatosListas) {
    return ui::trappedBool("Imprimir Pagina", [&] {
        bool hayDatosLista = false;
        for (const auto& lista : colListasImpresion_) {
            if (!lista->booNuevaVersion()) continue;
            const DatosLista* datos = p_colDatosListas ? p_colDatosListas->find(lista->strID_Lista) : nullptr;
            if (!datos) {
                informar("Página: " + strCodigo + "\r\nLista: " + lista->strID_Lista +
                         "\r\nError: No se encuentran los datos de impresión.");
                return true;
            }
            if (datos->elementos() > 0) hayDatosLista = true;
        }
        if (!(p_booImprimirSiempre || booVital || hayDatosLista || tieneValorVital(p_objPi, p_Datos))) return true;
        return ImprimirPaginaCompleta(p_objPi, p_Datos, p_colDatosListas);
    });
}

bool clsPaginaImpresion::ImprimirPaginaCompleta(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos,
                                                const DatosImpresionListas* p_colDatosListas) {
    bool fondo = true;
    ui::StepRunner pasos("Imprimir Página");
    pasos.step([&] { p_objPi.EstablecerOrientacion(lngOrientacion()); });
    pasos.step([&] { fondo = ImprimirPreImpreso(p_objPi); });
    if (const Campos* campos = colCampos(p_objPi))
        for (const auto& campo : *campos) pasos.step([&] { campo->ImprimirCampo(p_objPi, p_Datos); });
    for (const auto& lista : colListasImpresion_) {
        if (!lista->booNuevaVersion()) continue;
        pasos.step([&] {
            const DatosLista* datos = p_colDatosListas ? p_colDatosListas->find(lista->strID_Lista) : nullptr;
            if (!datos) {
                informar("No se encuentran los datos de impresión de la lista '" + lista->strID_Lista +
                         "' de la página '" + strCodigo + "'.");
                return;
            }
            lista->booImprimir(p_objPi, *datos, true);
        });
    }
    pasos.step([&] { B_Impresion::IniciarNuevaPagina(p_objPi); });
    return fondo;
}

void clsPaginaImpresion::ImprimirListado(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos,
                                         FilasLista& p_DatosList, long p_lngMax, long p_lngSalto) {
    ui::trapped<bool>("Imprimir listado", false, [&] {
        if (!booVital && !tieneValorVital(p_objPi, p_Datos)) return true;
        ui::StepRunner pasos("Imprimir Página Listado");
        pasos.step([&] { ImprimirPreImpreso(p_objPi); });
        const Campos* campos = colCampos(p_objPi);
        if (campos)
            for (const auto& campo : *campos)
                if (!campo->booTabla) pasos.step([&] { campo->ImprimirCampo(p_objPi, p_Datos); });
        const long filas = std::min<long>(p_lngMax, static_cast<long>(p_DatosList.size()));
        for (long i = 1; i <= filas && !p_DatosList.empty(); ++i) {
            pasos.step([&] {
                if (campos)
                    for (const auto& campo : *campos)
                        if (campo->booTabla) campo->ImprimirCampoListado(p_objPi, p_DatosList.front(), i, p_lngSalto);
            });
            p_DatosList.erase(p_DatosList.begin());
        }
        return true;
    });
}

void clsPaginaImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, FilasLista& p_Datos) {
    ui::trapped<bool>("Imprimir Anexo", false, [&] {
        ImprimirPreImpreso(p_objPi);
        while (!p_Datos.empty()) {
            clsCampoImpresion campo;
            campo.ImprimirAnexo(p_objPi, p_Datos.front());
            p_Datos.erase(p_Datos.begin());
        }
        return true;
    });
}

void clsPaginaImpresion::ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi) {
    try {
        ImprimirPreImpreso(p_objPi);
        if (const Campos* campos = colCampos(p_objPi))
            for (const auto& campo : *campos) campo->ImprimirCampoPrueba(p_objPi);
    } catch (...) {
    }
}

bool clsPaginaImpresion::ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi) {
    return ui::trappedBool("Imprimir Preimpreso", [&] {
        const std::string ruta = UTL_FIC::strComponerRuta(p_objPi.strCarpetaWMF(), strFichero);
        if (p_objPi.lngModo() == 1 && p_objPi.frmProcesadorDOC()) {
            return p_objPi.frmProcesadorDOC()->booCargarPreimpreso(ruta, strNumHoja, strDescripcion, strOrientacion,
                                                                    strEspecial);
        }
        if (p_objPi.lngModo() == 2) {
            if (!B_PRINTER::Impresora_ImprimirPreimpreso(ruta)) return false;
            if (p_objPi.booDesarrollo())
                B_Impresion::ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValidoDesarrollo());
        }
        return true;
    });
}
