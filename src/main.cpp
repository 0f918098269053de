#include "main.h"

#include "app/self_check/self_check.h"
#include "app/startup_after_first_frame.h"
#include "app/startup_sequence.h"
#include "core/config/api_origin.h"
#include "core/config/env_config.h"
#include "core/tasks/run_for_owner.h"

#include "ui/wheel_needs_focus.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>

#include <cstdio>

void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)
{
    // Before anything can send a request: a run pointed at an origin it cannot use ends at once
    // rather than talking to another server.
    const ApiOriginChoice origin = chooseApiOrigin(
        entryArguments, qEnvironmentVariable(kApiOriginVariable), EnvConfig::builtInApiOrigin());
    if (!origin.error.isEmpty()) {
        std::fprintf(stderr, "torvanel: %s\n", qPrintable(origin.error));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(2); }, Qt::QueuedConnection);
        return;
    }
    EnvConfig::useApiOrigin(origin.origin);
    // Once for the whole program: no page's choice changes under a wheel that scrolls past it.
    new ui::WheelNeedsFocus(QCoreApplication::instance());
    if (const std::optional<QString> folder = selfCheckFolder()) {
        startAfterFirstFrame(
            window, [folder = *folder] { QCoreApplication::exit(runSelfCheck(folder)); });
        return;
    }
    // The sequence belongs to the window; what it has not done yet when the window closes is
    // dropped. It covers the window at once; its work starts once that cover is on screen.
    auto *startup = new StartupSequence(window, registry, StartupSequence::applicationOptions());
    startAfterFirstFrame(window, [startup = QPointer<StartupSequence>(startup)] {
        if (startup)
            runForOwner(startup, [startup] { return startup->run(); });
    });
}
