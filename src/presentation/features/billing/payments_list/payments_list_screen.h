#pragma once

#include "data/models/billing/payment.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/features/billing/payments_list/payment_list_card.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class FloatingPageButton;
class HolderArea;
class ListPageHeader;
class PaymentFilterFields;
class PaymentSearchChips;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class IconButton;
} // namespace ui

/// The company's payments: their figures, the search with its status, sort, date and amount
/// filters, the payments as cards or as a table whose rows can be deleted together, and the way
/// to a new receipt. The backend is asked for one status at a time; everything else narrows
/// what it answered.
class PaymentsListScreen : public QWidget {
    Q_OBJECT
public:
    PaymentsListScreen(
        state::Scope &scope, std::optional<QString> status, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &status() const { return _status; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addSelectionActions();
    void renderHeader();
    void renderStats();
    void renderList();
    void watchList();
    QWidget *buildCards(const QList<Payment> &payments);
    QWidget *buildTable(const QList<Payment> &payments);
    QWidget *buildBulkBar();
    void bulkDelete();
    void chooseStatus(const std::optional<QString> &status);
    void clearedAll();
    void createPayment();
    void openSheet(const Payment &payment);
    [[nodiscard]] QList<Payment> listed() const;
    [[nodiscard]] PaymentListFormats formats() const;
    [[nodiscard]] bool mayRecord() const;

    state::Scope &_scope;
    std::optional<QString> _status;
    ListPageHeader *_header;
    QWidget *_stats;
    HolderArea *_body;
    PaymentSearchChips *_chips = nullptr;
    PaymentFilterFields *_fields = nullptr;
    ui::IconButton *_viewMode = nullptr;
    ui::Button *_selectAll = nullptr;
    FloatingPageButton *_newReceipt = nullptr;
    ListViewMode _mode = ListViewMode::table;
    bool _narrow = false; // the table's form when it was last built
    ProjectSelection _selection;
    std::vector<state::Subscription> _watches;
    state::Subscription _listWatch;
    state::Subscription _modeWatch;
};
