/*
 * Passes the change object, constructed first, into the dialog, copies strBaseDatos across, and
 * runs the dialog modally on request.
 */
#include "main/entry/clsModNifPantalla.h"

clsModNifPantalla::clsModNifPantalla(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : objModNifPrivada(p_Servicios.Modelo),
      frmNif(std::make_unique<F_NIF>(p_Servicios, objModNifPrivada, p_Padre)) {
    frmNif->strBaseDatos = objModNifPrivada.strBaseDatos;
}

void clsModNifPantalla::ModificarNif() { frmNif->exec(); }
