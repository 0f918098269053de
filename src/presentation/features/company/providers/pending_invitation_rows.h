#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// One pending invitation as the setup wizard lists it.
struct PendingInvitationRow {
    QString inviterName;
    QString companyName; // the trade name, else the name, else empty
    std::optional<QString> token; // none: the invitation cannot be accepted from here

    bool operator==(const PendingInvitationRow &) const = default;
};

/// The rows of the user's pending invitations, in the order received; missing or mistyped
/// values read as empty.
QList<PendingInvitationRow> pendingInvitationRows(const nlohmann::ordered_json &invitations);
