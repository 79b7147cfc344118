#pragma once
// The picture of the print buttons of the filing library's windows: a small printer.
#include <QIcon>

QIcon imagenImpresora();
