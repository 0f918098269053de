#pragma once

#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/common/tables/listed_rows.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {
class IconButton;
class Button;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

class HolderArea;
class ListPageHeader;
class OrderFilterChips;
class OrderFilterFields;
class QLabel;
class QPoint;
class SwipeToDeleteRow;
struct Order;

/// What the orders list is opened for: one project's orders, with the client's name and the
/// project's title shown above them.
struct OrdersListContext {
    std::optional<QString> projectId;
    std::optional<QString> clientName;
    std::optional<QString> projectTitle;
};

/// The company's orders: the figures above them, the search, chips and fields that narrow and
/// order them, the orders as cards or as a table with a selection to delete at once, and each
/// order's menu.
class OrdersListScreen : public QWidget {
    Q_OBJECT
public:
    OrdersListScreen(state::Scope &scope, OrdersListContext context, QWidget *parent = nullptr);
    ~OrdersListScreen() override;

    [[nodiscard]] ListViewMode mode() const { return _mode; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderList();
    void renderStats();
    void renderSelection();
    QWidget *buildList(const ListedRows<Order> &orders);
    QWidget *buildCards(const ListedRows<Order> &orders);
    QWidget *buildTable(const ListedRows<Order> &orders);
    QWidget *buildBulkBar();
    QWidget *buildContextChips();
    void bulkAction(const QString &value);
    void clearedAll();
    void setEmptyView();
    void refresh();
    void showMenu(const Order &order, const QPoint &globalPosition);
    void handleAction(const Order &order, const QString &action);
    void openInvoice(const Order &order);
    void generateInvoice(const Order &order);
    void deleteOrder(const Order &order);
    void swipedAway(SwipeToDeleteRow *row, const QString &orderId);
    void sendDelete(const QString &orderId, QPointer<SwipeToDeleteRow> swiped = {});
    [[nodiscard]] ListedRows<Order> listed() const;
    [[nodiscard]] bool may(const QString &permission) const;
    [[nodiscard]] bool quickBooksConnected() const;

    state::Scope &_scope;
    OrdersListContext _context;
    ListPageHeader *_header;
    HolderArea *_stats;
    HolderArea *_body;
    ui::Button *_selectAll = nullptr;
    std::vector<state::Subscription> _watches;
    state::Subscription _modeWatch;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;
    ui::IconButton *_viewMode = nullptr;
    OrderFilterChips *_chips = nullptr;
    OrderFilterFields *_fields = nullptr;
    bool _narrow = false;
};
