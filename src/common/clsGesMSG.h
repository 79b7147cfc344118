#pragma once
// A catalogue table of bilingual texts held in memory: look-up by code in the current
// language, and captioning of a window from its controls' tags and tooltips.
#include <optional>
#include <string>

#include "platform/db/Database.h"
#include "platform/vb/Collection.h"

class clsGesMSG {
public:
    // What CargarMensajes needs of a window; the window toolkit supplies it (common/ui).
    class Ventana {
    public:
        virtual ~Ventana() = default;
        virtual void asignarTitulo(const std::string& titulo) = 0;
        // Controls in the window's order: every member of a control array and every menu entry.
        virtual int numeroControles() const = 0;
        virtual std::optional<std::string> tag(int control) const = 0;  // none: the control has no tag
        // False when the control has no caption (a text box).
        virtual bool asignarCaption(int control, const std::string& texto) = 0;
        virtual std::optional<std::string> tooltip(int control) const = 0;
        virtual void asignarTooltip(int control, const std::string& texto) = 0;
    };

    // One entry: the Castilian text under "C", the Basque text under "E".
    using Entrada = vb::Collection<std::string>;

    std::string strIdioma = "C";
    vb::Collection<Entrada> colMensajes;  // keyed by message code
    std::string strCampoCodigo = "CODIGO";
    std::string strCampoCas = "DES_CAS";
    std::string strCampoEus = "DES_EUS";
    std::string strTabla = "MENSAJES";

    // Replaces the content with the whole table; false after any failure (each one shown).
    bool booCargar(db::Database& p_Dtb);
    // The text of the code in `strIdioma` ("C" or "E", either case); a missing code or
    // language shows the not-found box and gives the empty text.
    std::string strMensaje(const std::string& p_strCodigo);
    // Captions the window: its title from `p_strCodigoCaption`, each control's caption from its
    // tag (with the prefix flag only tags "MSG:<code>"), each tooltip "TTT:<code>".
    void CargarMensajes(Ventana& p_Form, const std::string& p_strCodigoCaption,
                        bool p_booCargarMensajesConPrefijoMSG);
    // The filing library's form: each tag is the bare code, taken exactly as written; a missing
    // text leaves the caption empty (after the not-found box); tooltips are left alone. Errors
    // are skipped.
    void CargarMensajes(Ventana& p_Form, const std::string& p_strCodigoCaption);

private:
    std::string textoDeCodigo(const std::string& codigo);
};
