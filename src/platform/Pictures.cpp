/*
 * Finds the picture for a role in an icon theme, or in the application's style when the theme
 * lacks it, and caches it by role and size. Pictures can also be decoded ahead on another thread,
 * which hands its images back through a future and never touches the cache. The functions that use
 * the theme first wait for that future and move its images into the cache, so the theme is not
 * read and changed at once.
 */
#include "platform/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <array>
#include <future>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct RoleLook {
    PictureRole role;
    const char *iconName;
    QStyle::StandardPixmap standard;
};

// Indexed by role, so a new role needs its entry at the same position as in PictureRole and a
// larger array size.
constexpr std::array<RoleLook, 27> Looks{{
    {PictureRole::Print, "document-print", QStyle::SP_FileDialogDetailedView},
    {PictureRole::Save, "document-save", QStyle::SP_DialogSaveButton},
    {PictureRole::Cancel, "dialog-cancel", QStyle::SP_DialogCancelButton},
    {PictureRole::Validate, "dialog-ok-apply", QStyle::SP_DialogApplyButton},
    {PictureRole::Add, "list-add", QStyle::SP_FileDialogNewFolder},
    {PictureRole::Delete, "edit-delete", QStyle::SP_TrashIcon},
    {PictureRole::Calculator, "accessories-calculator", QStyle::SP_ComputerIcon},
    {PictureRole::Mail, "mail-send", QStyle::SP_CommandLink},
    {PictureRole::Agenda, "x-office-calendar", QStyle::SP_FileDialogContentsView},
    {PictureRole::HelpManual, "help-contents", QStyle::SP_DialogHelpButton},
    {PictureRole::PdfDocuments, "application-pdf", QStyle::SP_FileIcon},
    {PictureRole::TextDocuments, "x-office-document", QStyle::SP_FileDialogInfoView},
    {PictureRole::WebAddresses, "internet-web-browser", QStyle::SP_DriveNetIcon},
    {PictureRole::ScreenPrint, "ksnapshot", QStyle::SP_DesktopIcon},
    {PictureRole::Photo, "image-x-generic", QStyle::SP_DirIcon},
    {PictureRole::ToolsMenu, "applications-utilities", QStyle::SP_TitleBarMenuButton},
    {PictureRole::ColumnChooser, "view-file-columns", QStyle::SP_FileDialogListView},
    {PictureRole::Previous, "go-previous", QStyle::SP_ArrowBack},
    {PictureRole::Next, "go-next", QStyle::SP_ArrowForward},
    {PictureRole::Search, "edit-find", QStyle::SP_FileDialogToParent},
    {PictureRole::Notepad, "accessories-text-editor", QStyle::SP_FileLinkIcon},
    {PictureRole::Stock, "package-x-generic", QStyle::SP_DriveHDIcon},
    {PictureRole::Drawing, "draw-freehand", QStyle::SP_DirLinkIcon},
    {PictureRole::Prices, "view-financial-account", QStyle::SP_MessageBoxInformation},
    {PictureRole::List, "view-list-text", QStyle::SP_FileDialogEnd},
    {PictureRole::Map, "map-flat", QStyle::SP_DriveDVDIcon},
    {PictureRole::AddressBook, "x-office-address-book", QStyle::SP_DriveFDIcon},
}};

// look() indexes without searching, so an entry out of place would give a role another one's
// picture; the build stops instead.
static_assert([] {
    for (std::size_t i = 0; i < Looks.size(); ++i)
        if (Looks[i].role != PictureRole(i))
            return false;
    return true;
}(), "the looks stand in the order of the roles");

constexpr std::array<PictureRole, Looks.size()> Roles = [] {
    std::array<PictureRole, Looks.size()> roles{};
    for (std::size_t i = 0; i < Looks.size(); ++i)
        roles[i] = Looks[i].role;
    return roles;
}();

const RoleLook &look(PictureRole role)
{
    return Looks[std::size_t(role)];
}

