#pragma once
// Rows numbered from `desde` to `hasta`, in order, for the fixtures that fill a table in one statement
// ("INSERT INTO T SELECT k, ... FROM " + numeros(1, 100000)): a cross join of digits, as the
// database layer runs no recursive query.
#include <algorithm>
#include <string>

namespace testing_support {

inline std::string numeros(long desde, long hasta) {
    const std::string digitos = "(SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                                "SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                                "SELECT 8 UNION ALL SELECT 9)";
    // The highest digit outermost (CROSS JOIN keeps the order of the loops): the rows come in order.
    std::string suma = std::to_string(desde), tablas;
    long peso = 1;
    for (int n = 0; peso <= hasta - desde || n == 0; ++n, peso *= 10) {
        const std::string nombre = "d" + std::to_string(n);
        tablas = digitos + " AS " + nombre + (n == 0 ? "" : " CROSS JOIN ") + tablas;
        suma += " + " + std::to_string(peso) + " * " + nombre + ".d";
    }
    return "(SELECT k FROM (SELECT " + suma + " AS k FROM " + tablas + ") WHERE k <= " + std::to_string(hasta) +
           ") AS n";
}

// Calls `llenar` with numeros() of 10,000 rows at most at a time, from `desde` to `hasta`: each
// statement stays within the database layer's bound on a run's work on a file still small.
template <class F>
void porTramos(long desde, long hasta, F&& llenar) {
    for (long tramo = desde; tramo <= hasta; tramo += 10000) llenar(numeros(tramo, std::min(hasta, tramo + 9999)));
}

}  // namespace testing_support
