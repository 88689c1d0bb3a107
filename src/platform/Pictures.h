#pragma once

#include <QString>

#include <span>

class QPixmap;

namespace platform {

// What a picture on a screen stands for. Every image button takes its picture
// from its role, so one role looks the same on every screen and two roles
// never look alike.
enum class PictureRole {
    Print,
    Save,
    Cancel, // cancel or close
    Validate,
    Add,
    Delete,
    Calculator,
    Mail,
    Agenda,
    HelpManual,
    PdfDocuments,
    TextDocuments,
    WebAddresses,
    ScreenPrint,
    Photo,
    ToolsMenu,
    ColumnChooser,
    Previous,
    Next,
    Search,
    Notepad,
    Stock,
    Drawing,
    Prices,
    List,
    Map,
    AddressBook,
};

// The icon theme the program draws its pictures from, whatever the desktop
// (or none, offscreen) would choose.
inline constexpr QStringView PictureTheme = u"breeze";

// Each role's icon name in the freedesktop naming, and whether the theme in
// use has it.
QString pictureIconName(PictureRole role);
bool themeHasPicture(PictureRole role);
std::span<const PictureRole> pictureRoles();

// The role's picture at `pixels` square: the theme's icon, or the style's
// nearest standard picture when the theme lacks it. Each picture is decoded
// once for the process.
QPixmap rolePicture(PictureRole role, int pixels);

// Changes the theme the pictures come from and forgets the pictures decoded
// so far; the program never needs it, tests do.
void selectPictureTheme(const QString &theme);

struct PictureSize {
    PictureRole role;
    int pixels;
};

// Decodes the theme's pictures on another core, the theme's set-up on the
// way, while the caller goes on; the functions above wait for them. The
// theme serves one thread at a time: only this file asks Qt for icons, and
// until the caller next calls one of the functions above, it asks Qt for
// none in any other way (a message box would).
void decodeAhead(std::span<const PictureSize> pictures);

} // namespace platform
