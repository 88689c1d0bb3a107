#pragma once

#include <QByteArrayView>

#include <optional>

// The web page screen's browser runs in a process of its own: the program
// itself, started with BrowserFlag when the screen opens, so that no other
// process loads Qt WebEngine or makes the GL contexts it draws with. It
// draws its page inside the screen's window where the window system lets a
// window hold another program's (X11); elsewhere the page is not seen, and
// the process works all the same.
//
// The screen's side (WebBrowser) and the process talk in lines: the screen
// writes commands to its standard input, the process answers on its
// standard output; the end of its input ends it. A process that cannot
// load its engine ends without saying it is ready, having said how far it
// went.
namespace web {

// `program --navigateur <host window> <engine module files...>`
inline constexpr char BrowserFlag[] = "--navigateur";

namespace browsercommand {
inline constexpr QByteArrayView Open = "open";   // open <address>
inline constexpr QByteArrayView Size = "size";   // size <width> <height>
}

namespace browseranswer {
inline constexpr QByteArrayView NoModule = "nomodule"; // no engine module file loads
inline constexpr QByteArrayView Engine = "engine";     // the module is loaded, its engine starts
inline constexpr QByteArrayView Ready = "ready";       // the engine runs
inline constexpr QByteArrayView Shown = "shown"; // shown <address>: a page has loaded
}

// When the arguments ask for the browser, runs it until its input ends and
// gives its exit status; nothing otherwise. Called before any application
// object exists.
std::optional<int> runBrowserProcess(int argc, char **argv);

} // namespace web
