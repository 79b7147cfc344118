// The internet road of clsPresentacion: the entries handed to the declaration writer, the
// internet file, and the values each entry carries.
#include <cmath>
#include <fstream>

#include "common/UTL_BAS.h"
#include "common/UTL_FIC.h"
#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "outside/xml/clsGestor_XML.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

namespace {

// Pads with zeros on the left and never cuts: 7 in width 3 gives "007", while 12345 in width 3
// stays "12345".
std::string ceros(std::int64_t n, int ancho) {
    std::string texto = std::to_string(n);
    if (static_cast<int>(texto.size()) < ancho) texto.insert(0, static_cast<std::size_t>(ancho) - texto.size(), '0');
    return texto;
}

}  // namespace

// Order of work: open the print document, build the XML entries, print the forms, copy the
// finished document to the path the entries refer to, write the internet file, then print the
// cover sheet. A failure makes the later steps be skipped, and the result is true only when all of
// them succeeded.
bool clsPresentacion::booObtenerInternet(mi::ListaErroresMI& p_colErrores, bool p_booExistePresentador) {
    bool fallo = false;
    // Catches at the level of a single step, so an exception becomes a shown message and a flag
    // and control still reaches the resets at the end.
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Obtener Internet", ui::describeCurrentException());
            fallo = true;
        }
    };
    if (!booIniciarImpresion()) fallo = true;
    std::unique_ptr<ClsProcesadorImpresion> impresos;
    // Skipped after a failed start because the step dereferences objProcesadorImpresion.
    if (!fallo) paso([&] {
            impresos = objProcesadorImpresion->objProcesadorImpresion_ModoFichero("I", strReferencia(), true);
            if (!impresos) fallo = true;
        });
    colInternet = std::make_unique<DatosObjetos>();
    if (fallo) {
        colInternet.reset();
        return false;
    }
    // The XML helpers fetch this entry with item("INTERNET"), so it has to be in the set before
    // booDatosInternet runs.
    paso([&] { fe::booAgregarObjeto(*clsGestorObjetos, "INTERNET", *colInternet); });
    std::string coordenadas;
    paso([&] {
        if (!booDatosInternet(coordenadas)) fallo = true;
    });
    if (!fallo) paso([&] {
            if (p_booExistePresentador && !booImprimirPresentador(false, *impresos, true)) fallo = true;
            // Tried even if the presenter's form failed, so its own errors show up too. The
            // increment is 0 because booDatosInternet has already advanced the progress for these
            // declarations.
            if (!booImprimirDeclaraciones(false, 0, *impresos, true)) fallo = true;
            if (!impresos->FinalizarDocumento()) fallo = true;
        });
    // booDatosInternet handed this path to the XML writer before the document was finished. The
    // copy therefore comes after FinalizarDocumento and before booGenerarFicheroInternet.
    if (!fallo && !coordenadas.empty()) paso([&] {
            if (!UTL_FIC::booCopiarFichero(impresos->strFicheroDOC(), coordenadas)) fallo = true;
        });
    if (!fallo) paso([&] {
            if (!booGenerarFicheroInternet(p_colErrores)) fallo = true;
        });
    // Releases the forms' document before the cover sheet opens another with the same mode and
    // reference.
    impresos.reset();
    // The cover sheet is printed only once the internet file has been written, and while
    // colInternet still holds its values.
    if (!fallo) paso([&] {
            auto hoja = objProcesadorImpresion->objProcesadorImpresion_ModoFichero("I", strReferencia(), true);
            if (!hoja || !booImprimirHojaInternet(*hoja)) fallo = true;
        });
    colInternet.reset();
    return !fallo;
}

