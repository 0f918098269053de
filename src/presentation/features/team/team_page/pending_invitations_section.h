#pragma once

#include "data/models/team/team_member.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// Whether an invitation's expiry is shown as near: less than 48 hours away, or past.
bool invitationExpiresSoon(const QDateTime &expiresAt, const QDateTime &now);

/// The company's open invitations under their heading and count, each with its role, expiry,
/// who sent it, and a menu to resend or cancel it.
class PendingInvitationsSection : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<TeamInvitation> invitations;
        QDateTime now;
        /// The name of whoever the invitation's `invitedBy` names (a member's user id); empty
        /// when unknown, and then no line is shown.
        std::function<QString(const QString &)> inviterName;
        std::function<void(const TeamInvitation &)> onResend;
        std::function<void(const TeamInvitation &)> onCancel;
    };

    PendingInvitationsSection(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

private:
    QWidget *buildCard(const AppLocalizations &l10n, const TeamInvitation &invitation);

    Args _args;
};
