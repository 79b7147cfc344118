#pragma once
// The backup report's list: report-style columns and rows on a tree widget, with the column
// widths kept in an INI file under "<name> - Configuracion" and "<name> - Columna<n>".
#include <string>
#include <vector>

class QTreeWidget;

namespace copia {

class clsListView {
public:
    std::string strNombre;
    std::string strFicheroConfiguracion;

    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // Width in twips (-1 leaves it), alignment 0 left, 1 right, 2 centre (-1 leaves it); the
    // first header is always left-aligned.
    bool booAgregarColumna(const std::string& p_strTitulo, long p_lngAncho, long p_lngAlineacion, bool p_booVisible);
    // With number detection, a value of a visible column that reads as a number other than 0
    // shows in the amount format.
    bool booAgregarFila(const std::vector<std::string>& p_colFila, bool p_booBold, bool p_booDetectarFtoNumerico);
    void Clear();
    long lngElementos() const;
    void GuardarConfiguracion(std::string p_strFichero = {});
    void CargarConfiguracion(std::string p_strFichero = {});

private:
    std::string prefijo() const { return strNombre.empty() ? std::string() : strNombre + " - "; }
    QTreeWidget* lista_ = nullptr;
    std::vector<bool> visibles_;
};

}  // namespace copia
