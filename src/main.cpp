#include "main.h"

#include "app/torvanel_app.h"

#include <QMainWindow>

void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)
{
    Q_UNUSED(entryArguments);
    Q_UNUSED(registry);
    window.setCentralWidget(new TorvanelApp(&window));
}
