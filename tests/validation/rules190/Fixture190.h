#pragma once
// A small form-190 world for the rule tests: object definitions of the six business
// objects, the error catalogue of catalog/DIVIVE06/LISTA_ERRORES.tsv, code lists shaped
// as the start-up loads them, and a validation manager initialised on them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsListaErrores.h"
#include "support/ScopedScriptedDialogs.h"
#include "validation/rules190/clsGesVal190.h"

namespace fixture190 {

// One reported entry: code and field.
using Entrada = std::pair<int, std::string>;
using Entradas = std::vector<Entrada>;

// The codes and fields of a list, in the order they were added.
Entradas entradas(const clsListaErrores& lista);

vb::Currency cur(const char* texto);
std::string s(const char* texto);

// A change to an instance, made through the setter it is given (property, value).
using Poner = std::function<void(const char*, vb::Variant)>;
using Cambio = std::function<void(const Poner&)>;

// The values of the base recipient: a key-A employee of Bizkaia with 1000.00 paid, 150.00
// withheld and 100.00 of expenses.
void PonerPerceptorCorrecto(const Poner& poner);
// A key and sub-key, without the base recipient's expenses and withholding.
Cambio claveSinRetencion(const char* clave, std::int32_t subclave, Cambio mas = [](const Poner&) {});

class Mundo190 : public ::testing::Test {
protected:
    Mundo190();

    // A fresh instance at its catalogue defaults.
    ValoresObjeto crear(const std::string& objeto) const;
    // Replaces one property's value (of the property's memory type).
    void poner(ValoresObjeto& instancia, const std::string& propiedad, vb::Variant valor) const;
    std::shared_ptr<clsListaErrores> nuevaLista() const { return errores->objCrearListaErrores(); }

    // Valid instances to start a case from.
    ValoresObjeto presentadorCorrecto() const;
    ValoresObjeto retenedorCorrecto() const;
    // The base recipient, of the current year.
    ValoresObjeto perceptorCorrecto() const;
    ValoresObjeto perceptorCon(const Cambio& cambio) const;

    testing_support::ScopedScriptedDialogs dialogos;
    clsgestorObjetos objetos;
    vb::Collection<ListaCodigos> listas;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGesVal190 val;
};

}  // namespace fixture190
