#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace state {
class Container;
}
class FieldActionQueue;
struct WaitingFieldAction;
class QLabel;
class QVBoxLayout;

/// The activity's field steps that have not reached the backend, each with the time it was made
/// and where it stands: waiting for the server (or for the position it carries), refused with
/// the backend's reason, set aside with this machine's; a refused or set-aside one has a button
/// that puts it away. A strip of one row at a time, the others scrolling in it, with how many
/// wait beside its title. Hidden while there is none.
class WaitingFieldActionsCard final : public QWidget {
    Q_OBJECT
public:
    WaitingFieldActionsCard(state::Container &scope, QString activityId, QWidget *parent = nullptr);

private:
    void refresh();
    QWidget *rowFor(const WaitingFieldAction &waiting, const QString &zone);

    state::Container &_scope;
    QString _activityId;
    std::shared_ptr<FieldActionQueue> _queue;
    QVBoxLayout *_rows = nullptr;
    QWidget *_list = nullptr;
    QLabel *_count = nullptr;
};
