#pragma once
// Where the builds of the print library differ in reading a field file and turning it into
// print records. The packed documents use the default; the form-10T build adds its own.
struct PoliticaXRP {
    // A page record's COD_PAGINA is its ID_PAGINA as written (otherwise the file name of
    // its image without folder and extension).
    bool booCodigoPaginaEsIdPagina = false;
    // After a failure the remaining pages are still written (otherwise nothing more is).
    bool booEscribirTrasFallo = false;
    // A field's value is kept as written (otherwise quotes and apostrophes become "#").
    bool booValorSinCambios = false;
    // A failure while one field is read (a repeated field or attribute name) is shown in a
    // message box and the field's other steps still run (otherwise it goes to the log and the
    // field is left out).
    bool booAvisarFalloCampo = false;
};
