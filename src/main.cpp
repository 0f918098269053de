#include "main.h"

#include "app/startup_sequence.h"
#include "core/tasks/run_for_owner.h"

#include <QMainWindow>

void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)
{
    Q_UNUSED(entryArguments);
    // The sequence belongs to the window; what it has not done yet when the window closes is
    // dropped.
    auto *startup = new StartupSequence(window, registry, StartupSequence::applicationOptions());
    runForOwner(startup, [startup] { return startup->run(); });
}
