#pragma once
// The main window: a multiple-document window whose menu starts every function of the
// program. Closing it releases the program's managers.
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "data/objects/TiposObjeto.h"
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
    // recipient list of a declarant, as child windows; the list screens call them back.
    void ListaRetenedores(DatosObjetos& p_Retenedor, bool p_booSeleccionar);
    void ListaPerceptores(DatosObjetos& p_Retenedor, DatosObjetos& p_Perceptor, DatosObjetos& p_Declaracion);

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
    void NoDisponible();
    std::string Mensaje(int p_lngNumero);
    // A letter of the documents component, with the form-190 concept and, when asked, the office.
    template <class Carta>
    void MostrarCarta(const std::string& p_strTitulo, bool p_booOrgano);

    ProgramaPrincipal& programa_;
    std::string idioma_ = "C";
    bool booActivado_ = false;
    bool cargado_ = false;
    std::map<std::string, QAction*> acciones_;  // "control(indice)"
    std::map<std::string, std::function<void()>> comandos_;
};
