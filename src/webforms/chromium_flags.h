#pragma once

#include <QString>

/// The browser engine's command-line flags for this run: the user's own (`given`), then
/// `--no-sandbox` only for a process running as root (the engine will not start as root with
/// its sandbox on), and `--disable-gpu` under a platform that draws no window (offscreen,
/// minimal), where no GPU process can start.
QString chromiumFlagsFor(const QString &given, bool runningAsRoot, const QString &platformName);

/// Puts this run's flags in the engine's environment; called before the engine first starts.
void applyChromiumFlags();
