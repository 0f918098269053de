#pragma once

#include <QString>

#include <optional>

/// The folder a self-check of the running program writes into, when TORVANEL_SELF_CHECK names
/// one: the check reads every file the program carries, writes a sample quote and cutting plan
/// as the program's pages write them, says what it found on standard error and ends the program.
[[nodiscard]] std::optional<QString> selfCheckFolder();

/// Runs the self-check into `folder`; 0 when every file read as its kind and both documents were
/// written, 1 otherwise.
int runSelfCheck(const QString &folder);
