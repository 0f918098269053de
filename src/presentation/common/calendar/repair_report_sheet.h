#pragma once

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// The internal note a repair's notes become: headed with the word and the day, then the notes.
[[nodiscard]] QString repairNoteText(
    const QString &repairWord, const QDate &day, const QString &notes);

// "After" photos and notes of a repair before it is completed. Photos go one after another and
// a retry sends only those not yet sent; the notes become one internal note. True when closed
// through Cancel or a save, none when dismissed or `context` went away.
QCoro::Task<std::optional<bool>> showRepairDocumentationSheet(
    QWidget *context, state::Container &scope, QString activityId);
