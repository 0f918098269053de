#pragma once

#include "data/models/projects/install_sign_off.h"
#include "data/models/projects/install_sign_off_requests.h"
#include "data/repositories/projects/install_sign_off_repository_provider.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The sign-off writes keep nothing: their state is always this.
struct InstallSignOffIdle {
    bool operator==(const InstallSignOffIdle &) const = default;
};

/// The install sign-off of an activity, as the completion flows collect it. Each write throws
/// its failure for the caller to show.
class InstallSignOffHolder final : public state::Notifier<InstallSignOffIdle> {
public:
    InstallSignOffIdle build() override { return {}; }

    /// The activity's sign-off as the backend has it now, none while it has none: a flow decides
    /// on it at once, so it is asked afresh each time.
    QCoro::Task<std::optional<InstallSignOff>> forActivity(QString activityId);
    /// What the activity's page last read of its sign-off (none within when it has none),
    /// without asking the backend: nothing while the page has read none.
    [[nodiscard]] std::optional<std::optional<InstallSignOff>> lastRead(const QString &activityId);
    QCoro::Task<InstallSignOff> create(QString activityId);
    /// The customer's answer and signature, in one request.
    QCoro::Task<> sign(QString signOffId, QString activityId, InstallSignature signature);
};

/// Kept from its first use: a signature still on its way when the sheet closes is sent.
inline const auto installSignOffHolderProvider
    = state::notifierProvider<InstallSignOffHolder>(state::Lifetime::KeepAlive);

/// The sign-off of one activity as its page shows it, none while it has none: what the page
/// watches to follow a sign-off collected by the holder.
inline const auto &activitySignOffProvider = activityInstallSignOffProvider;
