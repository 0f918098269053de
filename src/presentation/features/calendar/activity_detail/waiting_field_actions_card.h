#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace state {
class Container;
}
class FieldActionQueue;
struct WaitingFieldAction;
class QVBoxLayout;

/// The activity's field steps that have not reached the backend: each waiting one with the
/// time it was made, each refused one with the backend's reason and a button that puts it
/// away. Hidden while there is none.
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
};

/// The label of a field step as the crew knows it.
QString fieldActionLabel(const WaitingFieldAction &waiting, const class AppLocalizations &l10n);
