/*
 * Keeps object definitions in colObjetos and uses them to create, check, read and write instances
 * that the caller holds. An object has to be added before its properties, and its properties
 * before booCrearObjeto, which copies their defaults into an instance. The typed setters and
 * getters pass through asignar and leer, which both ask booTipoCorrecto first, so a value is
 * touched only under its declared type. Failures are shown in message boxes and turned into false,
 * an empty value or a null pointer.
 */
#include "common/clsMiniGesObj.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// Names are stored in this form, so a look-up that does not normalise its argument fails when the
// name carries outer blanks.
std::string nombreNormalizado(std::string_view nombre) { return vb::UCase(vb::Trim(nombre)); }

// Describes the exception being handled, so it belongs inside a catch block; leer, which has no
// exception at hand, calls ui::showFailure itself.
void mostrarFallo(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

void avisoInformacion(const std::string& texto) { ui::msgBox(texto, ui::style::Information); }
void avisoSimple(const std::string& texto) { ui::msgBox(texto, ui::style::OKOnly); }

std::string propiedadNoEncontrada(const std::string& propiedad, const std::string& objeto) {
    return "No se encuentra la propiedad '" + propiedad + "' del objeto '" + objeto + "'.";
}

}  // namespace

bool clsMiniGesObj::booAgregarObjeto(std::string_view p_strNombre, std::string_view p_strDescripcion,
                                     std::string_view p_strTabla) {
    const std::string nombre = nombreNormalizado(p_strNombre);
    try {
        // The object starts with an empty property list. If the add fails, for example on a name
        // already in use, the failure is shown and the result is false.
        colObjetos.add(DefinicionObjeto{nombre, std::string(p_strDescripcion), std::string(p_strTabla), {}}, nombre);
        return true;
    } catch (...) {
        mostrarFallo("Agregar Objeto");
    }
    return false;
}

// Works in a fixed order: find the object, convert the default to the declared type, settle the
// separator, then store the definition. A failure in the first two steps returns before the
// caller's p_strCampoBD and p_strSeparadorBD are written. A failure in the final add comes after
// it, so they may already have changed although nothing was stored.
vb::Variant clsMiniGesObj::booAgregarPropiedad(std::string_view p_strObjeto, std::string_view p_strPropiedad,
                                               std::string_view p_strDescripcion, std::string_view p_strTipo,
                                               bool p_booObligatorio, std::string_view p_strValorDefecto,
                                               std::string& p_strCampoBD, std::string& p_strSeparadorBD) {
    const std::string titulo = "Agregar Propiedad";
    const std::string objeto = nombreNormalizado(p_strObjeto);
    const std::string nombre = nombreNormalizado(p_strPropiedad);
    const std::string tipo = nombreNormalizado(p_strTipo);
    const bool principal = variante_ == Variante::ProgramaPrincipal;
    std::string separador = p_strSeparadorBD;

    DefinicionObjeto* definicion = nullptr;
    try {
        definicion = &colObjetos.item(objeto);
    } catch (...) {
        mostrarFallo(titulo);
        avisoInformacion("Antes de agregar la propiedad '" + nombre + "', debe crear el objeto '" + objeto + "'.");
        return vb::Variant(false);
    }

    // Only the numeric and boolean branches use the trimmed default; a text default keeps its
    // blanks.
    const std::string defectoRecortado = vb::Trim(p_strValorDefecto);
    vb::Variant valorDefecto;
    try {
        if (tipo == strTipoString()) {
            valorDefecto = vb::Variant(std::string(p_strValorDefecto));
            // The marker asks for the separator usual for the type: a quote for texts and
            // booleans, none for the two numeric types. Any other separator passes through this
            // step unchanged.
            if (separador == SinDefinir) separador = "'";
        } else if (tipo == strTipoCurrency()) {
            // An empty default counts as zero. One that cannot be converted throws, and the
            // property is then not added.
            valorDefecto = vb::Variant(defectoRecortado.empty() ? std::string("0") : defectoRecortado).toCurrency();
            if (separador == SinDefinir) separador.clear();
        } else if (tipo == strTipoLong()) {
            valorDefecto = vb::Variant(defectoRecortado.empty() ? std::string("0") : defectoRecortado).toLong();
            if (separador == SinDefinir) separador.clear();
        } else if (tipo == strTipoBoolean()) {
            if (principal) {
                valorDefecto = vb::Variant(defectoRecortado.empty() ? std::string("False") : defectoRecortado).toBoolean();
            } else {
                // Here " x " becomes "X" and gives true, while "True" or "1" gives false, because
                // just the two letters count.
                const std::string marca = vb::UCase(defectoRecortado);
                valorDefecto = vb::Variant(marca == "S" || marca == "X");
            }
            if (separador == SinDefinir) separador = "'";
        } else {
            avisoInformacion("La propiedad '" + nombre + "' tiene un tipo desconocido: '" + tipo + "'.");
            return vb::Variant(false);
        }
    } catch (...) {
        mostrarFallo(titulo);
        return vb::Variant(false);
    }
    // This comes after the marker has been resolved, so it also affects numbers: a "LNG" property
    // with "SIN_DEFINIR" is first cleared and then ends with "'" in the main program, but stays
    // without separator in the library.
    if (principal && separador.empty()) separador = "'";

    // The caller's variable is filled in as well, so a variable reused for the next property must
    // be emptied first, or that property takes this column name.
    if (p_strCampoBD.empty()) p_strCampoBD = nombre;
    if (principal) p_strSeparadorBD = separador;
    try {
        definicion->propiedades.add(DefinicionPropiedad{nombre, vb::Trim(p_strDescripcion), tipo, valorDefecto,
                                                        p_booObligatorio, p_strCampoBD, separador, {}},
                                    nombre);
    } catch (...) {
        mostrarFallo(titulo);
        return vb::Variant(false);
    }
    return vb::Variant(true);
}

