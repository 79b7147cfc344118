/*
 * Keeps a tree of error groups as one flat keyed collection, where a group holds its own lines and
 * the keys of its children. Parents must be added before their children and groups before their
 * lines, since both are looked up by key on arrival. Lines count against one cap for the whole
 * tree. Showing it can first prune empty groups; the window then works on the same collection
 * through a pointer.
 */
#include "filing/errortree/clsArbolErrores.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

#include "common/clsGesMSG.h"
#include "filing/errortree/F_ARBOL_ERRORES.h"
#include "filing/errortree/F_AVANCE.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

clsArbolErrores::clsArbolErrores() { Inicializar(); }

void clsArbolErrores::Inicializar() {
    colErrores.clear();
    lngNumErrores = 0;
    booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const std::string& p_strTexto, const std::string& p_strClave,
                                   const std::string& p_strClavePadre, bool p_booDesplegado,
                                   const std::string& p_strTipoGrupo) {
    auto grupo = std::make_shared<clsGrupoErrores>();
    // Keys are normalised before the lookup, so " ab " and "AB" name the same group and the second
    // is refused with a message.
    grupo->strClave = vb::UCase(vb::Trim(p_strClave));
    grupo->strClavePadre = vb::UCase(vb::Trim(p_strClavePadre));
    grupo->booDesplegado = p_booDesplegado;
    grupo->strDescripcion = p_strTexto;
    grupo->strTipoGrupo = p_strTipoGrupo;
    if (colErrores.contains(grupo->strClave)) {
        ui::msgBox("Ya existe un grupo de errores con la clave '" + grupo->strClave + "'");
        return;
    }
    colErrores.add(grupo, grupo->strClave);
    if (grupo->strClavePadre.empty()) return;
    std::shared_ptr<clsGrupoErrores>* padre = colErrores.find(grupo->strClavePadre);
    if (!padre) {
        ui::msgBox("No se encuentra el grupo padre '" + grupo->strClavePadre + "'.", ui::style::Information);
        return;
    }
    (*padre)->colHijos.add(grupo->strClave, grupo->strClave);
}

bool clsArbolErrores::booAgregarError(const std::string& p_strClaveGrupo, const std::string& p_strDescripcion,
                                      const std::string& p_strCampo, const std::string& p_strValor) {
    try {
        if (lngNumErrores >= lngNumeroMaximoErrores) {
            booDemasiadosErrores = true;
            return true;
        }
        std::shared_ptr<clsGrupoErrores>* grupo = colErrores.find(p_strClaveGrupo);
        if (!grupo) {
            ui::msgBox("No existe el grupo de errores '" + p_strClaveGrupo + "'");
            return false;
        }
        (*grupo)->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
        ++lngNumErrores;
        return true;
    } catch (...) {
        return false;
    }
}

void clsArbolErrores::AgregarColeccionErrores(const std::string& p_strClaveGrupo,
                                              vb::Collection<ErrorArbol>& p_colErrores) {
    try {
        for (ErrorArbol& entrada : p_colErrores) {
            while (entrada.count() < 3) entrada.add(std::string());
            // An unknown group would raise its message again for each remaining entry, so the
            // batch stops at the first refusal. Positions count from 1.
            if (!booAgregarError(p_strClaveGrupo, entrada[1], entrada[2], entrada[3])) return;
        }
    } catch (...) {
        ui::showFailure("AgregarColeccionErrores", ui::describeCurrentException());
    }
}

void clsArbolErrores::MostrarVentana(clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) {
    if (colErrores.empty()) return;
    if (p_booEliminarNodosVacios) {
        ui::BusyPointer reloj;
        EliminarNodosVacios(p_objGesMensajes);
    }
    try {
        F_ARBOL_ERRORES ventana;
        ventana.objGestorMensajes = &p_objGesMensajes;
        ventana.colErrores = &colErrores;
        ventana.strModelo(strModelo_);
        ventana.Mostrar();
    } catch (...) {
    }
}

void clsArbolErrores::EliminarNodosVacios(clsGesMSG& p_objGesMensajes) {
    std::vector<std::pair<std::string, std::string>> trabajo;  // (key, parent key)
    F_AVANCE avance;
    const auto paso = [](auto&& accion) {
        try {
            accion();
        } catch (...) {
        }
    };
    paso([&] { avance.strCancelar(p_objGesMensajes.strMensaje("M_CANCELAR")); });
    paso([&] { avance.strTitulo(p_objGesMensajes.strMensaje("M_GENERANDO_INFORME")); });
    avance.lngIncremento = 1;
    avance.lngMaximo = 100000;
    avance.lngMinimo = 1;
    avance.booAutoReverse = true;
    avance.show();
    const std::string espere = p_objGesMensajes.strMensaje("M_ESPERE");
    const auto avanzar = [&] {
        avance.Avanzar(espere);
        QCoreApplication::processEvents();
    };
    bool fallo = false;
    // A failure is shown and recorded, but the pass in progress still runs to its end; the outer
    // loop then stops.
    const auto intentar = [&](auto&& accion) {
        try {
            accion();
        } catch (...) {
            ui::showFailure("Eliminar Nodos Vacios", ui::describeCurrentException());
            fallo = true;
        }
    };
    // Works in passes, because removing a leaf can leave its parent empty. With A over B over C
    // and no lines, the passes remove C, then B, then A, and a fourth finds nothing and ends the
    // loop.
    while (!fallo) {
        // Leaves are only noted here, since removing them would change the collection being
        // walked.
        for (const auto& grupo : colErrores) {
            intentar([&] {
                if (grupo->colHijos.empty() && grupo->colErrores.empty())
                    trabajo.emplace_back(grupo->strClave, grupo->strClavePadre);
            });
            avanzar();
        }
        if (trabajo.empty()) break;
        for (const auto& hoja : trabajo) {
            const std::string& clave = hoja.first;
            const std::string& padre = hoja.second;
            // The parent drops the key first; a key left in colHijos would keep the parent from
            // ever counting as empty and would name a removed group.
            intentar([&] {
                if (!padre.empty()) colErrores.item(padre)->EliminarHijo(clave);
            });
            avanzar();
        }
        while (!trabajo.empty()) {
            intentar([&] {
                if (!trabajo.front().first.empty()) colErrores.remove(trabajo.front().first);
            });
            // Dropped even when the removal failed, so this loop still ends.
            trabajo.erase(trabajo.begin());
            avanzar();
        }
    }
    avance.Descargar(false);
}
