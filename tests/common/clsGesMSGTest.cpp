#include "common/clsGesMSG.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;

class clsGesMSGTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = db::Database::create(dir.file("mensajes.db"));
        base->execute("CREATE TABLE MI_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)");
        base->execute("INSERT INTO MI_MENSAJES VALUES ('ACEPTAR_BOTON', 'Aceptar', 'Onartu')");
        base->execute("INSERT INTO MI_MENSAJES VALUES ('VACIO', ' Texto ', NULL)");
        base->execute("INSERT INTO MI_MENSAJES VALUES ('MOVER', 'Mover', 'Mugitu')");
        mensajes.strTabla = "MI_MENSAJES";
    }
    TempDir dir;
    std::unique_ptr<db::Database> base;
    clsGesMSG mensajes;
};

TEST_F(clsGesMSGTest, LooksUpByCodeInEitherLanguage) {
    ASSERT_TRUE(mensajes.booCargar(*base));
    ASSERT_TRUE(mensajes.booCargar(*base));  // a second load replaces the content
    EXPECT_EQ(mensajes.colMensajes.count(), 3);
    EXPECT_EQ(mensajes.strMensaje("aceptar_boton"), "Aceptar");
    EXPECT_EQ(mensajes.strMensaje("VACIO"), " Texto ");
    mensajes.strIdioma = "e";
    EXPECT_EQ(mensajes.strMensaje("ACEPTAR_BOTON"), "Onartu");
    EXPECT_EQ(mensajes.strMensaje("VACIO"), "");  // NULL text, no box

    ScopedScriptedDialogs scoped;
    scoped->expectMessage("No se pudo encontrar el mensaje 'ACEPTAR_BOTON' en el idioma 'X'.");
    scoped->expectMessage("No se pudo encontrar el mensaje 'FALTA' en el idioma 'e'.");
    mensajes.strIdioma = "X";
    EXPECT_EQ(mensajes.strMensaje("ACEPTAR_BOTON"), "");
    mensajes.strIdioma = "e";
    EXPECT_EQ(mensajes.strMensaje("FALTA"), "");
    EXPECT_EQ(scoped->shown()[0].icon, ui::Icon::Information);
}

TEST_F(clsGesMSGTest, CodesThatDifferOnlyInCaseFailTheLoad) {
    base->execute("INSERT INTO MI_MENSAJES VALUES ('mover', 'otro', 'beste')");
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Esta clave ya está asociada");
    EXPECT_FALSE(mensajes.booCargar(*base));
    EXPECT_EQ(mensajes.strMensaje("MOVER"), "Mover");

    scoped->expectMessage("").titled("booBAS_CargarColeccion");
    mensajes.strCampoEus = "NO_HAY";
    EXPECT_FALSE(mensajes.booCargar(*base));
    EXPECT_TRUE(mensajes.colMensajes.empty());
}

// A window of three controls: tag, caption (none for a text box) and tooltip.
struct VentanaFalsa : clsGesMSG::Ventana {
    struct Control {
        std::optional<std::string> tag;
        std::optional<std::string> caption;
        std::optional<std::string> tooltip;
    };
    std::string titulo = "sin título";
    std::vector<Control> controles;

    void asignarTitulo(const std::string& t) override { titulo = t; }
    int numeroControles() const override { return static_cast<int>(controles.size()); }
    std::optional<std::string> tag(int i) const override { return controles[i].tag; }
    bool asignarCaption(int i, const std::string& t) override {
        if (!controles[i].caption) return false;
        controles[i].caption = t;
        return true;
    }
    std::optional<std::string> tooltip(int i) const override { return controles[i].tooltip; }
    void asignarTooltip(int i, const std::string& t) override { controles[i].tooltip = t; }
};

TEST_F(clsGesMSGTest, CaptionsAWindowFromTagsAndTooltips) {
    ASSERT_TRUE(mensajes.booCargar(*base));
    VentanaFalsa ventana;
    ventana.controles = {{"msg:  aceptar_boton ", "x", std::nullopt},
                         {"MSG:", "sin cambio", std::nullopt},
                         {"AR", "sin cambio", "TTT:mover"},
                         {"MSG:ACEPTAR_BOTON", std::nullopt, "sin prefijo"}};
    mensajes.CargarMensajes(ventana, "", true);
    EXPECT_EQ(ventana.titulo, "sin título");
    EXPECT_EQ(ventana.controles[0].caption, "Aceptar");
    EXPECT_EQ(ventana.controles[1].caption, "sin cambio");
    EXPECT_EQ(ventana.controles[2].caption, "sin cambio");
    EXPECT_EQ(ventana.controles[2].tooltip, "Mover");
    EXPECT_FALSE(ventana.controles[3].caption);
    EXPECT_EQ(ventana.controles[3].tooltip, "sin prefijo");

    ScopedScriptedDialogs scoped;
    scoped->expectMessage("No se pudo encontrar el mensaje 'TITULO'");
    scoped->expectMessage("No se pudo encontrar el mensaje 'MSG:  ACEPTAR_BOTON'");
    scoped->expectMessage("No se pudo encontrar el mensaje 'AR'");
    scoped->expectMessage("No se pudo encontrar el mensaje 'MSG:'");
    scoped->expectMessage("No se pudo encontrar el mensaje 'MSG:ACEPTAR_BOTON'");
    mensajes.CargarMensajes(ventana, "TITULO", false);
    EXPECT_EQ(ventana.titulo, "");
    EXPECT_EQ(ventana.controles[0].caption, "MSG:  ACEPTAR_BOTON");  // a missing code shows itself
    EXPECT_EQ(ventana.controles[2].caption, "AR");
}

}  // namespace

namespace {

// A window of tagged controls, as the message table sees it.
class VentanaEtiquetada : public clsGesMSG::Ventana {
public:
    std::string titulo;
    std::vector<std::optional<std::string>> tags;
    std::vector<std::string> captions;
    std::vector<std::string> tooltips;
    void asignarTitulo(const std::string& t) override { titulo = t; }
    int numeroControles() const override { return static_cast<int>(tags.size()); }
    std::optional<std::string> tag(int c) const override { return tags[c]; }
    bool asignarCaption(int c, const std::string& t) override {
        captions[c] = t;
        return true;
    }
    std::optional<std::string> tooltip(int c) const override { return tooltips[c]; }
    void asignarTooltip(int c, const std::string& t) override { tooltips[c] = t; }
};

TEST(GesMSGPresentacion, CaptionsFromBareTagsTakenAsWritten) {
    testing_support::ScopedScriptedDialogs dialogos;
    clsGesMSG tabla;
    clsGesMSG::Entrada salir;
    salir.add("&Salir", "C");
    salir.add("&Irten", "E");
    tabla.colMensajes.add(salir, "M_SALIR");
    VentanaEtiquetada ventana;
    ventana.tags = {std::string("M_SALIR"), std::string(" M_SALIR"), std::nullopt};
    ventana.captions = {"", "diseño", "diseño"};
    ventana.tooltips = {"TTT:M_SALIR", "", ""};
    dialogos->expectMessage("No se pudo encontrar el mensaje ' M_SALIR' en el idioma 'C'.");
    tabla.CargarMensajes(ventana, "");
    EXPECT_EQ(ventana.captions, (std::vector<std::string>{"&Salir", "", "diseño"}));
    EXPECT_EQ(ventana.tooltips[0], "TTT:M_SALIR");  // tooltips are left alone
    EXPECT_EQ(ventana.titulo, "");
}

}  // namespace