bool clsMiniGesObj::booCrearObjeto(std::string_view p_strObjeto, ValoresObjeto& p_colValores) {
    const std::string objeto = nombreNormalizado(p_strObjeto);
    // Emptied before the look-up, so an unknown object leaves the instance empty and not with its
    // earlier values.
    p_colValores.clear();
    const DefinicionObjeto* definicion = nullptr;
    try {
        definicion = &colObjetos.item(objeto);
    } catch (...) {
        mostrarFallo("Crear Objeto");
        avisoInformacion("No se encuentra la definición del objeto '" + objeto + "'");
        return false;
    }
    bool correcto = true;
    for (const DefinicionPropiedad& propiedad : definicion->propiedades) {
        // Each property is tried on its own: one that cannot be added makes the result false, but
        // the remaining defaults are still filled in.
        try {
            p_colValores.add(propiedad.valorDefecto, propiedad.nombre);
        } catch (...) {
            mostrarFallo("Crear Objeto");
            correcto = false;
        }
    }
    return correcto;
}

// Expects names that are already normalised, as asignar and leer pass them. Each way to fail,
// whether unknown object, unknown property or different type, shows its own message, so callers
// just stop on false. The types are compared exactly, with no conversion between "LNG" and "CUR".
bool clsMiniGesObj::booTipoCorrecto(const std::string& objeto, const std::string& propiedad, const std::string& tipo) {
    const DefinicionObjeto* definicion = nullptr;
    try {
        definicion = &colObjetos.item(objeto);
    } catch (...) {
        mostrarFallo("Tipo Correcto");
        avisoSimple("El objeto '" + objeto + "' no se encuentra definido.");
        return false;
    }
    const DefinicionPropiedad* declarada = nullptr;
    try {
        declarada = &definicion->propiedades.item(propiedad);
    } catch (...) {
        mostrarFallo("Tipo Correcto");
        avisoSimple("La propiedad '" + propiedad + "' del objeto '" + objeto + "' no se encuentra definida.");
        return false;
    }
    if (declarada->tipo != tipo) {
        avisoSimple("El tipo de la propiedad '" + propiedad + "' del objeto '" + objeto + "' es '" + declarada->tipo +
                    "' pretende utilizarla como '" + tipo + "'");
        return false;
    }
    return true;
}

void clsMiniGesObj::asignar(ValoresObjeto& valores, std::string_view p_strObjeto, std::string_view p_strPropiedad,
                            const std::string& tipo, const std::string& titulo, vb::Variant valor) {
    const std::string objeto = nombreNormalizado(p_strObjeto);
    const std::string propiedad = nombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(objeto, propiedad, tipo)) return;
    try {
        // The old entry is removed and a new one added under the same key, which changes the
        // order: setting the first of A, B, C leaves B, C, A. The removal also serves as the check
        // that the instance holds the property, so a setter cannot add one that booCrearObjeto did
        // not put there.
        valores.remove(propiedad);
    } catch (...) {
        mostrarFallo(titulo);
        avisoSimple(propiedadNoEncontrada(propiedad, objeto));
        return;
    }
    valores.add(std::move(valor), propiedad);
}

