#pragma once
// The component's report printed straight onto the printer, line by line in a fixed-pitch
// face: a table (title block, header lines, column titles, one line per row with a dashed
// rule, totals) or a free text wrapped at blanks, with the date and "page x / y" in the
// footer of every page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vb/Currency.h"

namespace documentos {

class clsInformeBase {
public:
    std::string strTitulo, strSubTitulo, Literal_Total, strLineaPie, m_Texto, strIdioma, strImpresora;
    std::int16_t Pos_Total = 0;
    std::int32_t Orientacion = 1;
    bool ModoTexto = false;

    // A column: title, width, value alignment, type code, title alignment (0: the value's), totalled.
    void AddCol(const std::string& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin, std::int32_t p_Tipo,
                std::int32_t p_Alin_Tit, bool p_booTotal);
    void AddLineaCabecera();
    void AddItemCabecera(const std::string& p_strValor, std::int16_t p_intTama);
    // The rows: each a list of values taken by position.
    void Datos(std::vector<std::vector<std::string>> p_Filas) { filas_ = std::move(p_Filas); }
    // Prints the whole report as one print document.
    void Inicializar();

private:
    struct Columna {
        std::string TITULO;
        std::int16_t ANCHO = 0;
        std::int32_t ALIN = 0, TIPO = 0, ALINTIT = 0;
        bool TOTCOL = false;
        vb::Currency TOT;
    };
    struct Item {
        std::string VAL;
        std::int16_t TAM = 0;
    };

    void Cabecera();
    void Pie(long p_lngPagina, long p_lngPaginas);
    void LanzarInforme();
    void LanzarTexto();
    long lngNumeroLineas(const std::string& p_strTexto) const;
    void Regla(char p_chrCaracter, bool p_booNegrita, long p_lngTamano);
    void Blancos(long p_lngLineas);
    long lngAnchoTexto() const { return Orientacion == 2 ? 130 : 100; }

    std::vector<Columna> columnas_;
    std::vector<std::vector<Item>> cabecera_;
    std::vector<std::vector<std::string>> filas_;
    long lineasPagina_ = 65;
};

}  // namespace documentos
