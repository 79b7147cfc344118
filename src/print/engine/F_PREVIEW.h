#pragma once
// The preview of a print-record file: one page at a time as it will print, paging, a page
// box, the page list, moving the page under the viewing area, draft printing of chosen
// pages, and two closing commands whose choice it hands back.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/print/PageImage.h"
#include "print/engine/B_FUN_IMAGEN.h"

class ClsProcesadorImpresion;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class clsManejadorControles;

class F_PREVIEW : public QWidget {
public:
    F_PREVIEW();
    ~F_PREVIEW() override;

    ClsProcesadorImpresion* objPI = nullptr;
    std::string strFichero;
    std::string strReferencia;
    std::string strImpresora;
    long lngTipoPreview = 0;
    bool booMostrarEjemplarNoValido = false;
    bool booImprimir = false;
    bool booActivo = false;

    // Controls, by the names of the layout.
    QPushButton* cmd(int i) const { return cmd_[i]; }
    QToolButton* cmdPaginacion(int i) const { return cmdPaginacion_[i]; }
    QLineEdit* txtPagina() const { return txtPagina_; }
    QLabel* lblNumHoja() const { return lblNumHoja_; }
    QLabel* lblDescripcionHoja() const { return lblDescripcionHoja_; }
    QWidget* picPagina() const;
    QWidget* picFondo() const { return picFondo_; }
    QToolButton* imgMover(int i) const { return imgMover_[i]; }
    long paginaActual() const { return paginaActual_; }
    const print::PageImage& imagenPagina() const { return imagen_; }

    // Draws a stored page onto the window's page surface.
    void CargarPagina(long p_lngPagina, bool p_booCentrar);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Superficie;

    void Form_Load();
    void Form_Activate();
    void Cerrar(bool p_booImprimir);
    void Paginar(int i);
    void MostrarNumeroPagina();
    void IrAPaginaTecleada();
    void BuscarPagina();
    void ImprimirBorrador();
    void MarcarBorrador(std::vector<B_FUN_IMAGEN::RegistroPropiedades>& p_campos) const;
    void Mover(int i);
    void Centrar(long p_lngArriba);
    long entradas() const { return indice_ ? static_cast<long>(indice_->size()) : 0; }
    std::string texto(const char* codigo) const;

    QWidget* picArriba_ = nullptr;
    QLabel* lblNumHoja_ = nullptr;
    QLabel* lblDescripcionHoja_ = nullptr;
    QPushButton* cmd_[2] = {};
    QWidget* picFondo_ = nullptr;
    Superficie* picPagina_ = nullptr;
    QWidget* fraBotones_ = nullptr;
    QToolButton* cmdPaginacion_[7] = {};
    QLineEdit* txtPagina_ = nullptr;
    QWidget* picMover_ = nullptr;
    QToolButton* imgMover_[5] = {};
    QToolButton* imgAzul_[5] = {};

    std::unique_ptr<clsManejadorControles> manejador_;
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera_;
    std::optional<B_FUN_IMAGEN::IndicePaginas> indice_;
    std::optional<B_FUN_IMAGEN::Pagina> paginaMostrada_;
    print::PageImage imagen_;
    long paginaActual_ = 0;
    bool ocupado_ = false;
    bool primeraActivacion_ = false;
    bool cargado_ = false;
    bool descargado_ = false;
    // Dragging the page.
    QPoint pulsacion_;
    QPoint posicionPagina_;
    bool arrastrando_ = false;
};
