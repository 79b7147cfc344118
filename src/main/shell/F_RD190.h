#pragma once
// The offer to recover the previous year's data: an exact copy, a copy that keeps only the
// recipients' identification, or none. Shown modeless; the caller waits on booActivo.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class clsDefinicionPantalla;

// Copies PERSONAS, PRESENTADOR, RETENEDOR and PERCEPTOR of the previous database into the
// current one, then turns the declarants into unfiled ones of 2006. Each statement runs on
// its own and whole or not at all; one that fails is shown and the copy goes on. False only
// when the previous database cannot be opened (after its Retry/Cancel box).
bool booCopiarDatosAnterior(const std::string& p_strBaseDatosAnterior, const std::string& p_strBaseDestino,
                            bool p_booCopiaExacta);

class F_RD190 : public QDialog {
public:
    explicit F_RD190(QWidget* parent = nullptr);

    std::string strIdioma = "C";
    std::string strBaseDatosAnterior;
    std::string strBaseDestino;
    bool booActivo = true;
    // Set when a copy failed: the program must end at once.
    bool booCopiaFallida = false;
    // The message shown when the copy fails (message 40 of group PAN in the language).
    std::function<std::string(const std::string& idioma)> strMensajeFallo;
    // The screen definition "F_RD190" that captions it in strIdioma when it is shown.
    const clsDefinicionPantalla* Definicion = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;
    void reject() override {}  // the three choices are the only ways out

private:
    void Elegir(bool p_booCopiaExacta);
    QLabel* cabecera_;
    bool cargado_ = false;
};
