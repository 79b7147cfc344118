#include "printmodule/m190/FuncionesEspecialesObjetos.h"

#include <algorithm>

#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/clsDeclaracion.h"
#include "printmodule/m190/clsDeclarante.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/m190/clsPresentador.h"

namespace m190::FuncionesEspecialesObjetos {

namespace fc = FuncConversionYColecciones;

bool booAgregarObjeto(const clsgestorObjetos& p_Objetos, const std::string& p_strObjeto, DatosObjetos& p_Datos) {
    return ui::trappedBool("Agregar Objeto", [&] {
        const std::string clave = vb::UCase(vb::Trim(p_strObjeto));
        ValoresObjeto instancia;
        if (!p_Objetos.booCrearObjeto(clave, instancia)) return false;
        if (p_Datos.contains(clave)) p_Datos.remove(clave);
        p_Datos.add(std::move(instancia), clave);
        return true;
    });
}

namespace {

const formats::Valores* grupoMAO(const std::string& objeto, const formats::Valores& mao) {
    const vb::Variant* grupo = mao.find(objeto);
    if (grupo == nullptr) return nullptr;
    return formats::comoValores(*grupo).get();
}

}  // namespace

bool booExisteValorMAO(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                       const formats::Valores& p_MAO) {
    try {
        const formats::Valores* grupo = grupoMAO(p_strObjeto, p_MAO);
        return grupo != nullptr && grupo->find(p_strPropiedad) != nullptr;
    } catch (...) {
        return false;
    }
}

std::string strValorMAO(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        const formats::Valores& p_MAO) {
    try {
        const formats::Valores* grupo = grupoMAO(p_strObjeto, p_MAO);
        const vb::Variant* valor = grupo ? grupo->find(p_strPropiedad) : nullptr;
        return valor ? formats::textoValor(*valor) : std::string();
    } catch (...) {
        return {};
    }
}

bool booMAO_MEM(const clsgestorObjetos& p_Objetos, const formats::Valores& p_MAO, ValoresObjeto& p_Instancia,
                const std::string& p_strObjeto) {
    bool ok = true;
    const formats::Valores* grupo = nullptr;
    try {
        grupo = grupoMAO(p_strObjeto, p_MAO);
    } catch (...) {
    }
    if (grupo == nullptr) return ok;
    // One property: its key folded once, and looked for first where the record and the
    // instance usually hold it, where the definition has it so.
    std::size_t pistaGrupo = 0;
    auto pasar = [&](const std::string& propiedad, const vb::FoldedKey* clave, const std::string* tipoLeido,
                     std::size_t pistaInstancia) {
        try {
            const vb::Variant* dato = clave ? grupo->findFolded(*clave, pistaGrupo) : grupo->find(propiedad);
            if (dato == nullptr) return;
            std::string texto;
            try {
                texto = formats::textoValor(*dato);
            } catch (...) {
            }
            const std::string tipo = tipoLeido ? *tipoLeido : p_Objetos.strTipoMemoria(p_strObjeto, propiedad);
            vb::Variant valor;
            if (tipo == "CUR") valor = fc::curFIC_MEM(texto);
            else if (tipo == "BOO") valor = fc::booFIC_MEM(texto);
            else if (tipo == "LNG") valor = fc::lngFIC_MEM(texto);
            else valor = fc::strFIC_MEM(texto);
            // The value has the property's memory type by construction: it replaces the old one
            // in place, as the object manager's assignment would.
            if (vb::Variant* actual = clave ? p_Instancia.findFolded(*clave, pistaInstancia) : p_Instancia.find(propiedad))
                *actual = std::move(valor);
            else if (!p_Objetos.AsignarValor(p_strObjeto, propiedad, valor, p_Instancia))
                ok = false;
        } catch (...) {
            ui::showFailure("MAO->MEM", ui::describeCurrentException());
            ok = false;
        }
    };
    const clsDefinicionObjeto* definicion = p_Objetos.definicionSiExiste(p_strObjeto);
    if (const auto* compiladas = definicion ? definicion->propiedadesCompiladas() : nullptr) {
        for (const PropiedadCompilada& c : *compiladas) pasar(c.campo, &c.clave, c.tipo ? &*c.tipo : nullptr, c.posicion);
        return ok;
    }
    ListaNombres propiedades;
    p_Objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const auto& propiedad : propiedades) pasar(propiedad, nullptr, nullptr, 0);
    return ok;
}

bool booMAO_MEM(const clsgestorObjetos& p_Objetos, const formats::Valores& p_MAO, DatosObjetos& p_Datos,
                const std::string& p_strObjeto) {
    return ui::trappedBool("MAO->MEM", [&] {
        return booMAO_MEM(p_Objetos, p_MAO, p_Datos.item(vb::UCase(vb::Trim(p_strObjeto))), p_strObjeto);
    });
}

