#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// An invitation as its link shows it.
struct InvitationView {
    QString email;
    QString role;
    /// The custom role the invitation gives; empty for a built-in one.
    QString roleLabel;
    QString companyName;
    std::optional<QString> logo;
    QString inviterName;
    bool hasAccount = false;
    bool operator==(const InvitationView &) const = default;
};

/// The invitation of a token; none when the answer holds no invitation.
QCoro::Task<std::optional<InvitationView>> loadInvitation(state::Ref &ref, QString token);

inline const auto invitationProvider = state::futureProviderFamily<QString>(loadInvitation);

/// The invitation writes hold nothing: their state is always this.
struct InvitationActionsIdle {
    bool operator==(const InvitationActionsIdle &) const = default;
};

/// Joins the company of an invitation: the signed-in invitee at once, a person with an account
/// after signing in, a newcomer with a new account. Each ends with the session reloaded; a
/// refusal reaches the caller as an `AppException`.
class InvitationActions : public state::AsyncNotifier<InvitationActionsIdle> {
public:
    QCoro::Task<InvitationActionsIdle> build() override;

    /// The backend's message, when it sent one.
    QCoro::Task<std::optional<QString>> accept(QString token);
    QCoro::Task<std::optional<QString>> signInAndAccept(
        QString token, QString email, QString password);
    QCoro::Task<> registerAndAccept(
        QString token, QString name, QString password, QString confirmation);
};

inline const auto invitationActionsProvider
    = state::asyncNotifierProvider<InvitationActions>(state::Lifetime::KeepAlive);
