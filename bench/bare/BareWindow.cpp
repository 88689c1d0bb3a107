// The floor the program's start is measured against: a bare Qt Widgets
// window, one label, shown as the program shows its home screen. Started by
// the screen benchmark; on the offscreen platform, where nothing outside can
// see it painted, it writes the steady clock's time once it is painted.
#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    const bool tellPainted = argc > 1 && std::strcmp(argv[1], "--tell_painted") == 0;
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Verdane - Orvalandrie 3"));
    label.show();
    if (tellPainted) {
        QApplication::processEvents();
        if (label.grab().isNull())
            return 1;
        std::printf("%lld\n", static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return 0;
    }
    return application.exec();
}
