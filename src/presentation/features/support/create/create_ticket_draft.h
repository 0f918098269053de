#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

/// A new ticket the user left to take screenshots, to be resumed as it was.
struct CreateTicketDraft {
    /// As typed, blanks included.
    QString description;
    TicketCategory category = TicketCategory::BugReport;
    QList<PendingAttachment> attachments;
    std::optional<nlohmann::ordered_json> ticketContext;

    [[nodiscard]] CreateTicketDraft copyWithAttachments(QList<PendingAttachment> files) const
    {
        CreateTicketDraft copy = *this;
        copy.attachments = std::move(files);
        return copy;
    }
};
