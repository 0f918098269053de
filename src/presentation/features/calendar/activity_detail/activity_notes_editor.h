#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// The notes as edited: the trimmed text when saved, none when closed without saving.
QCoro::Task<std::optional<QString>> askActivityNotes(QWidget *context, QString current);

// Edits the activity's notes and saves them when they changed, saying how it went.
QCoro::Task<> openEditNotesDialog(
    QWidget *context, state::Container &scope, ScheduledActivity activity);

// Edits the note of the activity's project and saves it when it changed; nothing without one.
QCoro::Task<> openEditProjectNoteDialog(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