// Fills the INTERNET values that are the same for all entries: who files, the year, NIF and name.
// With more than one declaration they come from the presenter; otherwise from the single
// declarant, so at least one declaration must have been collected.
bool clsPresentacion::booDatosComunesXML() {
    return ui::trappedBool("Datos Comunes XML", [&] {
        ValoresObjeto& internet = colInternet->item("INTERNET");
        const bool colectiva = colDeclaraciones.size() > 1;
        vb::Variant ejercicio = std::int32_t{0}, nif = std::string(), nombre = std::string();
        if (colectiva) {
            const ValoresObjeto& p = objPresentador->colValores.item("PRESENTADOR");
            clsGestorObjetos->RecuperarValor("PRESENTADOR", "EJERCICIO_0", ejercicio, p);
            clsGestorObjetos->RecuperarValor("PRESENTADOR", "NIF_PRE_0", nif, p);
            clsGestorObjetos->RecuperarValor("PRESENTADOR", "NOMBRE_PRE", nombre, p);
            clsGestorObjetos->AsignarValor("INTERNET", "XML_IDENTIFICADOR", std::string("AURKEZLEA / PRESENTADOR"), internet);
            clsGestorObjetos->AsignarValor("INTERNET", "DESCTIPODECL_INTER", std::string("Taldekakoa / Colectiva"), internet);
        } else {
            const ValoresObjeto& r = colDeclaraciones.front()->objDeclarante->colValores.item("RETENEDOR");
            clsGestorObjetos->RecuperarValor("RETENEDOR", "EJERCICIO_1", ejercicio, r);
            clsGestorObjetos->RecuperarValor("RETENEDOR", "NIF_RET_1", nif, r);
            clsGestorObjetos->RecuperarValor("RETENEDOR", "NOMBRE_RET_1", nombre, r);
            clsGestorObjetos->AsignarValor("INTERNET", "XML_IDENTIFICADOR", std::string("ATXIKITZAILEA / RETENEDOR"), internet);
            clsGestorObjetos->AsignarValor("INTERNET", "DESCTIPODECL_INTER", std::string("Banakoa / Individual"), internet);
        }
        // The two branches read different property names into the same three variables, so the
        // assignment is shared.
        clsGestorObjetos->AsignarValor("INTERNET", "XML_EJERCICIO", ejercicio, internet);
        clsGestorObjetos->AsignarValor("INTERNET", "XML_NIF", nif, internet);
        clsGestorObjetos->AsignarValor("INTERNET", "XML_NOMBRE", nombre, internet);
        return true;
    });
}

