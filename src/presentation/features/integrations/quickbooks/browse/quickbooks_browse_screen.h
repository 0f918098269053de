#pragma once

#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "state/subscription.h"

#include <QHash>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <map>
#include <optional>

class FilterChips;
class HolderArea;
class QLabel;
class SearchField;

namespace ui {
class TabBar;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's QuickBooks records as the backend reads them, one kind a tab, a page of 25 at a
/// time, with search and a status filter; each row opens its details and links to or imports the
/// shop's own record.
class QuickBooksBrowseScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksBrowseScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    using Json = browsepaging::Json;

    // Paging and what the content area shows.
    [[nodiscard]] QString currentEntity() const;
    [[nodiscard]] std::optional<QString> currentFilter() const;
    [[nodiscard]] browsepaging::BrowseQuery queryOf(int page) const;
    [[nodiscard]] const browsepaging::BrowseResult *currentResult() const;
    [[nodiscard]] int totalPages() const;
    void loadData(std::optional<int> page = std::nullopt);
    void goToPage(int page);
    void onFilterChanged(const std::optional<QString> &value);
    void onSearch();
    void clearSearch();
    void onTabChanged(int index);
    void render();
    void renderFilters();
    void showContent();
    /// Forgets every page fetched and shows the current one afresh.
    void reloadPages();

    // What a card asks for; each runs on its own and reports through the screen's messages.
    void act(BrowseCardAction action, const Json &row);
    void showEntityDetail(const Json &row);
    void goToClient(const Json &row);
    QCoro::Task<> unlinkCustomer(Json row);
    void importCustomer(const Json &row);
    QCoro::Task<> showLinkCustomerDialog(Json row);
    QCoro::Task<> showLinkEstimateDialog(Json row);
    QCoro::Task<> showLinkInvoiceDialog(Json row);
    void importInvoiceAsOrder(const Json &row);
    QCoro::Task<> showLinkPaymentDialog(Json row);

    state::Scope &_scope;
    ui::TabBar *_tabs;
    SearchField *_search;
    FilterChips *_filterChips;
    QWidget *_filterStrip;
    QLabel *_pageOfPages;
    HolderArea *_content;
    QWidget *_pagerSlot;
    QWidget *_pager = nullptr;

    std::map<QString, browsepaging::BrowseResult> _cache;
    bool _isLoading = false;
    /// The number of the page asked for last; only its answer changes what shows.
    quint64 _requests = 0;
    std::exception_ptr _error;
    bool _notConnected = false;
    int _currentPage = 1;
    QHash<QString, std::optional<QString>> _filters;
    state::Subscription _visibility;
};
