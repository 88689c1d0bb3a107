#pragma once

#include <thread>

namespace home {

// What the home screen's first paint asks of the system, readied on another
// core while the application connects to the display and builds the screen:
// the font configuration (its files parsed, the font list built) and the
// picture engine the icon theme's pictures are drawn with. Made before the
// application; its work only ever makes later calls find things ready, so
// nothing waits for it but its own end. The other core makes no Qt call:
// what it needs of Qt is found before it starts.
class StartUpPreload {
public:
    StartUpPreload();
    ~StartUpPreload();
    StartUpPreload(const StartUpPreload &) = delete;
    StartUpPreload &operator=(const StartUpPreload &) = delete;

private:
    std::thread m_thread;
};

} // namespace home
