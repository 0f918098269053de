#include "host/host.h"

#include "host/command_line.h"
#include "host/first_frame_watch.h"

#include "plugins/desktop_plugins.h"
#include "plugins/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr QPoint kWindowOrigin { 10, 10 };
constexpr QSize kWindowSize { 1280, 720 };

} // namespace

int runHost(int argc, char **argv, const EntryPoint &entryPoint)
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    // Qt sees only the program's name: no argument, which may come from a link, is ever read as
    // one of Qt's own options.
    char fallbackName[] = "torvanel_app";
    char *qtArgv[] = { argc > 0 ? argv[0] : fallbackName, nullptr };
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    application.setApplicationVersion(QStringLiteral(TORVANEL_VERSION "+" TORVANEL_BUILD_NUMBER));
    const QStringList entryArguments = commandLineArguments(argc, argv);

    plugins::Registry registry;
    plugins::registerDesktopPlugins(registry, &application);

    QMainWindow window;
    window.setWindowTitle(u"Torvanel"_s);
    if (window.winId() == 0)
        return 1;
    // Placed once the system window exists, so the origin is that of its frame.
    window.move(kWindowOrigin);
    window.resize(kWindowSize);
    new FirstFrameWatch(window, sinceStart);

    entryPoint(entryArguments, window, registry);
    window.show();
    application.exec();
    return 0;
}
