#pragma once

#include "data/models/administration/admin_company.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// What the operators' list of companies asks for: a search as typed and a verification status
/// ("verified", "pending", or empty for every company).
struct AdminCompaniesQuery {
    QString search;
    QString status;
    bool operator==(const AdminCompaniesQuery &) const = default;
};

/// Every company of the service, page by page, searched and filtered by verification. It asks
/// for nothing until the first load. The rows last loaded stay readable through `companies()`
/// while a new search or filter loads and after it failed; a reply to a search or filter that a
/// newer one replaced is dropped. Reset to no search, no filter and no rows with all
/// user-scoped state.
class AdminCompaniesNotifier final : public state::PagedList<AdminCompany, AdminCompaniesQuery> {
public:
    AdminCompaniesNotifier();

    Value build() override;

    /// The first page; an absent `search` or `status` keeps the one held.
    QCoro::Task<> loadCompanies(
        std::optional<QString> search = std::nullopt, std::optional<QString> status = std::nullopt);
    /// The next page of the current search and filter; nothing while a page loads or after the
    /// last one.
    QCoro::Task<> loadMore();

    [[nodiscard]] const QList<AdminCompany> &companies() const { return _companies; }
    [[nodiscard]] const QString &searchQuery() const { return query().search; }
    [[nodiscard]] const QString &statusFilter() const { return query().status; }
    /// True while a first page or a next page is on its way.
    [[nodiscard]] bool isLoading() const;

protected:
    QCoro::Task<state::Page<AdminCompany>> fetchPage(AdminCompaniesQuery query, int page) override;

private:
    QList<AdminCompany> _companies;
    // Set by a reset: a first page the list loads again by itself is the empty start, not a
    // request made as whoever is signed in by then.
    bool _reset = false;
};

inline const auto adminCompaniesProvider
    = state::notifierProvider<AdminCompaniesNotifier>(state::Lifetime::KeepAlive);
