#pragma once
// The window in which a packed document is looked at page by page: paging, a page number
// typed in or chosen from a list, Page Up and Page Down, the page dragged or moved with an
// arrow pad; opening another file, saving the document to a new file and printing pages
// with collated copies. Modeless; booActivo is true while it lives.
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "print/packed/clsGesDocQVD.h"

class ClsProcesadorImpresion;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class clsDocQVD;
class clsFTP;
class clsManejadorControles;

class F_DOC_QVD : public QWidget {
public:
    explicit F_DOC_QVD(QWidget* parent = nullptr);
    ~F_DOC_QVD() override;

    clsGesDocQVD* objGesDoc = nullptr;
    std::string strImpresora;
    bool booActivo = false;

    // The folders the save and open dialogs propose, remembered in the manager's settings file.
    std::string strCarpetaGuardar() const;
    void strCarpetaGuardar(const std::string& p_strCarpeta);
    std::string strCarpetaAbrir() const;
    void strCarpetaAbrir(const std::string& p_strCarpeta);
    // Opens a packed document file (asks for one when the path is empty); true when one of its
    // documents is now the shown one.
    bool booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar);
    ClsProcesadorImpresion* objPI() const;
    clsFTP* objFTP() const;
    db::Database* objDTB() const;
    clsDocQVD* objDocQVD() const;
    std::string strArchivoINI() const;
    std::string strBiblioteca() const;

    long lngPaginaActual() const { return lngPaginaActual_; }

    // Controls, by the names of the layout.
    QToolBar* Toolbar1() const { return toolbar_; }
    QAction* botonToolbar(const std::string& clave) const;
    QToolButton* cmdPaginacion(int i) const { return cmdPaginacion_[i]; }
    QLineEdit* txtPagina() const { return txtPagina_; }
    QLabel* picPagina() const { return picPagina_; }
    QWidget* picFondo() const { return picFondo_; }
    QWidget* fraBotones() const { return fraBotones_; }
    QToolButton* imgMover(int i) const { return imgMover_[i]; }
    QToolButton* imgAzul(int i) const { return imgAzul_[i]; }
    QLabel* lblNumHoja() const { return lblNumHoja_; }
    QLabel* lblDescripcionHoja() const { return lblDescripcionHoja_; }
    QPushButton* cmd(int i) const { return cmd_[i]; }

    // Toolbar button by key: "ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR".
    void Toolbar1_ButtonClick(const std::string& p_strClave);
    // 0 saves, 1 closes.
    void cmd_Click(int p_intIndice);
    // 0 to 3 page, 4 prints, 6 opens the page list.
    void cmdPaginacion_Click(int p_intIndice);
    void imgMover_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Form_Activate();
    void CargarPagina(long p_lngPagina, bool p_booPosicionar);
    void MostrarNumeroPagina();
    long lngNumPaginas() const;
    B_FUN_IMAGEN::IndicePaginas colPropiedadesPaginas() const;
    void IniciarArrastre(Qt::MouseButtons p_botones, QPointF p_posicion);
    void ArrastrarControl(Qt::MouseButtons p_botones, QPointF p_posicion);
    void FinalizarArrastre();
    void Paginar(int p_intIndice);
    void BuscarPagina();
    void Guardar();
    void Imprimir();
    void Cerrar();
    // Twips from the left that centre the page over the background.
    long lngIzquierdaCentrada() const;
    void Centrar(int p_intArriba);
    std::string texto(const std::string& p_strCodigo) const;

    std::unique_ptr<clsManejadorControles> objManejadorControles_;
    clsGesDocQVD::Documentos colDocumentos_;
    long lngDocumento_ = 0;
    long lngPaginaActual_ = 0;
    bool booCargandoPagina_ = false;
    bool booPrimeraActivacion_ = false;
    bool booMostrada_ = false;
    bool booArrastrando_ = false;
    bool booMoviendo_ = false;
    bool booPunteroArrastre_ = false;
    // Twips: the pointer inside the page where the drag began, the page's last place.
    // Where the page was last centred, while nobody has moved it since.
    int lngArribaCentrada_ = -1;
    QPoint posicionCentrada_;
    long lngXInicial_ = 0, lngYInicial_ = 0, lngLeftInicial_ = 0, lngTopInicial_ = 0;

    QToolBar* toolbar_ = nullptr;
    QWidget* picFondo_ = nullptr;
    QLabel* picPagina_ = nullptr;
    QLabel* picIcono_ = nullptr;
    QWidget* fraBotones_ = nullptr;
    QToolButton* cmdPaginacion_[7] = {};
    QLineEdit* txtPagina_ = nullptr;
    QWidget* picMover_ = nullptr;
    QToolButton* imgMover_[5] = {};
    QToolButton* imgAzul_[5] = {};
    QWidget* picArriba_ = nullptr;
    QLabel* lblNumHoja_ = nullptr;
    QLabel* lblDescripcionHoja_ = nullptr;
    QPushButton* cmd_[2] = {};
};
