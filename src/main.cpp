#include "main.h"

#include "app/self_check/self_check.h"
#include "app/startup_after_first_frame.h"
#include "app/startup_sequence.h"
#include "core/tasks/run_for_owner.h"

#include "ui/wheel_needs_focus.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>

void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)
{
    Q_UNUSED(entryArguments);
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