// The result points into the caller's instance and copies nothing. Setting that property again
// removes the entry, so the pointer must be used before then; the typed getters convert it at
// once. A null result means the user has already been told why.
const vb::Variant* clsMiniGesObj::leer(const ValoresObjeto& valores, std::string_view p_strObjeto,
                                       std::string_view p_strPropiedad, const std::string& tipo,
                                       const std::string& titulo) {
    const std::string objeto = nombreNormalizado(p_strObjeto);
    const std::string propiedad = nombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(objeto, propiedad, tipo)) return nullptr;
    if (const vb::Variant* valor = valores.find(propiedad)) return valor;
    // find gives a null pointer here and no exception, so the error text is built from the
    // runtime's code.
    ui::showFailure(titulo, vb::runtimeErrorText(vb::err::InvalidCall));
    avisoSimple(propiedadNoEncontrada(propiedad, objeto));
    return nullptr;
}

void clsMiniGesObj::booValor(ValoresObjeto& v, std::string_view o, std::string_view p, bool valor) {
    asignar(v, o, p, strTipoBoolean(), "Property Let booValor", vb::Variant(valor));
}
void clsMiniGesObj::strValor(ValoresObjeto& v, std::string_view o, std::string_view p, std::string_view valor) {
    asignar(v, o, p, strTipoString(), "Property Let strValor", vb::Variant(std::string(valor)));
}
void clsMiniGesObj::curValor(ValoresObjeto& v, std::string_view o, std::string_view p, vb::Currency valor) {
    asignar(v, o, p, strTipoCurrency(), "Property Let curValor", vb::Variant(valor));
}
void clsMiniGesObj::lngValor(ValoresObjeto& v, std::string_view o, std::string_view p, std::int32_t valor) {
    asignar(v, o, p, strTipoLong(), "Property Let lngValor", vb::Variant(valor));
}

// False can be a stored value or the outcome of a failure; the caller sees the difference only in
// the boxes shown. The other getters behave alike with the empty text and zero.
bool clsMiniGesObj::booValor(const ValoresObjeto& v, std::string_view o, std::string_view p) {
    const std::string titulo = "Property get booValor";
    try {
        if (const vb::Variant* valor = leer(v, o, p, strTipoBoolean(), titulo)) return valor->toBoolean();
    } catch (...) {
        mostrarFallo(titulo);
        avisoSimple(propiedadNoEncontrada(nombreNormalizado(p), nombreNormalizado(o)));
    }
    return false;
}
std::string clsMiniGesObj::strValor(const ValoresObjeto& v, std::string_view o, std::string_view p) {
    const std::string titulo = "Property get strValor";
    try {
        if (const vb::Variant* valor = leer(v, o, p, strTipoString(), titulo)) return valor->toString();
    } catch (...) {
        mostrarFallo(titulo);
        avisoSimple(propiedadNoEncontrada(nombreNormalizado(p), nombreNormalizado(o)));
    }
    return {};
}
vb::Currency clsMiniGesObj::curValor(const ValoresObjeto& v, std::string_view o, std::string_view p) {
    const std::string titulo = "Property get curValor";
    try {
        if (const vb::Variant* valor = leer(v, o, p, strTipoCurrency(), titulo)) return valor->toCurrency();
    } catch (...) {
        mostrarFallo(titulo);
        avisoSimple(propiedadNoEncontrada(nombreNormalizado(p), nombreNormalizado(o)));
    }
    return {};
}
std::int32_t clsMiniGesObj::lngValor(const ValoresObjeto& v, std::string_view o, std::string_view p) {
    const std::string titulo = "Property get lngValor";
    try {
        if (const vb::Variant* valor = leer(v, o, p, strTipoLong(), titulo)) return valor->toLong();
    } catch (...) {
        mostrarFallo(titulo);
        avisoSimple(propiedadNoEncontrada(nombreNormalizado(p), nombreNormalizado(o)));
    }
    return 0;
}

