#include "features/layout/domain/layout_notes.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace layout {

QString newNoteId()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return u"n"_s + QString::number(qint64(micros));
}

LayoutDocument setLayoutNote(const LayoutDocument &doc, const QString &text,
    const std::optional<QString> &noteId, const std::optional<QString> &placementId)
{
    std::optional<LayoutNote> replaced;
    if (noteId) {
        for (const LayoutNote &note : doc.notes()) {
            if (note.id == *noteId)
                replaced = note;
        }
    } else if (placementId) {
        replaced = doc.noteOf(placementId);
    }
    QList<LayoutNote> notes;
    for (const LayoutNote &note : doc.notes()) {
        if (!replaced || note.id != replaced->id)
            notes.append(note);
    }
    if (!text.trimmed().isEmpty()) {
        const QString id = replaced ? replaced->id : noteId.value_or(newNoteId());
        notes.append(LayoutNote::make(id, replaced ? replaced->placementId : placementId, text));
    }
    return doc.withNotes(notes);
}

} // namespace layout
