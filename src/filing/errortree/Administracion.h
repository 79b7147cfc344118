#pragma once
// The administration the filing library's windows are made for: the caption of the progress
// window and the title of the payment-method boxes.
inline constexpr const char* NombreAdministracion = "Narvesko Foru Aldundia";
