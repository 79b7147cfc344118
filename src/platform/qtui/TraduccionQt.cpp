/*
 * Sets up Castilian for Qt's own windows in two steps, one on each side of the creation of the
 * application object. The first changes only the environment, which Qt reads for the system
 * locale; the second sets the default locale and installs two translators. Qt asks the translator
 * installed last first, so the built-in table comes before the catalogue.
 */
#include "platform/qtui/TraduccionQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace qtui {

namespace {

// Texts of Qt's file dialogs that its Castilian catalogue does not hold.
class TextosQtPropios : public QTranslator {
public:
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        struct Texto {
            const char* contexto;
            const char* original;
            const char* castellano;
        };
        static constexpr Texto textos[] = {
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
            {"QAbstractFileIconProvider", "Drive", "Unidad"},
            {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
            {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
        };
        for (const Texto& t : textos)
            if (std::strcmp(contexto, t.contexto) == 0 && std::strcmp(texto, t.original) == 0)
                return QString::fromUtf8(t.castellano);
        // A null string means "not found here", and Qt goes on to the next translator.
        return {};
    }
    bool isEmpty() const override { return false; }
};

bool sinLocale(const QByteArray& valor) {
    return valor.isEmpty() || valor == "C" || valor == "POSIX" || valor.startsWith("C.");
}

}  // namespace

void prepararFechasQt() {
    if (!qEnvironmentVariableIsEmpty("LC_ALL")) return;  // the user's choice for every category
    const QByteArray tiempo = qgetenv("LC_TIME");
    // LANG counts only when LC_TIME is empty: LANG "C.UTF-8" alone sets es_ES.UTF-8, while
    // "eu_ES.UTF-8" is left as it is.
    if (sinLocale(tiempo.isEmpty() ? qgetenv("LANG") : tiempo)) qputenv("LC_TIME", "es_ES.UTF-8");
}

void instalarTraduccionQt() {
    const QLocale castellano(QLocale::Spanish, QLocale::Spain);
    // File-type names come from the system's type catalogue in the default language.
    QLocale::setDefault(castellano);
    // Static, because Qt keeps just the pointer and uses it after this function returns.
    static QTranslator qtBase;
    if (qtBase.load(castellano, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtBase);
    static TextosQtPropios propios;
    QApplication::installTranslator(&propios);
}

}  // namespace qtui
