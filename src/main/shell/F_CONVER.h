#pragma once
// Progress of an import of declarations: a count of declarants and a bar of operations,
// kept above the other windows. Its owner drives it through the public operations.
#include <QDialog>
#include <cstdint>

class QLabel;

class F_CONVER : public QDialog {
public:
    explicit F_CONVER(QWidget* parent = nullptr);

    std::int32_t lngDec = 0;
    std::int32_t lngDeclarantes = 0;
    std::int32_t lngOpe = 0;
    std::int32_t lngOperaciones = 0;

    void IncDeclarante();
    void IncOperacion();
    void Actualizar();
    void Descargar() { close(); }

    // The bar's width in twips and the percentage shown.
    int intAnchoBarra() const { return anchoBarra_; }
    QString strPorcentaje() const;

protected:
    void reject() override {}  // no control box

private:
    QLabel* lblDeclarante_;
    QLabel* lblProgreso_;
    QLabel* label1_;
    int anchoCompleto_ = 3585;  // twips
    int anchoBarra_ = 0;
};
