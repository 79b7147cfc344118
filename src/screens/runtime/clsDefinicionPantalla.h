#pragma once
// The captions of one screen in Castilian and Basque: the screen's rows of DEFINICIONES_PAN
// (1 PANTALLA, 2 CONTROL, 3 INDICE, 4 DES_CAS, 5 DES_EUS, 6 TIPOCONTROL), in read order.
#include <string>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class QWidget;

class clsDefinicionPantalla {
public:
    std::string strPantalla;
    vb::Collection<FilaConsulta> Controles;

    const std::string& strKey() const { return strPantalla; }

    // Captions the form in the language ("E" Basque, any other Castilian), centring it on
    // the screen first when asked. Each failing row is shown and the next one done.
    bool booInicializarPantalla(QWidget* p_Form, const std::string& p_strIdioma, bool p_booCentrar) const;
};
