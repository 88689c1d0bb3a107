/*
 * Makes French the default locale and installs Qt's French translations once for the whole
 * application.
 */
#include "platform/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool speakFrenchInToolkit()
{
    const QLocale french(QLocale::French, QLocale::France);
    // Set before the translations are tried, so dates and numbers follow French even when false is
    // returned.
    QLocale::setDefault(french);
    static QTranslator *translator = nullptr;
    if (translator)
        return true;
    auto loaded = std::make_unique<QTranslator>(QCoreApplication::instance());
    // "qt" gathers the translations of every Qt module installed.
    if (!loaded->load(french, QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(loaded.get()))
        return false;
    // Kept only on success, so a failed call can be tried again.
    translator = loaded.release();
    return true;
}

} // namespace platform
