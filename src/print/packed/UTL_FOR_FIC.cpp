/*
 * Describes text lines made of fixed-width fields, and writes, recognises and splits such lines by
 * that description. A Formato holds records and a Registro its fields, in the order they were
 * added, which is also their order in the line. Once all fields are in, ObtenerValoresCalculados
 * must run, since reading a line depends on the positions it sets; strGenerarRegistro needs only
 * the lengths. To read a line, booIdentificarRegistro gives the record name, colRegistroFormato
 * the record and colValoresRegistro its values by field name. A separate function copies a byte
 * range of a file into a string or another file.
 */
#include "print/packed/UTL_FOR_FIC.h"

#include <fstream>
#include <vector>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace UTL_FOR_FIC {

namespace {

// Names are stored and looked up in this form, so neither case nor outer blanks matter in them.
std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// Bytes read at a time, which bounds the memory used when copying to a file: 12000 bytes go as
// 5000, 5000 and 2000.
constexpr std::int64_t Bloque = 5000;

}  // namespace

Formato colNuevoFormato(const std::string& nombre) { return Formato{clave(nombre), {}}; }

RegistroPtr colNuevoRegistro(const std::string& nombre) {
    auto registro = std::make_shared<Registro>();
    registro->REG_NOM = clave(nombre);
    return registro;
}

// With a record given, the field is also added to it, and null comes back if that fails. The
// default value is stored trimmed and in upper case, which is the form a line's type fields are
// compared with.
CampoPtr colNuevoCampo(const std::string& nombre, const std::string& tipo, std::int32_t longitud,
                       const std::string& valorDefecto, bool defineTipo, Registro* registro) {
    auto campo = std::make_shared<Campo>();
    campo->CPO_NOM = clave(nombre);
    campo->CPO_TIP = clave(tipo);
    campo->CPO_LON = longitud;
    campo->CPO_VAL = clave(valorDefecto);
    campo->CPO_DEFINE_TIPO = defineTipo;
    if (registro && !booAgregarCampo(*registro, campo)) return nullptr;
    return campo;
}

bool booAgregarRegistro(Formato& formato, const RegistroPtr& registro) {
    return ui::trappedBool("booAgregarRegistro", [&] {
        formato.FTO_REGS.add(registro, registro->REG_NOM);
        return true;
    });
}

bool booAgregarCampo(Registro& registro, const CampoPtr& campo) {
    return ui::trappedBool("booAgregarCampo", [&] {
        registro.REG_CPOS.add(campo, campo->CPO_NOM);
        // Both collections share the same field object, so the positions calculated by walking
        // REG_CPOS are also seen through REG_CPOS_TIPO when a line is identified.
        if (campo->CPO_DEFINE_TIPO) registro.REG_CPOS_TIPO.add(campo, campo->CPO_NOM);
        return true;
    });
}

// Positions count from 1 and both ends are included: lengths 2 and 8 give 1 to 2 and 3 to 10. A
// field of length 0 takes no room here but is read up to the end of the line, so it belongs last
// in its record. Run this again after adding fields.
void ObtenerValoresCalculados(Formato& formato) {
    for (long r = 1; r <= formato.FTO_REGS.count(); ++r) {
        std::int32_t posicion = 1;
        Registro& registro = *formato.FTO_REGS.item(r);
        for (long c = 1; c <= registro.REG_CPOS.count(); ++c) {
            Campo& campo = *registro.REG_CPOS.item(c);
            campo.POS_INI = posicion;
            campo.POS_FIN = posicion + campo.CPO_LON - 1;
            posicion = campo.POS_FIN + 1;
        }
    }
}

// An unknown name is reported in a message box and gives null, which the caller must test for.
RegistroPtr colRegistroFormato(const Formato& formato, const std::string& nombre) {
    if (const RegistroPtr* registro = formato.FTO_REGS.find(clave(nombre))) return *registro;
    ui::msgBox("Error al recuperar el registro '" + nombre + "' del formato. Error: " +
                   vb::runtimeErrorText(vb::err::InvalidCall),
               ui::style::Information);
    return nullptr;
}

std::string strValorCampo(const Campo& campo, const std::string& valor) {
    return ui::trapped<std::string>("strValorCampo", {}, [&] {
        std::string texto;
        if (campo.CPO_TIP == "NUM") {
            // Signs and decimal separators are dropped with everything else that is not a digit:
            // "12,50" in a field of 6 becomes "001250".
            for (char c : valor)
                if (c >= '0' && c <= '9') texto += c;
            if (campo.CPO_LON > 0) {
                const long lon = campo.CPO_LON;
                const long actual = static_cast<long>(texto.size());
                // A number too long loses its leading digits, "1234567" in a field of 4 giving
                // "4567", whereas the texts below are cut at the right. Length 0 leaves either
                // kind at its own length.
                texto = actual > lon ? texto.substr(actual - lon) : std::string(lon - actual, '0') + texto;
            }
        } else {
            texto = vb::Trim(valor);
            if (campo.CPO_LON > 0)
                texto = vb::Len(texto) > campo.CPO_LON ? vb::Left(texto, campo.CPO_LON) : vb::PadRight(texto, campo.CPO_LON);
        }
        return texto;
    });
}