bool ObtenerImportesEspeciales(const clsgestorObjetos& p_Objetos, const ValoresObjeto& p_Instancia,
                               const std::string& p_strObjeto, MAC& p_MAC, std::span<const std::string_view> p_Negativos) {
    return ui::trappedBool("ObtenerImportesEspeciales", [&] {
        auto enEuros = [&](const std::string& propiedad, const vb::Variant& centimos) {
            // Whole cents: the division is exact.
            const vb::Currency euros = vb::Currency::fromScaled(centimos.toCurrency().scaled() / 100);
            const bool negativo = std::find(p_Negativos.begin(), p_Negativos.end(), propiedad) != p_Negativos.end();
            return fc::strCurrencyMEM_FIC(negativo ? -euros : euros, 2);
        };
        const clsDefinicionObjeto* hallada = p_Objetos.definicionSiExiste(p_strObjeto);
        if (const auto* compiladas = hallada ? hallada->propiedadesCompiladas() : nullptr) {
            for (const PropiedadCompilada& c : *compiladas) {
                const std::int32_t partida = c.partida ? *c.partida : hallada->lngPartida(c.campo);
                if (partida <= 0) continue;
                vb::Variant valor = vb::Currency();
                p_Objetos.RecuperarValor(*hallada, p_strObjeto, c.clave, valor, p_Instancia);
                std::string texto = enEuros(c.campo, valor);
                if (c.partida)
                    p_MAC.add(std::move(texto), c.clavePartida);
                else
                    p_MAC.add(std::move(texto), "K_" + std::to_string(partida));
            }
            return true;
        }
        ListaNombres propiedades;
        p_Objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        if (propiedades.empty()) return true;
        const clsDefinicionObjeto& definicion = p_Objetos.Objetos.item(p_strObjeto);
        for (const auto& propiedad : propiedades) {
            const std::int32_t partida = definicion.lngPartida(propiedad);
            if (partida <= 0) continue;
            vb::Variant valor = vb::Currency();
            p_Objetos.RecuperarValor(definicion, p_strObjeto, vb::FoldedKey(propiedad), valor, p_Instancia);
            p_MAC.add(enEuros(propiedad, valor), "K_" + std::to_string(partida));
        }
        return true;
    });
}

std::string strAnadirDomicilio(const std::string& p_strDireccion, const std::string& p_strTrozo,
                               const std::string& p_strSeparador, bool p_booCortar) {
    return ui::trapped<std::string>("Añadir Domicilio", p_strDireccion, [&] {
        if (p_strTrozo.empty()) return p_strDireccion;
        const std::string candidato = p_strDireccion.empty() ? p_strTrozo : p_strDireccion + p_strSeparador + p_strTrozo;
        if (vb::Len(candidato) <= 23) return candidato;
        if (!p_booCortar) return p_strDireccion;
        return vb::Mid(candidato, 23, 1) == "," ? vb::Left(candidato, 22) : vb::Left(candidato, 23);
    });
}

std::string strCalcularDireccionEtiquetas(const clsPresentacion& p_Presentacion, bool p_booPresentador) {
    std::string linea;
    try {
        const clsgestorObjetos& objetos = *p_Presentacion.clsGestorObjetos;
        const std::string objeto = p_booPresentador ? "PRESENTADOR" : "RETENEDOR";
        const ValoresObjeto& instancia =
            p_booPresentador ? p_Presentacion.objPresentador->colValores.item("PRESENTADOR")
                             : p_Presentacion.colDeclaraciones.front()->objDeclarante->colValores.item("RETENEDOR");
        vb::Variant siglas = std::string(), via = std::string(), municipio = std::string();
        vb::Variant numero = std::int32_t{0}, cp = std::int32_t{0};
        objetos.RecuperarValor(objeto, "SIGLAS", siglas, instancia);
        objetos.RecuperarValor(objeto, "VIA", via, instancia);
        objetos.RecuperarValor(objeto, "NUMERO", numero, instancia);
        objetos.RecuperarValor(objeto, "CP", cp, instancia);
        objetos.RecuperarValor(objeto, "MUNICIPIO", municipio, instancia);
        linea = strAnadirDomicilio("", vb::Trim(*siglas.text()) + *via.text(), "", true);
        const std::string textoNumero = numero.toLong() == 0 ? "" : std::to_string(numero.toLong());
        if (vb::Len(linea) >= 1 && vb::Len(linea) <= 22) linea = strAnadirDomicilio(linea, textoNumero, " ", false);
        std::string textoCP;
        if (cp.toLong() != 0) textoCP = vb::PadLeft(std::to_string(cp.toLong()), 5, U'0');
        if (vb::Len(linea) < 23) linea = strAnadirDomicilio(linea, textoCP, ",", false);
        if (vb::Len(linea) < 23) linea = strAnadirDomicilio(linea, vb::Trim(*municipio.text()), ",", true);
    } catch (...) {
        ui::showFailure("Calcular Dirección Para Etiquetas", ui::describeCurrentException());
    }
    return linea;
}

std::string strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor) {
    return ui::trapped<std::string>("Convertir valor FIC", p_strValor, [&] {
        if (p_strTipo != "IMPORTE" && vb::UCase(vb::Trim(p_strTipo)) != "IMPORTE") return p_strValor;
        if (vb::isAscii(p_strValor)) {  // one byte per character
            const std::size_t bytes = p_strValor.size();
            if (bytes < 2) return "." + p_strValor;
            std::string texto;
            texto.reserve(bytes + 1);
            texto.append(p_strValor, 0, bytes - 2).append(1, '.').append(p_strValor, bytes - 2, 2);
            return texto;
        }
        const long largo = vb::Len(p_strValor);
        if (largo < 2) return "." + p_strValor;
        return vb::Left(p_strValor, largo - 2) + "." + vb::Right(p_strValor, 2);
    });
}

}  // namespace m190::FuncionesEspecialesObjetos
