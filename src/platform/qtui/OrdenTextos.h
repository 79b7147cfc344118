#pragma once
// The order of texts in every list the user sorts by a column: as a Spanish list sorts them,
// whatever the process's locale. Case and accents weigh only between texts that are otherwise
// equal, and Ñ is a letter of its own after N.
#include <QStringView>

namespace qtui {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compararTextos(QStringView a, QStringView b);

}  // namespace qtui
