#pragma once

#include <QStringList>

/// The process's arguments after the program's own name, in order. An argument that is not valid
/// UTF-8 arrives as an empty text in its place, so that the others keep their positions.
QStringList commandLineArguments(int argc, const char *const *argv);

/// `bytes` read as UTF-8; empty when it is null or not valid UTF-8.
QString utf8ToText(const char *bytes);

/// The first argument that is a link the application handles (its own scheme or a web link),
/// or empty; the backend origin given with `--api-origin` is no link.
QString linkArgument(const QStringList &arguments);