// Adds one entry for each declaration, preceded in a collective filing by one for the presenter: 3
// declarations give entries 1 to 4, a single one gives entry 1 alone. Only the first entry
// receives the coordinates path, which is returned so that the caller can put the printed document
// there.
bool clsPresentacion::booDatosInternet(std::string& p_strFicheroCoordenadas) {
    bool fallo = false;
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Datos Internet", ui::describeCurrentException());
            fallo = true;
        }
    };
    paso([&] { p_strFicheroCoordenadas = UTL_FIC::strNombreFicheroTemporal("QVD"); });
    const bool colectiva = colDeclaraciones.size() > 1;
    // Whole-number step for each declaration: 3 declarations give 33, and 8 give 12, since 12.5
    // goes to the even neighbour in the default rounding mode. The test for an empty collection
    // avoids dividing by zero.
    const std::int32_t incremento =
        colDeclaraciones.empty() ? 0 : static_cast<std::int32_t>(std::nearbyint(100.0 / colDeclaraciones.size()));
    paso([&] {
        clsGestorProgreso->curProgreso(vb::Currency());
        ActualizarVentanaProgreso("100", incremento, "", "");
    });
    if (!booDatosComunesXML()) fallo = true;
    ValoresObjeto& internet = colInternet->item("INTERNET");
    const auto& motor = *clsProcesadorFicheros;
    std::int32_t entrada = 0;
    if (colectiva) {
        paso([&] {
            // Runs before the presenter's values are gathered because it also writes the province
            // description into them.
            if (!booCalculosXML(true, objPresentador->colValores)) fallo = true;
            // The calculations come before this test, so their errors are still shown after an
            // earlier failure, but no entry is added and no number is used up.
            if (fallo) return;
            ++entrada;
            // One INTERNET set serves all entries in turn. It is recalculated and numbered for
            // this entry first, and then copied into a new mac, so the next round cannot alter
            // what this entry holds.
            clsGestorObjetos->booAsignarVariablesXML("INTERNET", entrada, internet);
            auto mac = std::make_shared<MAC>();
            clsGestorObjetos->booObtenerMAC_IMP(objPresentador->colValores.item("PRESENTADOR"), "PRESENTADOR", *mac, true, "C");
            clsGestorObjetos->booObtenerMAC_IMP(internet, "INTERNET", *mac, false, "C");
            clsGestorObjetos->booObtenerMAC_IMP(internet, "INTERNET", *mac, true, "C");
            // The declaration section asks for declarant values a presenter does not have: they
            // are written empty rather than noticed one by one.
            if (auto filas = UTL_BAS::colConsultaDAO(*gdtbCatalogo,
                                                     "SELECT CONTADOR FROM MI_FORMATO_XML WHERE TIPO_REG = '" +
                                                         clsGestorXML->strNomRegistroP + "'",
                                                     0)) {
                // Rows are counted from 1. A CONTADOR of 12 becomes the key "K_12"; a blank one
                // leaves just "K_" and is skipped, and keys that already have a value keep it.
                for (long i = 1; i <= filas->count(); ++i) {
                    const std::string clave = "K_" + vb::Trim(filas->item(i).item("CONTADOR"));
                    if (clave != "K_" && !mac->contains(clave)) mac->add(std::string(), clave);
                }
            }
            auto registros = std::make_shared<xml::RegistrosDeclaracion>();
            // Works on a copy, so the SOPORTE mark for the internet does not reach the presenter's
            // stored record, which the diskette road writes as it is.
            std::string registro = objPresentador->colRegistros.front();
            if (!motor.booFTO_AsignarValor(registro, "I", "SOPORTE", "", 0)) fallo = true;
            registros->push_back(registro);
            clsGestorXML->AddDeclaracion(mac, std::make_shared<xml::TablasXML>(), registros, true, p_strFicheroCoordenadas);
        });
    }
    for (const auto& d : colDeclaraciones) {
        paso([&] {
            if (!booCalculosXML(false, d->objDeclarante->colValores)) fallo = true;
            // Once something has failed, the remaining declarations are still calculated but no
            // longer added.
            if (fallo) return;
            ++entrada;
            clsGestorObjetos->booAsignarVariablesXML("INTERNET", entrada, internet);
            auto mac = std::make_shared<MAC>();
            clsGestorObjetos->booObtenerMAC_IMP(objPresentador->colValores.item("PRESENTADOR"), "PRESENTADOR", *mac, false, "C");
            clsGestorObjetos->booObtenerMAC_IMP(d->objDeclarante->colValores.item("RETENEDOR"), "RETENEDOR", *mac, false, "C");
            clsGestorObjetos->booObtenerMAC_IMP(d->objDeclarante->colValores.item("DEC_190"), "DEC_190", *mac, false, "C");
            clsGestorObjetos->booObtenerMAC_IMP(internet, "INTERNET", *mac, false, "C");
            // Closed before the reader below opens the same file by its path.
            if (!d->booCerrarFicheros()) fallo = true;
            // The declaration's records go from its records file to the internet file one by one.
            const xml::LectorRegistros registros = [&](const std::function<void(const std::string&)>& escribir) {
                std::ifstream fichero(d->strFicheroDisco, std::ios::binary);
                if (!fichero) fallo = true;
                std::string bytes;
                // Stops at the first failure. The file is opened in binary, so getline leaves the
                // carriage return of a CRLF ending, which is removed next.
                while (!fallo && std::getline(fichero, bytes)) {
                    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
                    // The records file holds Windows-1252 bytes; they are decoded before the field
                    // functions and the writer see the line.
                    std::string linea = vb::decode(bytes, vb::CodePage::Windows1252);
                    if (vb::Trim(linea).empty()) continue;
                    // Only type 1 records get "I" in SOPORTE; the others pass through unchanged.
                    if (motor.strFTO_ExtraerCampo(linea, "TIPO_REG", "", 0, "") == "1" &&
                        !motor.booFTO_AsignarValor(linea, "I", "SOPORTE", "", 0))
                        fallo = true;
                    escribir(linea);
                }
            };
            // In a collective filing the presenter's entry already carries the coordinates path,
            // so the declarations pass an empty one.
            clsGestorXML->AddDeclaracion(mac, std::make_shared<xml::TablasXML>(), registros, false,
                                         colectiva ? std::string() : p_strFicheroCoordenadas);
        });
        ActualizarVentanaProgreso("101", incremento, "", "");
    }
    return !fallo;
}

