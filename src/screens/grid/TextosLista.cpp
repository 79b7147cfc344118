/*
 * Finds a caption by number in a table of language pairs. Position alone ties a text to its
 * number, so the table, the constants of namespace texto and the limits in strTextoLista must
 * change together.
 */
#include "screens/grid/TextosLista.h"

#include <array>
#include <utility>

namespace grid {

namespace {

struct Texto {
    const char* cas;
    const char* eus;
};

// The order follows the constants in texto. Inserting an entry in the middle would shift every
// later caption to the wrong number.
constexpr std::array<Texto, 22> kTextos = {{
    {"Núm. Registros:", "Erregistro kop.:"},
    {"Buscar P&rimero", "Bilatu &Lehenengoa"},
    {"Buscar &Siguiente", "Bilatu &Hurrengoa"},
    {"&Cerrar", "&Itxi"},
    {"Buscar", "Bilatu"},
    {"Buscar en", "-n bilatu"},
    {"Coincidir", "Bat egin"},
    {"&Aceptar", "&Onartu"},
    {"&Cancelar", "&Utzi"},
    {"Ordenar por ...", "Ordenatu honela ..."},
    {"Campos Disponibles", "Baliagarri dauden eremuak"},
    {"Campos por los que se ordenará la lista", "Zerrendan hurrenkeran jartzeko erabiliko diren eremuak"},
    {"Nombre", "Izena"},
    {"Ascendente", "Behetik gora"},
    {"Descendente", "Goitik behera"},
    {"Hacer coincidir todo el campo", "Eremu guztia berdina izan behar da"},
    {"Comienzo del campo", "Eremuaren hasiera"},
    {"Cualquier parte del campo", "Eremuaren edozein zatia"},
    {"Va a imprimir todos los registros. ¿Está Vd. seguro?", "Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"},
    {"Fecha", "Data"},
    {"Hora", "Ordua"},
    {"Modelo", "Eredua"},
}};

}  // namespace

// 114 and 214 both reach entry 13, giving "Ascendente" and "Behetik gora". Numbers between the two
// ranges give empty text.
std::string strTextoLista(int numero) {
    if (numero >= 101 && numero <= 122) return kTextos[static_cast<std::size_t>(numero - 101)].cas;
    if (numero >= 201 && numero <= 222) return kTextos[static_cast<std::size_t>(numero - 201)].eus;
    return {};
}

}  // namespace grid
