#pragma once
// A small form-190 world for the rule tests: object definitions of the six business
// objects, the error catalogue of catalog/DIVIVE06/LISTA_ERRORES.tsv, code lists shaped
// as the start-up loads them, and a validation manager initialised on them.
#include <gtest/gtest.h>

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
    // A key-A employee of the current year, with 1000.00 paid and 100.00 of expenses.
    ValoresObjeto perceptorCorrecto() const;

    testing_support::ScopedScriptedDialogs dialogos;
    clsgestorObjetos objetos;
    vb::Collection<ListaCodigos> listas;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGesVal190 val;
};

}  // namespace fixture190
