#include "home/StartUpPreload.h"

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

namespace home {

namespace {

void readyFonts()
{
    if (!FcInit())
        return;
    FcPattern *any = FcPatternCreate();
    FcObjectSet *families = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet *fonts = FcFontList(nullptr, any, families))
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(families);
    FcPatternDestroy(any);
}

// Found on the main thread before the thread starts: the application's
// construction reads the same library settings, which are not shared safely.
QByteArray pictureEnginePlugin()
{
    return QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                             + QStringLiteral("/iconengines/libqsvgicon.so"));
}

// Loaded and linked once here, the plugin is found loaded when the first
// picture is asked for. It stays for the process, as Qt keeps its plugins.
void readyPictureEngine(const QByteArray &plugin)
{
    ::dlopen(plugin.constData(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

StartUpPreload::StartUpPreload()
    : m_thread([plugin = pictureEnginePlugin()] {
          readyFonts();
          readyPictureEngine(plugin);
      })
{
}

StartUpPreload::~StartUpPreload()
{
    m_thread.join();
}

} // namespace home
