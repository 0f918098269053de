#pragma once

#include "data/models/administration/admin_company.h"

#include "presentation/common/widgets/page/paged_area.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class HolderArea;
class PagedRows;
class ClockTimer;
class SearchField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Chip;
}

/// Every company of the service, searched, filtered by verification and paged; a card opens
/// the company's detail. A visit reloads the first page of the search and filter held from the
/// last one, and its field and chips show them.
class AdminCompaniesScreen : public QWidget {
    Q_OBJECT
public:
    /// The pause in typing after which the search is asked for.
    static constexpr int kSearchDelayMs = 400;
    /// How close to the end of the list the next page is asked for.
    static constexpr int kLoadMoreDistance = 200;

    AdminCompaniesScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// The filter a tap on the chip of `chipStatus` leaves when `current` is selected: a tap on
    /// the selected chip goes back to every company.
    static QString statusAfterTap(const QString &current, const QString &chipStatus);

private:
    void searchChanged();
    void statusChosen(const QString &status);
    void render();
    PagedRows *buildList();
    QWidget *companyCard(qsizetype index);
    void loadMore();
    void openCompany(const QString &companyId);

    state::Scope &_scope;
    SearchField *_search;
    ClockTimer *_searchDelay;
    QString _status;
    QList<QPair<QString, ui::Chip *>> _chips;
    HolderArea *_area;
    PagedArea _rows;
    state::Subscription _companies;
};
