#pragma once
// The list control's own texts, numbered 101 to 122 in Castilian and the number + 100 in
// Basque: the control adds its language offset (0 or 100) to the Castilian number.
#include <string>

namespace grid {

namespace texto {
inline constexpr int NumRegistros = 101, BuscarPrimero = 102, BuscarSiguiente = 103, Cerrar = 104,
                     Buscar = 105, BuscarEn = 106, Coincidir = 107, Aceptar = 108, Cancelar = 109,
                     OrdenarPor = 110, CamposDisponibles = 111, CamposOrden = 112, Nombre = 113,
                     Ascendente = 114, Descendente = 115, TodoElCampo = 116, ComienzoCampo = 117,
                     CualquierParte = 118, ImprimirTodos = 119, Fecha = 120, Hora = 121, Modelo = 122;
}

// The text of a number (Castilian number + offset); empty for an unknown number.
std::string strTextoLista(int numero);

}  // namespace grid
