#pragma once
// The main window of a letter, one family for the three: its sections open their dialogs,
// later sections are enabled once the earlier ones are accepted, a stored letter can be
// reopened from the list of the taxpayer's letters, and the letter is printed.
#include <QDialog>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "documents/model/PRINCIPAL.h"

class QPushButton;
class QLabel;

namespace documentos {

class F_CARTA : public QDialog {
public:
    void Inicializar(clsCarta& p_Carta, Persona& p_colContribuyente, Persona& p_colRepresentante,
                     const std::string& p_strIdioma, const std::string& p_strModelo);

    std::int32_t lngSecuencia = 0;
    bool booAlta() const { return booAlta_; }
    QPushButton* cmd(int i) const { return cmd_.at(static_cast<std::size_t>(i)); }
    const std::string& strNombre() const { return strNombre_; }

protected:
    F_CARTA(std::string p_strNombre, bool p_booRecurso, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Pulsar(int p_intIndice);
    void MostrarCabecera();
    void MostrarDatosIdentificativos();
    void MostrarIdentificacion();
    void MostrarSuspension();
    void MostrarTexto(bool p_booAlegacion);
    void Recuperar();
    void Habilitar(int desde, int hasta);

    std::string strNombre_;
    bool booRecurso_;
    clsCarta* carta_ = nullptr;
    Persona* contribuyente_ = nullptr;
    Persona* representante_ = nullptr;
    std::string strIdioma_ = "C";
    std::string strModelo_;
    bool booAlta_ = true;
    bool cargado_ = false;
    // Free texts accepted but not stored, by property, with the number of the letter they
    // were typed for: their section offers them again until a store succeeds.
    struct TextoPendiente {
        std::int32_t lngSecuencia = 0;
        std::string strTexto;
    };
    std::map<std::string, TextoPendiente> pendientes_;
    std::vector<QPushButton*> cmd_;
    std::vector<QLabel*> lbl_;
};

}  // namespace documentos
