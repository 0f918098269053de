#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

QCoro::Task<nlohmann::ordered_json> loadMyPendingInvitations(state::Ref &ref);

/// The invitations to join a company waiting for the signed-in user, as the backend lists
/// them; read when the setup wizard opens.
inline const auto myPendingInvitationsProvider = state::futureProvider(loadMyPendingInvitations);

/// The invitation writes hold nothing: their state is always this.
struct InvitationAcceptanceIdle {
    bool operator==(const InvitationAcceptanceIdle &) const = default;
};

/// Accepts an invitation to join a company; throws `AppException` when refused.
class InvitationAcceptance final : public state::Notifier<InvitationAcceptanceIdle> {
public:
    InvitationAcceptanceIdle build() override { return {}; }

    /// Joins the company of the invitation and reads the session again, which then holds it.
    QCoro::Task<> accept(QString token);
};

inline const auto invitationAcceptanceProvider
    = state::notifierProvider<InvitationAcceptance>(state::Lifetime::KeepAlive);