// The role fills the upper 32 bits and the size the lower: role 1 at 24 pixels gives 4294967296 +
// 24 = 4294967320. The cast to quint32 keeps a negative size from spreading its sign over the
// role's bits.
quint64 pictureKey(PictureRole role, int pixels)
{
    return (quint64(role) << 32) | quint32(pixels);
}

using Decoded = std::vector<std::pair<quint64, QImage>>;

// The decoded pictures by role and size, the theme they came from, and the
// pictures being decoded ahead.
struct PictureCache {
    // Empty until a theme is first named, which is how ensureTheme knows that it has to set one.
    QString theme;
    QHash<quint64, QPixmap> pictures;
    std::future<Decoded> ahead;
};

PictureCache &cache()
{
    static PictureCache instance;
    return instance;
}

// The theme is looked for where the system keeps icon themes, as well as
// where the session says, so that a bare session finds it too.
void useTheme(const QString &theme)
{
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &folder :
         {QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/local/share/icons")})
        if (!paths.contains(folder) && QDir(folder).exists())
            paths.append(folder);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
    cache().theme = theme;
    // The keys do not say which theme a picture came from, so pictures of the old one would
    // otherwise still be found.
    cache().pictures.clear();
}

// Waits for the pictures decoded ahead, and keeps them.
void takeDecodedAhead()
{
    if (!cache().ahead.valid())
        return;
    // get() blocks until the worker ends and leaves the future invalid, so later calls return at
    // once. The images become pixmaps here, on the calling thread.
    for (const auto &[key, image] : cache().ahead.get())
        cache().pictures.insert(key, QPixmap::fromImage(image));
}

// Runs before each use of the theme. The order matters: naming a theme clears the cache and
// changes what a running worker reads.
void ensureTheme()
{
    takeDecodedAhead();
    if (cache().theme.isEmpty())
        useTheme(PictureTheme.toString());
}

} // namespace

std::span<const PictureRole> pictureRoles()
{
    return Roles;
}

QString pictureIconName(PictureRole role)
{
    return QString::fromLatin1(look(role).iconName);
}

bool themeHasPicture(PictureRole role)
{
    ensureTheme();
    return QIcon::hasThemeIcon(pictureIconName(role));
}

QPixmap rolePicture(PictureRole role, int pixels)
{
    ensureTheme();
    const quint64 key = pictureKey(role, pixels);
    auto found = cache().pictures.constFind(key);
    if (found != cache().pictures.constEnd())
        return *found;
    const QIcon icon = themeHasPicture(role) ? QIcon::fromTheme(pictureIconName(role))
                                             : QApplication::style()->standardIcon(look(role).standard);
    const QPixmap picture = icon.pixmap(pixels, pixels);
    // The style's pictures are kept as well, so a role the theme lacks is looked up once for each
    // size.
    cache().pictures.insert(key, picture);
    return picture;
}

void selectPictureTheme(const QString &theme)
{
    // The wait comes first, so that pictures still being decoded from the old theme enter the
    // cache before useTheme clears it, and not after.
    takeDecodedAhead();
    useTheme(theme);
}

void decodeAhead(std::span<const PictureSize> pictures)
{
    // The theme is named on this thread, the one its windows live on.
    ensureTheme();
    // Filtered here because the cache belongs to the calling thread; the worker gets its own list,
    // which stays valid after the caller's span is gone. ensureTheme has already emptied the
    // earlier future, so assigning the new one does not block on an old worker.
    std::vector<PictureSize> wanted;
    for (const PictureSize &picture : pictures)
        if (!cache().pictures.contains(pictureKey(picture.role, picture.pixels)))
            wanted.push_back(picture);
    // A picture the theme lacks comes from the style, here, when asked for.
    cache().ahead = std::async(std::launch::async, [wanted = std::move(wanted)] {
        Decoded decoded;
        for (const PictureSize &picture : wanted)
            if (QIcon::hasThemeIcon(pictureIconName(picture.role)))
                decoded.emplace_back(pictureKey(picture.role, picture.pixels),
                                     QIcon::fromTheme(pictureIconName(picture.role))
                                         .pixmap(picture.pixels, picture.pixels)
                                         .toImage());
        return decoded;
    });
}

} // namespace platform
