#pragma once

#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

class QWidget;

/// How a notes dialog is named and how long its notes may grow.
struct NotesDialogArgs {
    /// The start of its parts' object names: "Dialog", "Editor", "Cancel" and "Save" follow.
    QString name;
    std::optional<int> maxLength;
    /// Shown in the empty editor.
    QString hint;
};

/// The notes in the note editor, at most 480 wide; the trimmed text once saved, none when
/// cancelled.
QCoro::Task<std::optional<QString>> askNotes(QWidget *context, QString notes, NotesDialogArgs args);
