/*
 * Holds what the commissions screen has chosen (a status, a view mode and a selection) apart from
 * the areas that show it. The status is the one choice that goes into the provider query, through
 * query(); the date and amount fields are members of their own outside it. Separate methods render
 * the header, the summary, the list and the chips. Subscriptions are kept as members, so they last
 * no longer than the screen.
 */
#pragma once

#include "data/models/accounting/commission_payable.h"
#include "presentation/common/commissions/commissions_provider.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/features/billing/commissions/commission_looks.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace ui {
class Button;
class Chip;
class IconButton;
class TextField;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

class DateRangeField;
class HolderArea;
class ListPageHeader;
class SearchFilterPanel;

/// The company's commissions: the totals by status, the search and filters, the commissions
/// as a table (whose rows may be approved or deleted together) or as cards, the details of
/// one with its actions, and the way to a commission entered by hand.
class CommissionReportScreen : public QWidget {
    Q_OBJECT
public:
    // The scope is kept as a reference, so it must outlive the screen.
    explicit CommissionReportScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &status() const { return _status; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }

    void openDetails(const CommissionPayable &commission);
    void openCreate();

private:
    QWidget *buildFilters();
    void renderHeader();
    void renderSummary();
    void renderList();
    void renderChips();
    QWidget *buildList(const QList<CommissionPayable> &commissions);
    QWidget *buildTable(const QList<CommissionPayable> &commissions);
    QWidget *buildCards(const QList<CommissionPayable> &commissions);
    QWidget *buildBulkBar();
    void setEmptyView();
    void chooseStatus(const std::optional<QString> &status);
    void clearAll();
    void amountsChanged();
    void bulkAction(const QString &value);
    void runChosen(const CommissionPayable &commission, CommissionSheetButton button);
    void pay(const CommissionPayable &commission, const nlohmann::ordered_json &payment);
    void refresh();
    [[nodiscard]] QList<CommissionPayable> listed() const;
    [[nodiscard]] bool activeFilters() const;
    [[nodiscard]] bool mayManage() const;
    // Wraps the chosen status and nothing else: with no status the query carries an empty
    // optional, and dates or amounts never enter it.
    [[nodiscard]] CommissionsQuery query() const { return { _status }; }

    state::Scope &_scope;
    std::optional<QString> _status;
    // Has no initialiser, like _summary and _body, so the constructor must set all three before
    // anything reads them.
    ListPageHeader *_header;
    SearchFilterPanel *_panel = nullptr;
    HolderArea *_summary;
    HolderArea *_body;
    QList<std::pair<std::optional<QString>, ui::Chip *>> _statusChips;
    ui::Chip *_clearAll = nullptr;
    DateRangeField *_dates = nullptr;
    ui::TextField *_minimum = nullptr;
    ui::TextField *_maximum = nullptr;
    ui::IconButton *_viewMode = nullptr;
    ui::Button *_selectAll = nullptr;
    // Members are destroyed before the QWidget base deletes its children, so the subscriptions go
    // while the child widgets still exist.
    std::vector<state::Subscription> _watches;
    state::Subscription _listWatch;
    state::Subscription _modeWatch;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;
};
