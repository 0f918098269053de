#pragma once

#include "data/models/messaging/support_ticket.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

/// The user's tickets shown on the support centre's tickets tab, page after page, with the
/// filter in force and the backend's counts of open and closed tickets.
struct SupportTicketsState {
    QList<SupportTicket> tickets;
    /// True before the first load, so the tab opens on its loader.
    bool isLoading = true;
    bool isLoadingMore = false;
    std::optional<QString> error;
    qint64 currentPage = 1;
    qint64 totalPages = 1;
    qint64 total = 0;
    /// The status sent with the list requests; none lists the backend's default (open) tickets.
    std::optional<QString> statusFilter;
    qint64 openCount = 0;
    qint64 closedCount = 0;

    struct Changes {
        std::optional<QList<SupportTicket>> tickets;
        std::optional<bool> isLoading;
        std::optional<bool> isLoadingMore;
        /// Cleared when not given: a change that reports no failure ends the last one.
        std::optional<QString> error;
        std::optional<qint64> currentPage;
        std::optional<qint64> totalPages;
        std::optional<qint64> total;
        /// Kept when not given; given as none it clears the filter.
        std::optional<std::optional<QString>> statusFilter;
        std::optional<qint64> openCount;
        std::optional<qint64> closedCount;
    };
    [[nodiscard]] SupportTicketsState copyWith(const Changes &changes) const;
    bool operator==(const SupportTicketsState &) const = default;
};

/// Loads the list on demand: the first page for a status, then the following ones. Failures
/// and the time-out end in `error`; nothing escapes to the caller.
class SupportTicketsNotifier final : public state::Notifier<SupportTicketsState> {
public:
    static constexpr std::chrono::seconds kFirstPageLimit { 20 };

    SupportTicketsState build() override { return {}; }

    /// Replaces the list with the first page for `status`; only the latest call's answer counts.
    QCoro::Task<> loadTickets(std::optional<QString> status = std::nullopt);
    /// Appends the next page for the filter in force, unless one is being fetched or none is
    /// left.
    QCoro::Task<> loadMore();

private:
    quint64 _loadGeneration = 0;
};

inline const auto supportTicketsProvider
    = state::notifierProvider<SupportTicketsNotifier>(state::Lifetime::KeepAlive);
