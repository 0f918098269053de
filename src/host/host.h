#pragma once

#include <QStringList>

#include <functional>

class QMainWindow;

namespace plugins {
class Registry;
}

/// The application module's entry point as the host calls it.
using EntryPoint = std::function<void(
    QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)>;

/// Runs the process: the UI engine, the main window, the plug-ins, the module's entry point and
/// the event loop until the window is closed. Returns the exit code: the event loop's (0 when the
/// window was closed), or 1 when the window cannot be created.
int runHost(int argc, char **argv, const EntryPoint &entryPoint);
