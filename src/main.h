#pragma once

#include <QStringList>

class QMainWindow;

namespace plugins {
class Registry;
}

/// The application module's entry point: the host calls it once, after it has created the main
/// window and registered the platform plug-ins. The arguments are handed over and not read.
void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry);
