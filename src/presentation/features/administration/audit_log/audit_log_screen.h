#pragma once

#include "presentation/features/administration/audit_log/audit_log_notifier.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QDate>
#include <QWidget>

class AppLocalizations;
class AuditLogList;
class ClockTimer;
class NextPageRow;
class QStackedWidget;
class SearchField;

namespace ui {
class Button;
class Dropdown;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's audit trail: who created, changed or deleted which record and when, filtered
/// by user, record type, event, period and words, and loaded page by page as it is scrolled.
class AuditLogScreen : public QWidget {
    Q_OBJECT
public:
    AuditLogScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// The pause in typing after which the words searched for are sent.
    static constexpr int kSearchDelayMs = 450;
    /// How close to the end of the list the next page is asked for.
    static constexpr int kNextPageDistance = 400;

    /// "Mar 3 – Mar 9" in the catalogue's language.
    static QString periodText(const AppLocalizations &l10n, QDate from, QDate to);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildFilters(const AppLocalizations &l10n);
    QWidget *buildError(const AppLocalizations &l10n);
    void watchMembers();
    void fillUsers();
    /// Starts again from the first page of `query`.
    void filterBy(AuditLogQuery query);
    void searchSettled();
    void pickRange();
    void clearAll();
    void showFilters();
    void render();
    void loadMoreIfNearEnd();

    state::Scope &_scope;
    AuditLogQuery _query;
    SearchField *_search = nullptr;
    ClockTimer *_searchDelay;
    ui::Dropdown *_users = nullptr;
    ui::Dropdown *_types = nullptr;
    ui::Dropdown *_events = nullptr;
    ui::Button *_period = nullptr;
    ui::Button *_clear = nullptr;
    QStackedWidget *_body;
    QWidget *_loading;
    QWidget *_error;
    QWidget *_empty;
    QWidget *_entries;
    AuditLogList *_list;
    NextPageRow *_nextPage;
    state::Subscription _log;
    state::Subscription _members;
};