// Derives address, telephone, marks and totals for one entry and leaves them in INTERNET. Each
// group runs as its own step: a value that cannot be read makes the result false, but the other
// groups are still filled. For the presenter it also changes p_colValores, by adding the province
// description.
bool clsPresentacion::booCalculosXML(bool p_booPresentador, DatosObjetos& p_colValores) {
    bool ok = true;
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Calculos XML", ui::describeCurrentException());
            ok = false;
        }
    };
    const std::string objeto = p_booPresentador ? "PRESENTADOR" : "RETENEDOR";
    // The same part of the address is stored under a different property in each object.
    const std::string puerta = p_booPresentador ? "PUERTA" : "MANO";
    ValoresObjeto& origen = p_colValores.item(objeto);
    ValoresObjeto& internet = colInternet->item("INTERNET");
    const clsgestorObjetos& o = *clsGestorObjetos;
    auto str = [&](const std::string& propiedad) {
        vb::Variant v = std::string();
        o.RecuperarValor(objeto, propiedad, v, origen);
        return *v.text();
    };
    auto lng = [&](const std::string& propiedad) {
        vb::Variant v = std::int32_t{0};
        o.RecuperarValor(objeto, propiedad, v, origen);
        return v.toLong();
    };
    auto poner = [&](const char* propiedad, vb::Variant valor) { o.AsignarValor("INTERNET", propiedad, valor, internet); };
    std::string calle, numero, resto, textoCP;
    // The outer Trim drops the leading space when SIGLAS is blank: "CL" and "MAYOR" give "CL
    // MAYOR", a blank and "MAYOR" give "MAYOR".
    paso([&] { calle = vb::Trim(vb::Trim(str("SIGLAS")) + " " + vb::Trim(str("VIA"))); });
    paso([&] {
        // A street number of 0 means none, and then the letter is left out as well. 12 with "B"
        // gives "12B".
        if (lng("NUMERO") != 0) numero = std::to_string(lng("NUMERO")) + vb::Trim(str("LETRA"));
        poner("XML_PORTAL", numero);
    });
    paso([&] {
        // Blank parts add no separator: "1", "" and "A" give "1 A". The last Trim removes the
        // space left when there is no door.
        if (!vb::Trim(str("ESCALERA")).empty()) resto += vb::Trim(str("ESCALERA")) + " ";
        if (!vb::Trim(str("PISO")).empty()) resto += vb::Trim(str("PISO")) + " ";
        if (!vb::Trim(str(puerta)).empty()) resto += vb::Trim(str(puerta));
        resto = vb::Trim(resto);
    });
    paso([&] {
        // The presenter has a CP of its own; for a declarant it is put together from the province
        // and municipality codes. Codes 1 and 59 give "01" and "059", read as 1059 and padded
        // again to "01059". If both are 0 the text stays empty.
        std::int64_t cp = p_booPresentador ? lng("CP")
                                           : std::stoll(ceros(lng("PROVINCIA_COD"), 2) + ceros(lng("MUNICIPIO_COD"), 3));
        if (cp != 0) textoCP = ceros(cp, 5);
    });
    paso([&] {
        std::string descripcion;
        // The description is written back only for the presenter. An unknown province code leaves
        // the value as it was and is not an error.
        if (clsProvincias->booObtenerDescripcion(ceros(lng("PROVINCIA_COD"), 2), descripcion) && objeto != "RETENEDOR")
            o.AsignarValor(objeto, "PROVINCIA", descripcion, origen);
    });
    paso([&] {
        poner("XML_ELEMS_DOMI_DECL", resto);
        poner("XML_IDIOMA", std::string("B"));
        poner("XML_SELLOHOJA", strSelloDigital);
        poner("XML_CP", textoCP);
        poner("XML_DOMI_DECL", calle);
    });
    paso([&] {
        if (p_booPresentador) {
            // Of the three XML_PRES marks exactly one is "X": this one group for the presenter's
            // entry, XML_PRESIND for a lone declaration, XML_PRESRET for one of several. The
            // others are blanked explicitly because the set still holds the previous entry's
            // marks.
            poner("XML_PRESIND", std::string());
            poner("XML_PRESPRESENT", std::string("X"));
            poner("XML_PRESRET", std::string());
            booCalcularTelefono(p_colValores, internet, true);
            poner("XML_TOTAL_DEC", static_cast<std::int32_t>(colDeclaraciones.size()));
            poner("XML_TOTAL_PERC", lng("TOT_PERCEPTORES"));
        } else {
            poner("XML_PRESPRESENT", std::string());
            const bool colectiva = colDeclaraciones.size() > 1;
            poner("XML_PRESIND", std::string(colectiva ? "" : "X"));
            poner("XML_PRESRET", std::string(colectiva ? "X" : ""));
            booCalcularTelefono(p_colValores, internet, false);
            const std::string comp = str("COMPLEMENTARIA"), sust = str("SUSTITUTIVA");
            std::string marcaComp = " ", marcaSust = " ";
            // A mark is set only when the other field is blank. "C" with a blank gives the
            // complementary mark, a blank with "S" the substitutive one, and "C" together with "S"
            // gives neither.
            if (vb::UCase(comp) == "C" && vb::Trim(sust).empty()) marcaComp = "X";
            else if (vb::Trim(comp).empty() && vb::UCase(sust) == "S") marcaSust = "X";
            poner("XML_COMPLEMENTARIA_DECL", marcaComp);
            poner("XML_SUSTITUTIVA", marcaSust);
            // Clears the totals that the presenter's entry may have left in the shared set.
            poner("XML_TOTAL_DEC", std::int32_t{0});
            poner("XML_TOTAL_PERC", std::int32_t{0});
        }
    });
    return ok;
}

