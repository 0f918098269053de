#pragma once

#include "data/models/messaging/support_ticket.h"

#include "state/paged_list.h"
#include "state/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

/// The user's tickets shown on the support centre's tickets tab, page after page, for the status
/// asked for (none: the backend's default, the open ones), with the backend's counts of open and
/// closed tickets. It asks for nothing until the tab asks for a status or a page.
class SupportTicketsNotifier final
    : public state::PagedList<SupportTicket, std::optional<QString>> {
public:
    static constexpr std::chrono::seconds kFirstPageLimit { 20 };

    SupportTicketsNotifier();

    /// The counts of the latest page of the list shown; 0 before one came.
    [[nodiscard]] qint64 openCount() const { return _openCount; }
    [[nodiscard]] qint64 closedCount() const { return _closedCount; }

protected:
    QCoro::Task<state::Page<SupportTicket>> fetchPage(
        std::optional<QString> status, int page) override;

private:
    qint64 _openCount = 0;
    qint64 _closedCount = 0;
};

inline const auto supportTicketsProvider
    = state::notifierProvider<SupportTicketsNotifier>(state::Lifetime::KeepAlive);
