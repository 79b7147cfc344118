/*
 * Builds a message table by hand: fixed codes first, then the caller's extras, with every text
 * stored for language "C" and, with " (eu)" added, for "E".
 */
#pragma once
// A message table filled in memory with the codes the windows ask for.
#include <initializer_list>
#include <string>
#include <utility>

#include "common/clsGesMSG.h"

inline clsGesMSG mensajesPrueba(std::initializer_list<std::pair<const char*, const char*>> extra = {}) {
    clsGesMSG tabla;
    auto agregar = [&](const std::string& codigo, const std::string& texto) {
        // Removes an earlier entry first, so an extra with a fixed code, such as M_LISTA_ERRORES,
        // replaces its text.
        if (tabla.colMensajes.contains(codigo)) tabla.colMensajes.remove(codigo);
        clsGesMSG::Entrada entrada;
        entrada.add(texto, "C");
        entrada.add(texto + " (eu)", "E");
        tabla.colMensajes.add(std::move(entrada), codigo);
    };
    for (const char* codigo : {"M_LISTA_ERRORES", "M_SALIR", "M_CARGA_ERRORES", "M_CANCELAR", "M_ESPERE",
                               "M_GENERANDO_INFORME"})
        agregar(codigo, std::string("T:") + codigo);
    for (const auto& [codigo, texto] : extra) agregar(codigo, texto);
    return tabla;
}
