/*
 * Sets up what a test needs to run a filing manager without the real program around it: a scratch
 * folder, a database copied from the template, a settings path and a host that notes its calls. A
 * test creates the environment, adds declarants, asks for a manager and then loads its
 * configuration from the catalogue. The environment and its managers share one host, so the test
 * can set the answers beforehand and read the recorded calls afterwards.
 */
#pragma once
// A filing manager over the built catalogue and a copy of the user database template holding
// a few declarants, with its settings files in a test folder, and a stand-in host.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing/manager/clsGesPresentacion.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

// Records what the selection screen hands it and answers as told.
class HostPrueba : public InterfazPresentacion {
public:
    struct Llamada {
        std::string tipo;
        std::vector<std::string> nifs;
    };
    // Calls are kept in the order they came, validations apart from filings, so a test can tell a
    // selection that was only checked from one that was filed.
    std::vector<Llamada> validaciones, presentaciones;
    // The two answers given to a filing; a test sets them before the screen asks.
    bool booRefrescar = false;
    bool booPresentacionCorrecta = true;

    bool booValidarSeleccion(DatosPresentacion& p_Datos, std::string& p_strTipo,
                             vb::Collection<std::string>& p_colErrores) override {
        validaciones.push_back({p_strTipo, nifs(p_Datos)});
        if (p_Datos.empty()) p_colErrores.add("No ha seleccionado ninguna declaración");
        else if (p_strTipo == "I" && p_Datos.size() > 100) p_colErrores.add("No se pueden presentar más de 100 declaraciones por Internet");
        return p_colErrores.empty();
    }
    bool booRealizarPresentacion(DatosPresentacion& p_Datos, std::string& p_strTipo, bool& p_booRefresh,
                                 clsGesPresentacion&) override {
        presentaciones.push_back({p_strTipo, nifs(p_Datos)});
        p_booRefresh = booRefrescar;
        return booPresentacionCorrecta;
    }

private:
    // Copies the NIFs out of the rows, so a record stays readable whatever becomes of the rows it
    // was made from.
    static std::vector<std::string> nifs(const DatosPresentacion& datos) {
        std::vector<std::string> lista;
        for (const FilaConsulta* fila : datos) lista.push_back(fila->item("NIF"));
        return lista;
    }
};

class EntornoPresentacion {
public:
    // The application is created first, then the folder is announced through the environment,
    // where it replaces an earlier value. The template is copied, so inserts never reach the built
    // database. The settings file is only named here; a test writes what it needs.
    EntornoPresentacion() {
        testing_support::qtApplication();
        setenv("TELVO_WINDIR", carpeta.path().c_str(), 1);
        base = carpeta.file("RERARI06.MDB");
        std::ifstream plantilla(datos("RERARI06.MDB"), std::ios::binary);
        // The temporary stream closes at the end of this statement, so the copy is complete on
        // disk before anything opens it.
        std::ofstream(base, std::ios::binary) << plantilla.rdbuf();
        ini = carpeta.file("TELVO_2006.INI");
    }

    // Declarants: NIF, name, year, total, filed as.
    void declarantes(const std::vector<std::vector<std::string>>& filas) {
        // Inside this method the local `datos` hides the static function of that name.
        auto datos = db::Database::open(base);
        for (const auto& f : filas) {
            datos->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([N], [M])", {{"N", f[0]}, {"M", f[1]}});
            // Year and total go into the statement as written, so they must be numeric literals.
            // An empty fifth value becomes NULL and "P" becomes 'P'. Each row needs all five
            // values.
            datos->execute("INSERT INTO RETENEDOR (NIF, EJERCICIO, TOTAL, DESTINO) VALUES ([N], " + f[2] + ", " + f[3] +
                               ", " + (f[4].empty() ? "NULL" : "'" + f[4] + "'") + ")",
                           {{"N", f[0]}});
        }
    }

    // Each call gives a new manager over the same database, settings file and host. It is not
    // configured yet: the caller still has to run booCargarConfiguracion.
    std::unique_ptr<clsGesPresentacion> gestor() {
        auto g = std::make_unique<clsGesPresentacion>();
        g->strModelo = "190";
        g->strBD = base;
        g->strCaption = "Presentación de declaraciones";
        g->strConsulta = "LST03";
        g->strFicConfiguracion = ini;
        g->objPresentacion = host;
        return g;
    }
    static std::string catalogo() { return datos("DIVIVE06.MDB"); }
    static std::string datos(const char* fichero) {
        std::string ruta = TELVO_DATA_DIR;
        ruta.append("/").append(fichero);
        return ruta;
    }

    testing_support::TempDir carpeta;
    std::string base, ini;
    std::shared_ptr<HostPrueba> host = std::make_shared<HostPrueba>();
};
