#pragma once

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;
struct ScheduledActivity;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "Scheduled Activities" of a client, or of a business account when no client is given:
/// their activities across all their projects, upcoming then past (overdue ones among the past),
/// each leading to the activity's page, and the way to schedule a new one.
class ClientActivitiesSection : public QWidget {
    Q_OBJECT
public:
    ClientActivitiesSection(state::Scope &scope, std::optional<QString> clientId,
        std::optional<QString> accountId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *body();
    void addPast(QVBoxLayout *column, const QList<ScheduledActivity> &past);
    QCoro::Task<> createActivity();

    state::Scope &_scope;
    std::optional<QString> _clientId;
    std::optional<QString> _accountId;
    QVBoxLayout *_column;
    QWidget *_body = nullptr;
    bool _showAllPast = false;
    state::Subscription _activities;
    state::Subscription _types;
};
