#pragma once

#include "data/models/administration/admin_user.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// Every user of the service, page by page, for the operators' search. It asks for nothing
/// until the first search. The rows last loaded stay readable through `users()` while a new
/// search loads and after it failed; a reply to a search that a newer one replaced is dropped.
/// Reset to no search and no rows with all user-scoped state.
class AdminNotifier final : public state::PagedList<AdminUser, QString> {
public:
    AdminNotifier();

    Value build() override;

    /// The first page of users matching `search` as typed; an empty text asks for every user.
    QCoro::Task<> searchUsers(QString search);
    /// The next page of the current search; nothing while a page loads or after the last one.
    QCoro::Task<> loadMore();
    /// The session the backend opens for acting as the user `userId`: the reply's object, none
    /// when the request failed or the reply was empty. Never throws; the list is left as it is.
    QCoro::Task<std::optional<nlohmann::ordered_json>> impersonateUser(QString userId);

    /// The rows of the last pages loaded, in the order received.
    [[nodiscard]] const QList<AdminUser> &users() const { return _users; }
    [[nodiscard]] const QString &searchQuery() const { return query(); }
    /// True while a first page or a next page is on its way.
    [[nodiscard]] bool isLoading() const;

protected:
    QCoro::Task<state::Page<AdminUser>> fetchPage(QString search, int page) override;

private:
    QList<AdminUser> _users;
    // Set by a reset: a first page the list loads again by itself is the empty start, not a
    // request made as whoever is signed in by then.
    bool _reset = false;
};

inline const auto adminProvider
    = state::notifierProvider<AdminNotifier>(state::Lifetime::KeepAlive);
