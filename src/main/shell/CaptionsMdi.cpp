/*
 * Turns one static table with the texts of both languages into the list of captions for a single
 * language. The table is private to the function, and each call returns a vector of its own, in
 * the order of the rows.
 */
#include "main/shell/CaptionsMdi.h"

std::vector<CaptionMdi> captionsMdi(const std::string& p_strIdioma) {
    struct Fila {
        const char* control;
        int indice;
        const char* cas;
        const char* eus;
    };
    // A row is identified by control name and index together: "MnuRet" stands for two entries, 1
    // and 3. An ampersand marks the letter that follows it as the keyboard shortcut, so it has its
    // own place in each language.
    static const Fila filas[] = {
        {"", 0, "Retenciones e ingresos a cuenta - Modelo 190 - Ejercicio 2006",
         "Atxikipenak eta konturako sarrerak - 190 eredua - 2006 ekitaldia"},
        {"MnuRetenedor", 0, "&Declarante", "&Aitortzailea"},
        {"MnuRet", 1, "&Abrir", "&Ireki"},
        {"MnuRet", 3, "&Salir", "I&rten"},
        {"mnuConsultas", 0, "&Consultas", "&Kontsultak"},
        {"mnuUtil", 0, "&Utilidades", "&Tresnak"},
        {"MnuHacerCopia", 0, "Hacer Copias de Seguridad", "Segurtasun kopiak egin"},
        {"MnuRecuperarCopia", 0, "Recuperar Copia de Seguridad", "Segurtasun kopia berreskuratu"},
        {"MnuImportacion", 0, "Importar Datos", "Datuak inportatu"},
        {"mnuIdioma", 0, "Idioma", "Hizkuntza"},
        {"mnuIdCas", 0, "Castellano", "Gaztelania"},
        {"mnuIdEus", 0, "Euskera", "Euskara"},
        {"MnuVisor", 0, "Examinar el contenido del fichero de Internet ó disquete para presentar",
         "Aurkezteko Interneteko edo disketeko fitxategiaren edukia aztertu"},
        {"mnuImpresion", 0, "D&isquetes-Impresos/Internet", "D&isketeak-Inprimakiak/Internet"},
        {"MnuPresentador", 0, "&Presentador", "A&urkezlea"},
        {"mnuOtrasOpciones", 0, "&Otras Opciones", "&Beste aukera batzuk"},
        {"mnuEscrito", 0, "&Escrito Rectificación", "&Zuzenketa idazkia"},
        {"mnuContestacion", 0, "&Contestación a Requerimiento", "&Errekerimenduari erantzuna"},
        {"mnuRecurso", 0, "&Recurso de Reposición", "Be&rraztertzeko errekurtsoa"},
        {"mnuAyuda", 0, "&Ayuda", "&Laguntza"},
        {"mnuAyInd", 0, "Instrucciones", "Argibideak"},
        {"mnuAyCons", 0, "Atención a consultas", "Kontsultei arreta"},
    };
    std::vector<CaptionMdi> out;
    // Only an exact "E" picks Basque; any other value, "e" and the empty string included, gives
    // Castilian. For {"MnuRet", 3}, "E" yields "I&rten" and "C" yields "&Salir".
    for (const Fila& f : filas) out.push_back({f.control, f.indice, p_strIdioma == "E" ? f.eus : f.cas});
    return out;
}
