/*
 * Reads a field file in 1000-byte blocks and passes it byte by byte through a three-state scan:
 * before the fields, among them and after them. Each stretch that ends in a closing field tag goes
 * to AgregarCampoXRP, which takes it apart into name, value and attributes and adds it to the
 * collection being built. The policy given at construction decides whether a field's failure is
 * shown in a dialog or logged, and whether quotes in values are replaced. A failure in one field
 * lets the reading go on, while a failure of the reading itself is logged and gives no collection.
 */
#include "print/packed/clsParserXML.h"

#include <fstream>
#include <vector>

#include "common/UTL_STR.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// Folds ASCII letters only, so the comparison does not depend on the locale and bytes above 127
// must match exactly.
char mayusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The reader asks after every character, so a tag is seen where it first ends; only the end of
// the text is compared.
bool clsParserXML::booTerminaEn(const std::string& texto, const std::string& final) {
    // The sizes are unsigned: without this test the subtraction below would wrap round on a short
    // text.
    if (texto.size() < final.size()) return false;
    const std::size_t desde = texto.size() - final.size();
    for (std::size_t i = 0; i < final.size(); ++i)
        if (mayusculaAscii(texto[desde + i]) != mayusculaAscii(final[i])) return false;
    return true;
}

std::optional<CamposXRP> clsParserXML::colObtenerDatosXRP(const std::string& p_strFichero,
                                                          B_FUN_IMAGEN::Log& p_colErrores) {
    try {
        std::ifstream entrada(os::nativePath(p_strFichero), std::ios::binary);
        if (!entrada) vb::raise(vb::err::FileNotFound);
        CamposXRP campos;
        std::string pendiente;
        // 1 looks for the opening tag, 2 collects fields, 3 discards whatever follows the closing
        // tag.
        int estado = 1;
        std::vector<char> bloque(1000);
        while (entrada) {
            entrada.read(bloque.data(), static_cast<std::streamsize>(bloque.size()));
            // The last read is usually short and ends the loop, but gcount still tells how many
            // bytes it brought: 2500 bytes arrive as 1000, 1000 and 500.
            const std::string bytes(bloque.data(), static_cast<std::size_t>(entrada.gcount()));
            for (const char c : bytes) {
                // Skipped before any comparison, so a tag broken over two lines is still
                // recognised.
                if (c == '\0' || c == '\t' || c == '\n' || c == '\r') continue;
                pendiente += c;
                if (estado == 1) {
                    if (booTerminaEn(pendiente, "<FIELDS>")) {
                        estado = 2;
                        pendiente.clear();
                    } else if (pendiente.size() > 4096) {
                        pendiente.erase(0, pendiente.size() - 8);  // only the end can still open the fields
                    }
                } else if (estado == 2) {
                    if (booTerminaEn(pendiente, "</FIELDS>")) {
                        estado = 3;
                        // Text left since the last closed field is dropped here, not taken as a
                        // field.
                        pendiente.clear();
                    } else if (booTerminaEn(pendiente, "</FIELD>")) {
                        AgregarCampoXRP(pendiente, campos, p_colErrores);
                        pendiente.clear();
                    }
                } else {
                    pendiente.clear();
                }
            }
        }
        // A file without the opening tag ends up here too, with an empty collection and not with
        // nullopt.
        return campos;
    } catch (...) {
        B_FUN_IMAGEN::AgregarLogError(ui::describeCurrentException(), "colObtenerDatosXRP", p_colErrores, true);
        return std::nullopt;
    }
}

void clsParserXML::AgregarCampoXRP(const std::string& bytes, CamposXRP& campos, B_FUN_IMAGEN::Log& log) {
    const char* proc = "AgregarCampoXRP";
    const auto avisar = [&](const std::string& texto) { ui::msgBox(texto, ui::style::Information, proc); };
    try {
        const std::string texto = vb::decode(bytes, vb::CodePage::Windows1252);
        const std::string cuerpo = vb::Trim(UTL_STR::strExtraerTextoDelimitado(texto, "<FIELD", "</FIELD>"));
        std::string valor = UTL_STR::strExtraerTextoDelimitado(cuerpo, "<VALUE>", "</VALUE>");
        const std::string atributos = vb::Trim(UTL_STR::strExtraerTextoDelimitado(texto, "<FIELD", ">"));
        vb::Collection<std::string> piezas;
        UTL_STR::DescomponerCadena(atributos, " ", piezas, 0, true);
        CampoXRP campo;
        for (long i = 1; i <= piezas.count(); ++i) {
            const std::string& pieza = piezas.item(i);
            if (pieza.find('=') == std::string::npos) continue;
            const std::vector<std::string> partes = vb::Split(pieza, "=");
            // A piece with a second equals sign, such as A=B=C, splits into three parts and is
            // passed over.
            if (partes.size() != 2) continue;
            const std::string nombre = UTL_STR::strQuitarComillas(vb::UCase(vb::Trim(partes[0])));
            const std::string dato = UTL_STR::strQuitarComillas(vb::UCase(vb::Trim(partes[1])));
            try {
                campo.PROPIEDADES.add(VariableInternet{nombre, dato}, nombre);
            } catch (...) {
                // With warnings on, only this property is lost and the field goes on; otherwise
                // the outer catch logs the failure and the whole field is left out.
                if (!politica_.booAvisarFalloCampo) throw;
                avisar(ui::describeCurrentException());
            }
            if (nombre == "NAME") campo.NOMBRE = dato;
        }
        // The name is the key of the collection, so a field without one is dropped without a
        // message.
        if (campo.NOMBRE.empty()) return;
        // Unless the policy keeps values as they are, both kinds of quote become "#": 5" x 3'
        // turns into 5# x 3#.
        if (!politica_.booValorSinCambios)
            for (char& c : valor)
                if (c == '"' || c == '\'') c = '#';
        campo.VALOR = valor;
        // The first field of a name stays; a later one is reported and left out under either
        // policy.
        if (campos.contains(campo.NOMBRE)) {
            if (politica_.booAvisarFalloCampo) {
                avisar(vb::runtimeErrorText(vb::err::DuplicateKey));
                return;
            }
            B_FUN_IMAGEN::AgregarLogError(vb::runtimeErrorText(vb::err::DuplicateKey), proc, log, true);
            const std::string aviso = "Campo duplicado en el XML: '" + campo.NOMBRE + "' (se ignora).";
            B_FUN_IMAGEN::AgregarLogError(aviso, proc, log, false);
            if (B_FUN_IMAGEN::booVersionDesarrollo()) ui::msgBox(aviso, ui::style::Information, "Versión en desarrollo");
            return;
        }
        // The key is copied first, because the next call moves the field away and its name could
        // be empty by the time it is read.
        const std::string clave = campo.NOMBRE;
        campos.add(std::move(campo), clave);
    } catch (...) {
        if (politica_.booAvisarFalloCampo) avisar(ui::describeCurrentException());
        else B_FUN_IMAGEN::AgregarLogError(ui::describeCurrentException(), proc, log, true);
    }
}
