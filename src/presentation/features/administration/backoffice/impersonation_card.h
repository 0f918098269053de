#pragma once

#include "data/models/administration/admin_live_feed.h"
#include "data/models/administration/admin_user.h"

#include "state/subscription.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QWidget>

#include <exception>

#include <memory>

class ClockTimer;
class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
class SearchField;

/// The users active today, from the live feed, as chips to act as one of them with; nothing
/// while nobody was. The last list known stays while the feed reloads or after it failed.
class OnlineTodayChips : public QWidget {
    Q_OBJECT
public:
    using Chosen = std::function<void(const AdminOnlineUser &)>;

    OnlineTodayChips(state::Scope &scope, Chosen chosen, QWidget *parent = nullptr);

private:
    void show(const QList<AdminOnlineUser> &users);

    Chosen _chosen;
    QWidget *_chips = nullptr;
    state::Subscription _feed;
};

/// Finds any user of the service by name or address and acts as them: the results of a search
/// as typed, else the users impersonated last and those active today.
class ImpersonationCard : public QWidget {
    Q_OBJECT
public:
    /// The results shown at most; more offer the whole list.
    static constexpr qsizetype kShownResults = 5;

    explicit ImpersonationCard(state::Scope &scope, QWidget *parent = nullptr);
    ~ImpersonationCard() override;

    [[nodiscard]] bool searching() const { return _searching; }
    [[nodiscard]] bool searched() const { return _searched; }
    [[nodiscard]] const QList<AdminUser> &results() const { return _results; }

private:
    void onSearchChanged(const QString &text);
    QCoro::Task<> search(QString text, quint64 asked);
    void retrySearch();
    void impersonateUser(const AdminUser &user);
    void impersonateFromOnline(const AdminOnlineUser &user);
    void render();
    QWidget *resultRow(const AdminUser &user);

    state::Scope &_scope;
    SearchField *_field;
    QWidget *_suggestions;
    QWidget *_outcome;
    QVBoxLayout *_outcomeColumn;
    std::unique_ptr<ClockTimer> _debounce;
    QString _pending;
    QList<AdminUser> _results;
    bool _searching = false;
    bool _searched = false;
    std::exception_ptr _failure;
    // Counts the searches sent and the emptyings: only the latest one shows.
    quint64 _generation = 0;
};