// Always assigns XML_TELEFONO, empty when the contact is someone else, so no number from the
// previous entry remains. An exception gives false without a message, and booCalculosXML does not
// count that as a failure.
bool clsPresentacion::booCalcularTelefono(DatosObjetos& p_colValores, ValoresObjeto& p_Internet, bool p_booPresentador) {
    try {
        const std::string objeto = p_booPresentador ? "PRESENTADOR" : "RETENEDOR";
        std::string telefono;
        if (!booEsPersonaContacto(p_colValores.item(objeto), objeto, telefono)) telefono.clear();
        clsGestorObjetos->AsignarValor("INTERNET", "XML_TELEFONO", telefono, p_Internet);
        return true;
    } catch (...) {
        return false;
    }
}

// The telephone is taken only when the contact has the same name as the filer, ignoring case and
// outer spaces: " abc" matches "ABC". Two blank names match as well. A telephone of 0 gives true
// with an empty text.
bool clsPresentacion::booEsPersonaContacto(const ValoresObjeto& p_Origen, const std::string& p_strObjeto,
                                           std::string& p_strTelefono) {
    try {
        vb::Variant nombre = std::string(), contacto = std::string(), telefono = std::int32_t{0};
        clsGestorObjetos->RecuperarValor(p_strObjeto, p_strObjeto == "PRESENTADOR" ? "NOMBRE_PRE" : "NOMBRE_RET_1", nombre,
                                         p_Origen);
        clsGestorObjetos->RecuperarValor(p_strObjeto, "NOM_CONTACTO", contacto, p_Origen);
        if (vb::UCase(vb::Trim(*contacto.text())) != vb::UCase(vb::Trim(*nombre.text()))) return false;
        clsGestorObjetos->RecuperarValor(p_strObjeto, "TEL_CONTACTO", telefono, p_Origen);
        p_strTelefono = telefono.toLong() == 0 ? std::string() : std::to_string(telefono.toLong());
        return true;
    } catch (...) {
        return false;
    }
}

// Writes the file from the entries added by booDatosInternet, which must have run first. The
// header takes model and year from the first declaration, also in a collective filing. A model
// that is not a number raises an exception, which the trap turns into false.
bool clsPresentacion::booGenerarFicheroInternet(mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Generar Fichero Internet", [&] {
        MAC cabecera;
        const ValoresObjeto& r = colDeclaraciones.front()->objDeclarante->colValores.item("RETENEDOR");
        vb::Variant modelo = std::string(), ejercicio = std::int32_t{0};
        clsGestorObjetos->RecuperarValor("RETENEDOR", "MODELO_1", modelo, r);
        clsGestorObjetos->RecuperarValor("RETENEDOR", "EJERCICIO_1", ejercicio, r);
        cabecera.add(std::to_string(vb::ValLongOrRaise(*modelo.text())), "K_101");
        cabecera.add(std::to_string(ejercicio.toLong()), "K_102");
        const std::string ruta = vb::Trim(clsGestorParametros->strParametro("F_INTERNET"));
        if (clsGestorXML->booGenerarFichero(ruta, cabecera, true)) return true;
        // Translates the writer's code into an entry for the error list: "E1" gives 105, "E2"
        // gives 106, and anything else 107.
        const std::string codigo = clsGestorXML->strCodigoError == "E1"   ? "105"
                                   : clsGestorXML->strCodigoError == "E2" ? "106"
                                                                          : "107";
        Principal::ColeccionarErrorGrave(*this, codigo, strReferencia(), p_colErrores, "");
        return false;
    });
}

}  // namespace m190