// Gives the bare value. The surrounding delimiter has to be added by the caller, who can get it
// from strPropiedadSeparadorBD; the doubling done here matches that same delimiter.
std::string clsMiniGesObj::strValorSQL(const ValoresObjeto& p_colValores, std::string_view p_strObjeto,
                                       std::string_view p_strPropiedad) {
    const std::string objeto = nombreNormalizado(p_strObjeto);
    const std::string propiedad = nombreNormalizado(p_strPropiedad);
    const std::string tipo = strPropiedadTipo(objeto, propiedad);
    const bool conocido = tipo == strTipoString() || tipo == strTipoLong() || tipo == strTipoCurrency() ||
                          tipo == strTipoBoolean();
    if (!conocido) return {};  // an undeclared property has no value to read
    try {
        const vb::Variant& valor = p_colValores.item(propiedad);
        if (tipo == strTipoString()) {
            // The delimiter doubled inside the value keeps the enclosed value one literal.
            const std::string texto = vb::Trim(valor.toString());
            const std::string separador = strPropiedadSeparadorBD(objeto, propiedad);
            // With "'" as separator, "d'or" becomes "d''or". With an empty or longer separator the
            // trimmed text is returned as it is.
            return vb::Len(separador) == 1 ? vb::Replace(texto, separador, separador + separador) : texto;
        }
        if (tipo == strTipoLong()) return std::to_string(valor.toLong());
        // The decimal point is given explicitly, because a comma would split the number in two
        // within an SQL list.
        if (tipo == strTipoCurrency()) return valor.toCurrency().toString('.');
        // False is written as an empty text, not as "N", so it looks the same as the result after
        // a failure.
        if (tipo == strTipoBoolean()) return valor.toBoolean() ? "S" : "";
    } catch (...) {
        mostrarFallo("Property get strValor");
    }
    return {};
}

// Shared look-up of the definition getters. It takes names as passed, unlike asignar and leer, so
// " NOMBRE" is not found where "NOMBRE" is. The pointer leads to the stored definition itself, and
// null means the failure has been shown under the given title.
clsMiniGesObj::DefinicionPropiedad* clsMiniGesObj::propiedad(std::string_view objeto, std::string_view nombre,
                                                                  const std::string& titulo) {
    try {
        return &colObjetos.item(objeto).propiedades.item(nombre);
    } catch (...) {
        mostrarFallo(titulo);
    }
    return nullptr;
}

// An empty result can also mean that the object was declared without a table, in which case no box
// appears.
std::string clsMiniGesObj::strObjetoTabla(std::string_view p_strObjeto) {
    try {
        return colObjetos.item(p_strObjeto).tabla;
    } catch (...) {
        mostrarFallo("Tabla del objeto");
    }
    return {};
}

// Returns a separate list of names in declaration order, so changes to the list do not reach the
// definitions. An unknown object gives an empty list after the failure is shown.
vb::Collection<std::string> clsMiniGesObj::colPropiedades(std::string_view p_strObjeto) {
    vb::Collection<std::string> nombres;
    try {
        for (const DefinicionPropiedad& propiedad : colObjetos.item(p_strObjeto).propiedades)
            nombres.add(propiedad.nombre);
    } catch (...) {
        mostrarFallo("Obtener colPropiedades");
    }
    return nombres;
}

std::string clsMiniGesObj::strPropiedadDescripcion(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Descripción de Propiedad");
    return definicion ? definicion->descripcion : std::string();
}

std::string clsMiniGesObj::strPropiedadDescripcion(std::string_view o, long posicion) {
    try {
        return colObjetos.item(o).propiedades.item(posicion).descripcion;
    } catch (...) {
        mostrarFallo("Descripción de Propiedad");
    }
    return {};
}

std::string clsMiniGesObj::strPropiedadValorDefecto(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Valor por defecto de Propiedad");
    // The default is turned back into text from its typed form, so it may differ from what was
    // declared: a library boolean declared with "X" reads "True".
    return definicion ? definicion->valorDefecto.toString() : std::string();
}

std::string clsMiniGesObj::strPropiedadCampoBD(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Campo BD de Propiedad");
    return definicion ? definicion->campoBD : std::string();
}

std::string clsMiniGesObj::strPropiedadSeparadorBD(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Separador BD de Propiedad");
    return definicion ? definicion->separadorBD : std::string();
}

// Text leaves room for a third outcome: "True", "False", or empty when the property is not found.
// booValidarDatosObligatorios converts it back to a boolean.
std::string clsMiniGesObj::booPropiedadObligatorio(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Obligatoriedad de la propiedad");
    return definicion ? vb::Variant(definicion->obligatorio).toString() : std::string();
}

