#pragma once

#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/calendar_requests.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorofwd.h>

class HolderArea;
namespace state {
class Container;
}
namespace ui {
class Button;
class IconButton;
class TextArea;
} // namespace ui

// The office team's notes on an activity: the list, newest last, a field to add one, and
// deleting those the author may delete.
class ActivityInternalNotesCard : public QWidget {
    Q_OBJECT
public:
    ActivityInternalNotesCard(
        state::Container &scope, QString activityId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *noteList(const QList<ActivityInternalNote> &notes);
    QWidget *noteRow(const ActivityInternalNote &note);
    QCoro::Task<void> editNote(ActivityInternalNote note);
    QCoro::Task<void> add();
    // Adds photos or files to the note being written.
    QCoro::Task<void> attach(bool photos);
    void showPending();
    void setSubmitting(bool submitting);
    QCoro::Task<void> remove(QString noteId);

    state::Container &_scope;
    QString _activityId;
    HolderArea *_area;
    ui::TextArea *_field;
    ui::Button *_add;
    ui::IconButton *_attachPhoto;
    ui::IconButton *_attachFile;
    QWidget *_pendingRow;
    QList<InternalNoteFile> _pending;
    state::Subscription _notes;
};
