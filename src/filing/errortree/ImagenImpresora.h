#pragma once
// The picture of the print buttons of the filing windows and the viewer: a small printer, drawn
// at the size of the button's icon.
#include <QIcon>

QIcon imagenImpresora(int lado = 16);