std::string clsMiniGesObj::strPropiedadTipo(std::string_view o, std::string_view p) {
    const DefinicionPropiedad* definicion = propiedad(o, p, "Tipo de Propiedad");
    return definicion ? definicion->tipo : std::string();
}

// Gives direct access to the stored list, so changes made through the pointer alter the
// definition. A declared property without allowed values gives an empty collection, not null.
vb::Collection<clsMiniGesObj::ValorPosible>* clsMiniGesObj::colValoresPosibles(std::string_view o,
                                                                             std::string_view p) {
    DefinicionPropiedad* definicion = propiedad(o, p, "Tipo de Propiedad");
    return definicion ? &definicion->valoresPosibles : nullptr;
}

bool clsMiniGesObj::booAgregarValorPosible(std::string_view p_strObjeto, std::string_view p_strPropiedad,
                                           std::string_view p_strCodigo, std::string_view p_strDescripcion) {
    try {
        vb::Collection<ValorPosible>* valores = colValoresPosibles(p_strObjeto, p_strPropiedad);
        // Turns the null result into an exception, so an undeclared property ends in the same
        // handler as a code that cannot be added. The user then sees two boxes, the one from the
        // look-up and the one below.
        if (!valores) vb::raise(vb::err::ObjectVariableNotSet);
        valores->add(ValorPosible{std::string(p_strCodigo), std::string(p_strDescripcion)}, p_strCodigo);
        return true;
    } catch (...) {
        ui::msgBox("Agregar Valor  (" + std::string(p_strCodigo) + "," + std::string(p_strDescripcion) + ").\r\n" +
                       ui::describeCurrentException(),
                   ui::style::Information);
    }
    return false;
}

// Checks the properties in declaration order. A missing value goes into the list; a property that
// could not be checked, such as one absent from the instance, is shown in a box and not listed.
// The result can therefore be false while the list is empty.
bool clsMiniGesObj::booValidarDatosObligatorios(std::string_view p_strObjeto, const ValoresObjeto& p_colValores,
                                                ListaErrores& p_colErrores) {
    p_colErrores.clear();
    bool correcto = true;
    for (const std::string& nombre : colPropiedades(p_strObjeto)) {
        try {
            if (!vb::Variant(booPropiedadObligatorio(p_strObjeto, nombre)).toBoolean()) continue;
            const vb::Variant& valor = p_colValores.item(nombre);
            const std::string tipo = strPropiedadTipo(p_strObjeto, nombre);
            // Blank texts and zero numbers count as missing, so a mandatory "LNG" holding 0 is
            // reported. A boolean is not reported, since false is a valid answer. Converting both
            // numeric types to currency lets one comparison with zero serve for the two.
            const bool falta = (tipo == strTipoString() && vb::Trim(valor.toString()).empty()) ||
                               ((tipo == strTipoLong() || tipo == strTipoCurrency()) && valor.toCurrency() == vb::Currency());
            if (falta)
                AgregarError(nombre, strPropiedadDescripcion(p_strObjeto, nombre), "Falta dato obligatorio.",
                             p_colErrores);
        } catch (...) {
            mostrarFallo("Validar Datos Obligatorios");
            correcto = false;
        }
    }
    return correcto && p_colErrores.empty();
}

void clsMiniGesObj::AgregarError(std::string_view p_strCampo, std::string_view p_strDescripcionCampo,
                                 std::string_view p_strError, ListaErrores& p_colErrores) {
    // Appends without clearing, so a caller can add its own errors after
    // booValidarDatosObligatorios, but not before, as that method empties the list first.
    p_colErrores.push_back(
        RegistroError{std::string(p_strCampo), std::string(p_strDescripcionCampo), std::string(p_strError)});
}

void clsMiniGesObj::MostrarError(const std::string& p_strTitulo, const RegistroError& p_colError) {
    std::string texto = "Error: " + p_colError.error;
    // The field line shows the description and not the property name, and is left out when there
    // is none. With the description "Importe" the box reads "Campo: Importe" and, below it,
    // "Error: Falta dato obligatorio."
    if (!p_colError.descripcion.empty()) texto = "Campo: " + p_colError.descripcion + "\r\n" + texto;
    ui::msgBox(texto, ui::style::Information, p_strTitulo);
}
