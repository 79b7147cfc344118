#pragma once
// The main window: a multiple-document window whose menu starts every function of the
// program. Closing it releases the program's managers.
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/entry/ServiciosPantallas.h"
#include "main/filing/ServiciosPresentacion.h"
#include "platform/qtui/MdiMainWindow.h"

class ProgramaPrincipal;
class QAction;
class QMenu;

class Mdi : public qtui::MdiMainWindow {
public:
    explicit Mdi(ProgramaPrincipal& p_Programa);

    std::string strIdioma() const { return idioma_; }
    void strIdioma(const std::string& p_strIdioma);
    // A long command runs: closing waits for it.
    bool booProcesando = false;

    // The menu entry of that control name and index (nullptr when there is none).
    QAction* accion(const std::string& p_strControl, int p_intIndice = 0) const;
    // Runs the entry's command as a click does.
    void Ejecutar(const std::string& p_strControl, int p_intIndice = 0);

    // The declarant list, positioned on the declarant when p_booSeleccionar, and the
    // recipient list of a declarant (its RETENEDOR, PERCEPTOR and DEC_190), as child
    // windows; the list screens call them back.
    void ListaRetenedores(const ValoresObjeto& p_Retenedor, bool p_booSeleccionar);
    void ListaPerceptores(DatosObjetos& p_Datos);
    // A screen as a maximised child window without a control box, bringing its (empty) menu.
    // p_booBorrarAlCerrar: the window owns it; else its opener lets it go once it closed.
    void MostrarHija(QWidget& p_Form, QMenu* p_Menu, bool p_booBorrarAlCerrar);
    // A letter of the documents component (1 rectification, 2 reply to a requirement,
    // 3 appeal), with the declarant's identification and address when p_booPersona.
    void MostrarDocumento(int p_intItem, const DocumentoAdjunto& p_Documento, bool p_booPersona);

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void ConstruirMenu();
    QMenu* Submenu(QMenu* padre, const std::string& control, const char* caption);
    QAction* Entrada(QMenu* padre, const std::string& control, int indice, const char* caption);
    void Cargar();
    void Activar();
    void PonerCaptions();
    void CambiarIdioma(const std::string& p_strIdioma);
    void MnuRet(int p_intIndice);
    void Consultas();
    // The filing-file viewer, with this window disabled while it is shown.
    void Visor();
    // Backup and restore of the user database, with its connection closed meanwhile.
    void HacerCopia();
    void RecuperarCopia();
    // Backup, restore, import and filing: under exclusive access.
    void ComandoExclusivo(const std::function<void()>& p_Trabajo);
    // The filing manager's selection list, filed through the filing preparation.
    void Presentacion();
    // The import wizard on the main program's import callback.
    void Importacion();
    std::string Mensaje(int p_lngNumero);
    // A letter from the menu: the form-190 concept and, but for the appeal, the office.
    void MenuDocumento(int p_intItem);

    ProgramaPrincipal& programa_;
    std::string idioma_ = "C";
    bool booActivado_ = false;
    bool cargado_ = false;
    std::map<std::string, QAction*> acciones_;  // "control(indice)"
    std::map<std::string, std::function<void()>> comandos_;
};
