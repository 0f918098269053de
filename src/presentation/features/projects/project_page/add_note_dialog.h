#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// Asks for a note for the project's log: the trimmed text, never empty, or none when the
/// user cancels.
QCoro::Task<std::optional<QString>> askProjectNote(QWidget *context);