std::string strGenerarRegistro(const Registro& registro, const Valores& valores) {
    std::string texto;
    for (long c = 1; c <= registro.REG_CPOS.count(); ++c) {
        const Campo& campo = *registro.REG_CPOS.item(c);
        std::string valor;
        if (campo.CPO_DEFINE_TIPO) {
            // A type field writes its fixed value, and any value given under its name is ignored.
            valor = campo.CPO_VAL;
        } else if (const std::string* dado = valores.find(campo.CPO_NOM)) {
            valor = *dado;
        } else {
            // After the messages the line goes on with an empty value, which becomes zeros in a
            // "NUM" field and blanks in others, so the fields that follow keep their columns.
            ui::msgBox(vb::runtimeErrorText(vb::err::InvalidCall), ui::style::Information, "strGenerarRegistro");
            ui::msgBox("No se pudo recuperar el valor del campo '" + campo.CPO_NOM + "'.", ui::style::Information);
        }
        texto += strValorCampo(campo, valor);
    }
    return texto;
}

std::string strExtraerCampoRegistro(const std::string& texto, const Campo& campo) {
    return ui::trapped<std::string>("strExtraerCampoRegistro", {}, [&] {
        const long longitud = vb::Len(texto);
        const long inicio = campo.POS_INI;
        long fin = campo.CPO_LON == 0 ? longitud : campo.POS_FIN;
        if (inicio < 1 || longitud < inicio) return std::string();
        // A line may be shorter than its record: in one of 10 characters, a field at 9 to 12 gives
        // characters 9 and 10, and one that starts at 11 gives an empty text.
        if (fin > longitud) fin = longitud;
        if (fin < inicio) return std::string();
        return vb::Trim(vb::Mid(texto, inicio, fin - inicio + 1));
    });
}

// The first record whose type fields all match wins, in the order they were added. A record
// without type fields matches any line, so it has to come after the others. When none matches,
// nombre is left as it was.
bool booIdentificarRegistro(const Formato& formato, const std::string& texto, std::string& nombre) {
    return ui::trappedBool("booIdentificarRegistro", [&] {
        for (long r = 1; r <= formato.FTO_REGS.count(); ++r) {
            const Registro& registro = *formato.FTO_REGS.item(r);
            bool coincide = true;
            for (long c = 1; c <= registro.REG_CPOS_TIPO.count() && coincide; ++c) {
                const Campo& campo = *registro.REG_CPOS_TIPO.item(c);
                coincide = strExtraerCampoRegistro(texto, campo) == campo.CPO_VAL;
            }
            if (coincide) {
                nombre = registro.REG_NOM;
                return true;
            }
        }
        return false;
    });
}

std::optional<Valores> colValoresRegistro(const std::string& texto, const Registro& registro) {
    return ui::trapped<std::optional<Valores>>("colValoresRegistro", std::nullopt, [&] {
        Valores valores;
        for (long c = 1; c <= registro.REG_CPOS.count(); ++c) {
            const Campo& campo = *registro.REG_CPOS.item(c);
            // Each field gets an entry, empty where the line did not reach it, so a lookup by any
            // field name of the record succeeds.
            valores.add(strExtraerCampoRegistro(texto, campo), campo.CPO_NOM);
        }
        return std::optional<Valores>(std::move(valores));
    });
}

// inicio counts bytes from 1. destino has two uses: with aFichero it is the path to write,
// otherwise it receives the text itself.
bool booExtraerCadenadeFichero(const std::string& origen, std::int64_t inicio, std::int64_t longitud,
                               std::string& destino, bool aFichero) {
    return ui::trappedBool("booExtraerCadenadeFichero", [&] {
        std::ofstream salida;
        std::string bytes;
        if (aFichero) {
            // The temporary name is handed back through destino, which is how the caller finds the
            // file.
            if (vb::Trim(destino).empty()) destino = UTL_FIC::strNombreFicheroTemporal("QVD");
            UTL_FIC::booBorrarFichero(destino);
            salida.open(os::nativePath(destino), std::ios::binary | std::ios::trunc);
            if (!salida) vb::raise(vb::err::PathFileAccess);
        } else {
            destino.clear();
        }
        std::ifstream entrada(os::nativePath(origen), std::ios::binary);
        if (!entrada || inicio < 1 || longitud < 0) vb::raise(vb::err::FileNotFound);
        entrada.seekg(inicio - 1);
        std::vector<char> buffer(static_cast<std::size_t>(std::min(longitud, Bloque)));
        for (std::int64_t resto = longitud; resto > 0;) {
            const std::int64_t trozo = std::min(resto, Bloque);
            entrada.read(buffer.data(), trozo);
            // A range that runs past the end of the file is a failure, not a shorter result.
            if (entrada.gcount() != trozo) vb::raise(vb::err::InputPastEnd);
            if (aFichero)
                salida.write(buffer.data(), trozo);
            else
                bytes.append(buffer.data(), static_cast<std::size_t>(trozo));
            resto -= trozo;
        }
        if (aFichero) {
            salida.close();
            // Tested after closing, because buffered data may fail to be written only then.
            if (!salida) vb::raise(vb::err::DeviceIO);
        } else {
            // Decoded in one go after the last block, so destino stays empty if reading fails
            // midway.
            destino = vb::decode(bytes, vb::CodePage::Windows1252);
        }
        return true;
    });
}

}  // namespace UTL_FOR_FIC
