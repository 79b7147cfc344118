#include "platform/vb/Collection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/ErrorOf.h"

namespace {

using vb::Collection;
using testing_support::errorOf;

std::string order(const Collection<std::string>& c) {
    std::string out;
    for (const auto& v : c) out += v;
    return out;
}

TEST(Collection, KeysFoldCaseOfAccentedLetters) {
    Collection<int> c;
    c.add(1, "K_ÑANDÚ");
    c.add(2, "k_árbol");
    c.add(3, "Œuvre");
    EXPECT_EQ(c.item("k_ñandú"), 1);
    EXPECT_EQ(c.item("K_ÁRBOL"), 2);
    EXPECT_EQ(c.item("œUVRE"), 3);
    EXPECT_TRUE(c.contains("K_Ñandú"));
    EXPECT_FALSE(c.contains("K_NANDU"));  // folding keeps the accents
    EXPECT_EQ(c.keyAt(2), "k_árbol");
}

TEST(Collection, ErrorsOfKeysAndPositions) {
    Collection<int> c;
    c.add(1, "A");
    EXPECT_EQ(errorOf([&] { c.add(2, "a"); }), vb::err::DuplicateKey);
    EXPECT_EQ(errorOf([&] { c.item("B"); }), vb::err::InvalidCall);
    EXPECT_EQ(errorOf([&] { c.remove("B"); }), vb::err::InvalidCall);
    EXPECT_EQ(errorOf([&] { c.item(0); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.item(2); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.addBefore(3, std::nullopt, 5); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(c.count(), 1);  // failed adds leave nothing behind
    EXPECT_EQ(c.find("b"), nullptr);
    try {
        c.add(9, "A");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_STREQ(e.what(), "Esta clave ya está asociada a un elemento de esta colección");
    }
}

TEST(Collection, PositionsAfterInsertAndRemove) {
    Collection<std::string> c;
    c.add("b", "KB");
    c.add("d", "KD");
    c.addBefore("a", "KA", 1);
    c.addAfter("c", "KC", "kb");
    c.addAfter("e", std::nullopt, 4);
    c.addBefore("x", "KX", "KD");
    EXPECT_EQ(order(c), "abcxde");
    EXPECT_EQ(c.item("KD"), "d");
    EXPECT_EQ(c.item("KX"), "x");
    c.remove("KX");
    c.remove(1);
    EXPECT_EQ(order(c), "bcde");
    EXPECT_EQ(c.item("KC"), "c");
    EXPECT_EQ(c[2], "c");
    EXPECT_EQ(c.item("kd"), "d");
    EXPECT_EQ(c.keyAt(4), "");
    c.add("a", "KA");  // a removed key can be used again
    EXPECT_EQ(c[5], "a");
}

// From 16 items keys are found through the hash index: positions must follow inserts and
// removals in the middle, and duplicates must still be refused.
TEST(Collection, LargeCollectionsKeepKeysAndPositions) {
    Collection<int> c;
    for (int i = 1; i <= 200; ++i) c.add(i, "k_" + std::to_string(i));
    c.add(0);  // an item without a key among them
    c.addBefore(-1, "MEDIO", 100);
    c.addAfter(-2, "PRINCIPIO", "K_1");
    c.remove("k_50");
    c.remove(3);  // "K_2"
    EXPECT_EQ(c.count(), 201);
    EXPECT_EQ(c.item("medio"), -1);
    EXPECT_EQ(c[99], -1);
    EXPECT_EQ(c[2], -2);
    EXPECT_EQ(c.item("K_200"), 200);
    EXPECT_EQ(c[200], 200);
    EXPECT_EQ(c[201], 0);
    EXPECT_EQ(c.item("K_99"), 99);
    EXPECT_EQ(c[98], 99);
    EXPECT_EQ(c.item("K_101"), 101);
    EXPECT_EQ(c.find("K_50"), nullptr);
    EXPECT_EQ(c.find("K_2"), nullptr);
    EXPECT_EQ(errorOf([&] { c.add(7, "K_7"); }), vb::err::DuplicateKey);
    c.add(50, "K_50");
    EXPECT_EQ(c[202], 50);

    std::size_t next = 0;  // the hinted find, in order and out of it
    EXPECT_EQ(*c.findFolded("K_1", next), 1);
    EXPECT_EQ(next, 1u);
    EXPECT_EQ(*c.findFolded("PRINCIPIO", next), -2);
    EXPECT_EQ(*c.findFolded("K_150", next), 150);
    EXPECT_EQ(*c.findFolded("K_3", next), 3);
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(c.findFolded("K_2", next), nullptr);
    EXPECT_EQ(next, 3u);
    next = 2;  // the hint holds another key of the same length
    EXPECT_EQ(*c.findFolded(vb::FoldedKey("K_4"), next), 4);
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(c.findFolded(vb::FoldedKey("K_2"), next), nullptr);

    const vb::FoldedKey mixto("Mixto_ñ");  // folded once, used as a key given as text
    EXPECT_EQ(mixto.folded(), "MIXTO_Ñ");
    EXPECT_EQ(mixto.given(), "Mixto_ñ");
    c.add(9, mixto);
    EXPECT_EQ(c.keyAt(203), "Mixto_ñ");
    EXPECT_EQ(c.item("mixto_Ñ"), 9);
    EXPECT_EQ(*c.find(vb::FoldedKey("MIXTO_Ñ")), 9);
    EXPECT_EQ(vb::FoldedKey("K_7").given(), "K_7");
    EXPECT_EQ(errorOf([&] { c.add(7, vb::FoldedKey("k_7")); }), vb::err::DuplicateKey);
    EXPECT_EQ(c.count(), 203);

    c.clear();
    EXPECT_EQ(c.find("K_1"), nullptr);
    c.add(1, "K_1");
    EXPECT_EQ(c.item("k_1"), 1);
}

// A refill keeps the items that come again with the same key at the same place, and from the
// first difference on behaves as a cleared collection filled again: keys found, duplicates
// refused, the rest removed when the refill ends.
// replaceAtEnd against remove then add, below and beyond the size from which keys are
// indexed: same values, same keys as given, same answers to every key, and the collection
// keeps working after it.
struct Sustitucion {
    int size;
    int target;        // 1-based position of the key replaced
    bool sinClave;     // an item without a key at position 1
    bool porPlegada;   // through a FoldedKey
};

std::string estado(const Collection<int>& c, int size) {
    std::string out;
    for (long i = 1; i <= c.count(); ++i) out += std::to_string(c[i]) + ":" + c.keyAt(i) + " ";
    out += "|";
    for (int k = 0; k <= size + 1; ++k) {
        const int* v = c.find("k" + std::to_string(k));
        out += v ? std::to_string(*v) + " " : "- ";
    }
    return out;
}

TEST(Collection, ReplaceAtEndDoesWhatRemoveAndAddDo) {
    const Sustitucion cases[] = {
        {1, 1, false, false},  {5, 1, false, false},  {5, 3, true, false},   {5, 5, false, true},
        {15, 7, true, false},  {16, 1, false, false}, {16, 16, false, true}, {17, 9, true, false},
        {17, 2, false, true},  {40, 20, true, true},  {40, 1, false, false}, {200, 150, true, false},
    };
    for (const Sustitucion& t : cases) {
        SCOPED_TRACE("size " + std::to_string(t.size) + " target " + std::to_string(t.target));
        Collection<int> viaRemove, viaReplace;
        for (Collection<int>* c : {&viaRemove, &viaReplace}) {
            if (t.sinClave) c->add(-1);
            for (int k = t.sinClave ? 2 : 1; k <= t.size; ++k) c->add(k, "K" + std::to_string(k));
        }
        const std::string key = "k" + std::to_string(t.target);  // spelled otherwise than when added
        viaRemove.remove(key);
        viaRemove.add(1000, key);
        if (t.porPlegada)
            viaReplace.replaceAtEnd(vb::FoldedKey(key), 1000);
        else
            viaReplace.replaceAtEnd(key, 1000);
        EXPECT_EQ(estado(viaReplace, t.size), estado(viaRemove, t.size));

        // Later changes see the same positions in both.
        for (Collection<int>* c : {&viaRemove, &viaReplace}) {
            c->addBefore(2000, "NUEVA", 1);
            c->remove(c->count() / 2 + 1);
            c->add(3000, "K" + std::to_string(t.size + 1));
        }
        EXPECT_EQ(estado(viaReplace, t.size), estado(viaRemove, t.size));
        EXPECT_EQ(viaReplace.item("nueva"), 2000);
        EXPECT_EQ(errorOf([&] { viaReplace.add(0, "NUEVA"); }), vb::err::DuplicateKey);
    }
}

TEST(Collection, ReplaceAtEndOfAMissingKeyChangesNothing) {
    for (int size : {3, 20}) {
        Collection<int> c;
        for (int k = 1; k <= size; ++k) c.add(k, "K" + std::to_string(k));
        const std::string antes = estado(c, size);
        EXPECT_EQ(errorOf([&] { c.replaceAtEnd("K0", 9); }), vb::err::InvalidCall);
        EXPECT_EQ(errorOf([&] { c.replaceAtEnd(vb::FoldedKey("k0"), 9); }), vb::err::InvalidCall);
        EXPECT_EQ(estado(c, size), antes);
    }
}

// addAllAbsent appends as add() of each pair would (small and indexed collections, the index
// grown or not, moves pending), and refuses the whole batch when one key is already there.
TEST(Collection, AddAllAbsentDoesWhatAddOfEachDoes) {
    struct Caso {
        int antes;
        int nuevos;
        bool mover;
    };
    for (const Caso caso : {Caso{0, 2, false}, Caso{3, 2, true}, Caso{14, 2, false}, Caso{14, 30, true},
                            Caso{20, 3, true}, Caso{40, 60, false}}) {
        SCOPED_TRACE(caso.antes * 1000 + caso.nuevos);
        Collection<std::string> esperado;
        Collection<std::string> c;
        for (int k = 1; k <= caso.antes; ++k)
            for (auto* col : {&esperado, &c}) col->add("v" + std::to_string(k) + ",", "K" + std::to_string(k));
        if (caso.mover && caso.antes > 1)
            for (auto* col : {&esperado, &c}) col->replaceAtEnd("K1", "m,");
        std::vector<std::pair<vb::FoldedKey, std::string>> lote;
        for (int k = 1; k <= caso.nuevos; ++k)
            lote.emplace_back(vb::FoldedKey("n" + std::to_string(k)), "w" + std::to_string(k) + ",");
        const std::string sinCambio = order(c);
        auto repetido = lote;
        if (caso.antes > 0) repetido.emplace_back(vb::FoldedKey("k" + std::to_string(caso.antes)), "x,");
        if (caso.antes > 0) {
            EXPECT_FALSE(c.addAllAbsent(repetido));
            EXPECT_EQ(order(c), sinCambio);
            EXPECT_EQ(c.count(), caso.antes);
        }
        ASSERT_TRUE(c.addAllAbsent(lote));
        for (const auto& [clave, valor] : lote) esperado.add(valor, clave);
        EXPECT_EQ(order(c), order(esperado));
        for (long k = 1; k <= esperado.count(); ++k) EXPECT_EQ(c.keyAt(k), esperado.keyAt(k));
        for (long k = 1; k <= esperado.count(); ++k) {
            const std::string clave = esperado.keyAt(k);
            ASSERT_NE(std::as_const(c).find(clave), nullptr) << clave;
            EXPECT_EQ(*std::as_const(c).find(clave), esperado.item(clave));
        }
        EXPECT_EQ(errorOf([&] { c.add("y", "N1"); }), vb::err::DuplicateKey);
        EXPECT_FALSE(c.addAllAbsent(lote));
    }
}

// changes() grows with each change and each access that allows one, never with reading;
// an assigned collection's count differs from every count it had; one moved from is empty
// and usable, its index included.
TEST(Collection, ChangesCountAndMovedFromCollections) {
    Collection<int> c;
    for (int k = 1; k <= 20; ++k) c.add(k, "K" + std::to_string(k));
    const Collection<int>& lectura = c;
    std::uint64_t antes = c.changes();
    EXPECT_EQ(lectura.item("k3") + *lectura.find("K4") + lectura[5], 12);
    EXPECT_TRUE(lectura.contains("K6"));
    for (int v : lectura) EXPECT_GT(v, 0);
    EXPECT_EQ(c.changes(), antes);
    const std::function<void()> cambios[] = {
        [&] { c.item("K3") = 30; }, [&] { *c.find("K4") = 40; },   [&] { c[2] = 20; },
        [&] { c.remove(1); },       [&] { c.add(0); },             [&] { c.replaceAtEnd("K5", 50); },
        [&] { c.emplace(0); },
        [&] { c.truncate(10); },    [&] { *c.begin() = 1; },       [&] { Collection<int>::Refill r(c, 9); r.next(); },
    };
    for (const auto& cambio : cambios) {
        antes = c.changes();
        cambio();
        EXPECT_GT(c.changes(), antes);
    }

    Collection<int> copia = c;
    Collection<int> destino;
    for (int k = 0; k < 50; ++k) destino.add(k);
    antes = destino.changes();
    destino = copia;
    EXPECT_GT(destino.changes(), std::max(antes, copia.changes()));
    EXPECT_EQ(estado(destino, 20), estado(c, 20));

    Collection<int> movida = std::move(copia);
    EXPECT_EQ(estado(movida, 20), estado(c, 20));
    EXPECT_EQ(copia.count(), 0);
    EXPECT_EQ(copia.find("K2"), nullptr);
    for (int k = 1; k <= 20; ++k) copia.add(-k, "K" + std::to_string(k));
    EXPECT_EQ(copia.item("k17"), -17);

    // A swap exchanges whole states, with the index and the moves not yet made; both count it.
    Collection<int> pequeña;
    for (int k = 1; k <= 3; ++k) pequeña.add(100 * k, "K" + std::to_string(k));
    movida.replaceAtEnd("K7", 70);
    const std::string eraMovida = estado(movida, 20), eraPequeña = estado(pequeña, 20);
    const std::uint64_t mayor = std::max(movida.changes(), pequeña.changes());
    swap(movida, pequeña);
    EXPECT_EQ(estado(pequeña, 20), eraMovida);
    EXPECT_EQ(estado(movida, 20), eraPequeña);
    EXPECT_GT(movida.changes(), mayor);
    EXPECT_GT(pequeña.changes(), mayor);
    pequeña.add(21, "K21");
    movida.remove("K2");
    EXPECT_EQ(pequeña[pequeña.count() - 1], 70);
    EXPECT_EQ(pequeña.item("k21"), 21);
    EXPECT_EQ(estado(movida, 3), "100:K1 300:K3 |- 100 - 300 - ");
}

TEST(Collection, RefillKeepsMatchingItemsAndDropsTheRest) {
    Collection<std::string> c;
    const std::vector<vb::FoldedKey> claves = {vb::FoldedKey("K_1"), vb::FoldedKey("K_2"), vb::FoldedKey("K_3")};
    for (std::size_t n : {20u, 3u}) {  // with and without the hash index
        c.clear();
        for (std::size_t i = 0; i < n; ++i) c.add("old", "K_" + std::to_string(i + 1));
        {
            Collection<std::string>::Refill r(c);
            r.next(claves[0]) = "a";
            r.next(vb::FoldedKey("OTRA")) = "b";  // differs: the old items from here go
            r.next(claves[2]) = "c";
            EXPECT_EQ(errorOf([&] { r.next(claves[0]); }), vb::err::DuplicateKey);
        }
        EXPECT_EQ(order(c), "abc") << n;
        EXPECT_EQ(c.item("otra"), "b");
        EXPECT_EQ(c.item("k_3"), "c");
        EXPECT_EQ(c.find("K_2"), nullptr);
        EXPECT_EQ(c.find("K_20"), nullptr);
        {
            Collection<std::string>::Refill r(c);
            r.next(claves[0]) = "x";  // same key, same place
        }
        EXPECT_EQ(order(c), "x");
        EXPECT_EQ(c.item("K_1"), "x");
        {
            Collection<std::string>::Refill alFinal(c, 1);  // appends
            alFinal.next() = "y";
        }
        EXPECT_EQ(order(c), "xy");
        EXPECT_EQ(c.keyAt(2), "");

        c.clear();  // a refill sees an item replaced at the end in its new place
        for (std::size_t i = 0; i < n; ++i) c.add("old", "K_" + std::to_string(i + 1));
        c.replaceAtEnd(claves[0], "z");
        {
            Collection<std::string>::Refill r(c);
            r.next(claves[0]) = "a";
            r.next(claves[1]) = "b";
        }
        EXPECT_EQ(order(c), "ab") << n;
    }
}

// Random runs of changes and readings against a plain list of (key as given, value), below
// and beyond the size from which keys are indexed. Moves to the end are made when an order
// or a position is read: lookups and copies in between must see the same as the list, and
// reading through a const collection never counts as a change.
struct Recorrido {
    unsigned seed;
    int keys;   // keys drawn from K0 .. K<keys - 1>
    int steps;
};

struct Modelo {
    std::vector<std::pair<std::string, int>> items;  // empty key: none

    static std::string folded(std::string k) {
        for (char& ch : k) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return k;
    }
    long find(const std::string& key) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!items[i].first.empty() && folded(items[i].first) == folded(key)) return static_cast<long>(i);
        return -1;
    }
};

std::string listado(const Collection<int>& c) {
    std::string out;
    long i = 1;
    for (int v : c) out += std::to_string(v) + ":" + c.keyAt(i++) + " ";
    return out;
}

std::string listado(const Modelo& m) {
    std::string out;
    for (const auto& [k, v] : m.items) out += std::to_string(v) + ":" + k + " ";
    return out;
}

TEST(Collection, RandomRunsMatchAPlainList) {
    const Recorrido cases[] = {{1, 6, 400}, {2, 12, 400}, {3, 24, 800}, {4, 40, 1500}, {5, 90, 3000}, {6, 3, 200}};
    for (const Recorrido& t : cases) {
        std::mt19937 rnd(t.seed);
        const auto below = [&rnd](std::size_t n) { return static_cast<std::size_t>(rnd() % n); };
        Collection<int> c;
        Modelo m;
        int value = 0;
        const auto randomKey = [&] {
            return (below(2) ? "K" : "k") + std::to_string(below(static_cast<std::size_t>(t.keys)));
        };
        const auto put = [&](const std::string& key) {  // added when missing, else replaced at the end
            const long at = m.find(key);
            const std::uint64_t antes = c.changes();
            if (at < 0) {
                if (below(2))
                    c.add(++value, key);
                else
                    c.add(++value, vb::FoldedKey(key));
            } else {
                if (below(2))
                    c.replaceAtEnd(key, ++value);
                else
                    c.replaceAtEnd(vb::FoldedKey(key), ++value);
                m.items.erase(m.items.begin() + at);
            }
            m.items.emplace_back(key, value);
            EXPECT_GT(c.changes(), antes);
        };
        for (int step = 0; step < t.steps; ++step) {
            SCOPED_TRACE("seed " + std::to_string(t.seed) + " step " + std::to_string(step));
            const std::string key = randomKey();
            const long at = m.find(key);
            const long n = static_cast<long>(m.items.size());
            const Collection<int>& lectura = c;
            const std::uint64_t antes = c.changes();
            switch (below(16)) {
            case 0: case 1: case 2: case 3:
                put(key);
                break;
            case 4: case 5:  // a run of moves longer than the collection at times
                for (std::size_t k = below(static_cast<std::size_t>(3 * t.keys) + 80); k > 0; --k) put(randomKey());
                break;
            case 6:
                if (below(2))
                    c.add(++value);
                else
                    c.emplace(++value);
                m.items.emplace_back("", value);
                break;
            case 7:  // by key and by position, before and after
                if (at >= 0 || n == 0) break;
                if (below(2)) {
                    const long p = 1 + static_cast<long>(below(static_cast<std::size_t>(n)));
                    const bool before = below(2);
                    if (before) c.addBefore(++value, key, p);
                    else c.addAfter(++value, key, p);
                    m.items.emplace(m.items.begin() + (p - (before ? 1 : 0)), key, value);
                } else {
                    const std::size_t p = below(static_cast<std::size_t>(n));
                    if (m.items[p].first.empty()) break;
                    c.addAfter(++value, key, m.items[p].first);
                    m.items.emplace(m.items.begin() + static_cast<long>(p) + 1, key, value);
                }
                break;
            case 8:
                if (at >= 0) {
                    c.remove(key);
                    m.items.erase(m.items.begin() + at);
                } else if (n > 0) {
                    const long p = 1 + static_cast<long>(below(static_cast<std::size_t>(n)));
                    c.remove(p);
                    m.items.erase(m.items.begin() + (p - 1));
                }
                break;
            case 9:  // readings by key leave the noted moves as they are
                if (at < 0) {
                    EXPECT_EQ(lectura.find(key), nullptr);
                    EXPECT_FALSE(lectura.contains(key));
                } else {
                    EXPECT_EQ(lectura.item(key), m.items[at].second);
                    EXPECT_EQ(*lectura.find(vb::FoldedKey(key)), m.items[at].second);
                }
                EXPECT_EQ(c.changes(), antes);
                break;
            case 10:
                if (n == 0) break;
                for (long p : {1L, n, 1 + static_cast<long>(below(static_cast<std::size_t>(n)))}) {
                    EXPECT_EQ(lectura.item(p), m.items[p - 1].second);
                    EXPECT_EQ(lectura.keyAt(p), m.items[p - 1].first);
                }
                EXPECT_EQ(c.changes(), antes);
                break;
            case 11: {  // the hinted find leaves the hint after the item's position, read after read
                std::size_t next = below(static_cast<std::size_t>(n) + 1);
                for (const std::string& leida : {key, randomKey(), key}) {
                    const long donde = m.find(leida);
                    const int* v = below(2) ? lectura.findFolded(vb::FoldedKey(leida), next)
                                            : lectura.findFolded(vb::foldKey(leida), next);
                    ASSERT_EQ(v != nullptr, donde >= 0);
                    if (v) {
                        EXPECT_EQ(*v, m.items[donde].second);
                        EXPECT_EQ(next, static_cast<std::size_t>(donde) + 1);
                    }
                }
                // The near find, its hint at the item's position (its storage place or another
                // item's, moves pending or made) and past the end.
                for (const long hint : {std::max(at, 0L), n}) {
                    const int* cerca = lectura.findNear(vb::FoldedKey(key), static_cast<std::size_t>(hint));
                    ASSERT_EQ(cerca != nullptr, at >= 0);
                    if (cerca) EXPECT_EQ(*cerca, m.items[at].second);
                }
                EXPECT_EQ(c.changes(), antes);
                break;
            }
            case 12:
                EXPECT_EQ(listado(lectura), listado(m));
                EXPECT_EQ(c.changes(), antes);
                break;
            case 13: {  // a copy, a copy assigned and a moved collection carry on alike
                Collection<int> copia(lectura);
                if (below(2)) {
                    Collection<int> asignada;
                    asignada.add(-1, "K0");
                    asignada = copia;
                    c = std::move(asignada);
                } else {
                    c = std::move(copia);
                }
                break;
            }
            case 14:
                if (n > 2 && below(4) == 0) {
                    const std::size_t keep = below(static_cast<std::size_t>(n));
                    c.truncate(keep);
                    m.items.resize(keep);
                }
                break;
            case 15: {  // refilled from a place with the same keys and values
                if (n == 0) break;
                const std::size_t from = below(static_cast<std::size_t>(n));
                Collection<int>::Refill r(c, from);
                for (std::size_t i = from; i < m.items.size(); ++i) {
                    if (m.items[i].first.empty())
                        r.next() = m.items[i].second;
                    else
                        r.next(vb::FoldedKey(m.items[i].first)) = m.items[i].second;
                }
                break;
            }
            }
            ASSERT_EQ(c.count(), static_cast<long>(m.items.size()));
        }
        EXPECT_EQ(listado(c), listado(m)) << t.seed;
        for (int k = 0; k < t.keys; ++k) {
            const std::string key = "K" + std::to_string(k);
            const long at = m.find(key);
            const int* v = c.find(key);
            ASSERT_EQ(v != nullptr, at >= 0) << key;
            if (v) {
                EXPECT_EQ(*v, m.items[at].second) << key;
            }
        }
    }
}

// Keys are compared by overlapping loads below 17 bytes: every length, a difference at every place.
TEST(Collection, SameBytesSeesEveryDifference) {
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string a(n, 'k');
        EXPECT_TRUE(vb::sameBytes(a.data(), std::string(a).data(), n)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string b = a;
            b[i] = 'K';
            EXPECT_FALSE(vb::sameBytes(a.data(), b.data(), n)) << n << " " << i;
        }
    }
}

// Whether a key needs folding is read eight bytes at a time: every length, every byte value
// at every place (the bounds of 'a'..'z' and the high bit above all), in a key of folded bytes.
TEST(Collection, IsFoldedKeySeesEveryByteThatFoldingChanges) {
    EXPECT_TRUE(vb::isFoldedKey(""));
    for (std::size_t n = 1; n <= 20; ++n) {
        for (std::size_t i = 0; i < n; ++i) {
            for (int c = 0; c < 256; ++c) {
                std::string key(n, 'Z');
                key[i] = static_cast<char>(c);
                const bool folded = !((c >= 'a' && c <= 'z') || c >= 0x80);
                ASSERT_EQ(vb::isFoldedKey(key), folded) << n << " " << i << " " << c;
            }
        }
    }
    EXPECT_TRUE(vb::isFoldedKey(std::string_view("K_103\0@[`{", 10)));
}

}  // namespace
