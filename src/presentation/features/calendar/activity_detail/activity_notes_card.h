#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
namespace state {
class Container;
}

// The activity's notes, which the crew and the calendar see, and at its switch the office's
// internal notes of the same activity. It edits nothing itself: `onEdit` opens the notes
// editor, and the internal notes write through their own card. The switch's choice survives
// the page's refreshes.
class ActivityNotesCard : public QWidget {
    Q_OBJECT
public:
    ActivityNotesCard(state::Container &scope, QString activityId, QWidget *parent = nullptr);

    void setNotes(std::optional<QString> notes, std::function<void()> onEdit);
    [[nodiscard]] bool showsInternal() const { return _internal; }

private:
    void render();
    QWidget *buildControls();

    state::Container &_scope;
    QString _activityId;
    std::optional<QString> _notes;
    std::function<void()> _onEdit;
    bool _internal = false;
    QVBoxLayout *_layout;
    QPointer<QWidget> _card;
    QPointer<QWidget> _internalNotes;
};
