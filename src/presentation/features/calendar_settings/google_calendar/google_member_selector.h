/*
 * Declares the selector for who sees an account's events, which reports choices through a callback
 * and stores nothing itself.
 */
#pragma once

#include "data/models/calendar/google_calendar_account.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;
struct GoogleSyncSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Who of the company sees the account's events: all members, or the members ticked.
class GoogleMemberSelector : public QWidget {
    Q_OBJECT
public:
    using Write = std::function<void(const GoogleSyncSettings &)>;

    GoogleMemberSelector(state::Scope &scope, GoogleCalendarAccount account, QString companyId,
        QString signedInUserId, Write write, QWidget *parent = nullptr);

private:
    QWidget *chips();
    void renderMembers();

    state::Scope &_scope;
    // A copy; clicks leave it unchanged.
    GoogleCalendarAccount _account;
    QString _companyId;
    QString _signedInUserId;
    Write _write;
    // Null while everyone sees the events, as the member column is then not built.
    QVBoxLayout *_members = nullptr;
    state::Subscription _team;
};
