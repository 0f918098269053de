#pragma once

#include "data/models/calendar/activity_checklist_item.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

// The items of one phase of the visit, general last; a phase without items has no group.
struct ChecklistPhaseGroup {
    std::optional<ChecklistPhase> phase;
    QList<ActivityChecklistItem> items;
};
[[nodiscard]] QList<ChecklistPhaseGroup> checklistPhaseGroups(
    const QList<ActivityChecklistItem> &items);
// Done over total; full when there is nothing to do.
[[nodiscard]] double checklistProgress(qint64 total, qint64 completed);
// An open item that needs a note and has none asks for it before it is ticked.
[[nodiscard]] bool checklistItemAsksNote(const ActivityChecklistItem &item);

// The activity's checklist: its progress, its items by phase with their requirements, and a field
// to add one. It changes nothing itself: a tick or an addition goes to the page's actions, and
// the items show their new state once the page hands them over again.
class ActivityChecklistCard : public QWidget {
    Q_OBJECT
public:
    using Toggle = std::function<QCoro::Task<>(QString itemId, std::optional<QString> note)>;
    // `added` runs once the item was taken; a failed addition keeps its title in the field.
    using Add = std::function<void(QString title, std::function<void()> added)>;

    ActivityChecklistCard(Toggle toggle, Add add, QWidget *parent = nullptr);
    ~ActivityChecklistCard() override;

    // The items in the order they are listed and the activity's own counters; the items named
    // in `waiting` show the tick that waits to be sent.
    void setItems(QList<ActivityChecklistItem> items, qint64 total, qint64 completed,
        QSet<QString> waiting = {});

private:
    void render();
    QWidget *header();
    QWidget *itemCheck(const ActivityChecklistItem &item);
    QWidget *itemRow(const ActivityChecklistItem &item);
    QWidget *addRow();
    void toggleItem(const ActivityChecklistItem &item);
    void addItem(const QString &text);

    Toggle _toggle;
    Add _add;
    QList<ActivityChecklistItem> _items;
    QSet<QString> _waiting;
    qint64 _total = 0;
    qint64 _completed = 0;
    bool _expanded = true;
    QVBoxLayout *_column;
    QLineEdit *_field = nullptr;
    // Made once and kept above the items: what is typed, and where, stays while they change.
    QWidget *_addRow;
};

// Asks for an item's note: the text as typed, none when cancelled.
QCoro::Task<std::optional<QString>> askChecklistNote(QWidget *context);
