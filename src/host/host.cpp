#include "host/host.h"

#include "host/command_line.h"
#include "host/first_frame_watch.h"

#include "plugins/deep_links.h"
#include "plugins/desktop_plugins.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "reporter/crash_report.h"
#include "reporter/fatal_signal_report.h"
#include "ui/typography/font_configuration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include <cstdio>

#ifdef Q_OS_WIN
#include "host/windows/title_bar_filter.h"
#include "host/windows/windows_host.h"
#else
#include "host/window_gone_watch.h"
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr QPoint kWindowOrigin { 10, 10 };
constexpr QSize kWindowSize { 1280, 720 };

// Where the window's frame first goes: the window 1280 by 720, its frame at 10, 10 from the
// corner of the part of the screen windows may use; smaller and nearer that corner where the
// part is smaller, so that nothing of the window (its buttons, a message's) lies off the screen.
QRect firstFramePlace(const QRect &area, const QMargins &frame)
{
    const QSize wanted = kWindowSize.grownBy(frame);
    if (!area.isValid())
        return { kWindowOrigin, wanted };
    const QSize size = wanted.boundedTo(area.size());
    const QPoint slack(std::min(kWindowOrigin.x(), area.width() - size.width()),
        std::min(kWindowOrigin.y(), area.height() - size.height()));
    return { area.topLeft() + slack, size };
}

} // namespace

int runHost(int argc, char **argv, const EntryPoint &entryPoint)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Read while the application object and the window are made; the first font waits for it.
    const ui::FontConfigurationRead fontConfiguration;
#ifdef Q_OS_WIN
    windowshost::attachConsole();
    const windowshost::ComApartment com;
#endif

    // Qt sees only the program's name: no argument, which may come from a link, is ever read as
    // one of Qt's own options.
    char fallbackName[] = "torvanel_app";
    char *qtArgv[] = { argc > 0 ? argv[0] : fallbackName, nullptr };
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    application.setApplicationVersion(QStringLiteral(TORVANEL_VERSION "+" TORVANEL_BUILD_NUMBER));
    // Every request goes through the proxy the system names (https_proxy, no_proxy and the
    // desktop's settings), as other programs' do: a shop behind one can sign in.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // As early as the report's folder and the version are known: a fatal signal from here on
    // leaves its report.
    if (!reporter::installFatalSignalReport(
            reporter::crashReportFolder(), QApplication::applicationVersion()))
        std::fputs("[Host] no crash report can be kept: its folder cannot be made\n", stderr);
    const QStringList entryArguments = commandLineArguments(argc, argv);

    // A second start hands its link to the running one and ends.
    auto *deepLinks = new plugins::DeepLinks(plugins::DeepLinks::defaultServerName(), &application);
    const QString link = linkArgument(entryArguments);
    if (!link.isEmpty() && deepLinks->forwardToRunning(link))
        return 0;
    deepLinks->setInitialLink(link);
    deepLinks->listen();

    plugins::Registry registry;
    plugins::registerDesktopPlugins(registry, &application);
    registry.add(QString::fromLatin1(plugins::names::kDeepLinks), deepLinks);

    QMainWindow window;
    window.setWindowTitle(u"Torvanel"_s);
    if (window.winId() == 0)
        return 1;
#ifdef Q_OS_WIN
    windowshost::applyProgramIcon(reinterpret_cast<HWND>(window.winId()));
    windowshost::applySystemTheme(reinterpret_cast<HWND>(window.winId()));
    TitleBarFilter titleBar;
    application.installNativeEventFilter(&titleBar);
    windowshost::registerUrlScheme(windowshost::programPath());
#else
    WindowGoneWatch windowGone(window);
    application.installNativeEventFilter(&windowGone);
#endif
    // Placed once the system window exists, so the origin is that of its frame.
    const QScreen *screen = window.screen();
    const QMargins frame
        = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect place = firstFramePlace(screen ? screen->availableGeometry() : QRect(), frame);
    window.move(place.topLeft());
    window.resize(place.size().shrunkBy(frame));
    new FirstFrameWatch(window, sinceStart);

    entryPoint(entryArguments, window, registry);
    window.show();
    return application.exec();
}
