#pragma once

#include "data/models/messaging/support_ticket.h"

#include <QColor>
#include <QString>

class AppLocalizations;

/// How a status or a priority shows: its label, its colour and its icon.
struct TicketLook {
    QString label;
    QColor color;
    QString iconName;
};

namespace ticketlabels {

[[nodiscard]] TicketLook status(TicketStatus status, const AppLocalizations &l10n);
[[nodiscard]] TicketLook priority(TicketPriority priority, const AppLocalizations &l10n);
[[nodiscard]] QString category(TicketCategory category, const AppLocalizations &l10n);

} // namespace ticketlabels
