/*
 * Shows the listed orders as a table whose column widths are measured from the orders themselves.
 * The constructor measures the texts, lays out the columns and hands the table callbacks that read
 * the orders and selected ids held by this widget; cells then builds one row whenever it is asked
 * for. Ticks, taps and menu requests change nothing here: they leave as signals, and the selection
 * shown is the one passed in at construction. Column order and cell order are written out
 * separately and have to agree.
 */
#include "presentation/features/orders/orders_list/orders_table_view.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/order_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orderstableview {
namespace {

constexpr int kCheckColumn = 48;
constexpr int kFixedColumn = 100;
constexpr int kActionsColumn = 48;
// Caps the measured client width: names that need 260 get 220, names that need 150 keep 150.
constexpr int kLongestClientColumn = 220;
// The most that a project title can claim as its column's least width: titles measuring 300 ask
// for 120, titles measuring 80 ask for just 80.
constexpr int kLeastProjectColumn = 120;
const QString kNoText = QStringLiteral("—");

// The trailing stretch takes up the spare width, so the content stays at the left edge instead of
// being spread across the cell.
QWidget *startAligned(QWidget *content)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content);
    row->addStretch(1);
    return cell;
}

// A badge keeps its own width at its cell's start.
QWidget *badge(const QString &label, quint32 color)
{
    StatusBadgeOptions options;
    options.label = label;
    options.color = QColor::fromRgba(color);
    return new StatusBadge(std::move(options));
}

// The project's client comes first; a missing project, a missing client or an empty client name
// falls back to the lead's name, and without that to an empty string. The width measuring and the
// client cell both call this, so the column is sized for the name it shows.
QString orderClientName(const Order &order)
{
    if (order.project && order.project->client && !order.project->client->name.isEmpty())
        return order.project->client->name;
    return order.leadName.value_or(QString());
}

QWidget *clientCell(const Order &order)
{
    // The avatar depends on the client being there, not on its name: an order that shows its
    // lead's name because the client's is empty still takes that client's avatar.
    const QString avatar = order.project && order.project->client
        ? order.project->client->avatarUrl.value_or(QString())
        : QString();
    return new ClientNameCell(orderClientName(order), avatar, kNoText);
}

// The project's code above its title, each when it has one.
QWidget *projectCell(const Order &order)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (order.project && order.project->code && !order.project->code->isEmpty())
        column->addWidget(new ProjectCodeBadge(*order.project->code), 0, Qt::AlignLeft);
    if (order.project && order.project->title && !order.project->title->isEmpty()) {
        QLabel *title = tableCellText(*order.project->title);
        title->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(title);
        column->addWidget(title);
    }
    // Neither a code nor a title was added, so the dash keeps the cell from being blank.
    if (column->isEmpty())
        column->addWidget(tableCellText(kNoText));
    return cell;
}

// The widths that show the listed orders' numbers, clients, amounts and dates whole, a long
// client up to a cap, and the first words of a project's title: the number always whole, and
// the room left over shared by the client and the project. A table too narrow for them all gives up
// the creation date, then the payment status, the status and the balance.
struct ListedWidths {
    int number = 0;
    int client = 0;
    int project = 0;
    int amount = kFixedColumn;
    int date = kFixedColumn;
};

// Goes through all the listed orders, not just those in view, so the widths don't shift as rows
// are scrolled. The texts come from the same formatters that cells uses; a format changed in one
// place has to change in the other or the columns stop fitting.
ListedWidths listedWidths(
    const ListedRows<Order> &orders, const OrderListFormats &formats, const AppLocalizations &l10n)
{
    QStringList numbers;
    QStringList clients;
    QStringList projects;
    QStringList amounts;
    QStringList dates;
    for (qsizetype row = 0; row < orders.size(); ++row) {
        const Order &order = orders.at(row);
        numbers << orderDisplayName(order, l10n);
        clients << orderClientName(order);
        if (order.project && order.project->title)
            projects << *order.project->title;
        // Totals and balances are measured together because both columns share one width. If the
        // widest total needs 130 and the widest balance 90, both columns get 130; if neither needs
        // more than 100, both stay at 100.
        amounts << formats.amount(order.total) << formats.amount(order.balanceDue);
        if (order.createdAt)
            dates << formats.date(*order.createdAt);
    }
    // A client's name stands beside its avatar; a long one is cut rather than holding the row.
    return { .number = virtualTableColumnFitting(numbers, QFont::DemiBold),
        .client = std::min(kLongestClientColumn,
            virtualTableColumnFitting(clients, QFont::Normal, ClientNameCell::avatarRoom())),
        .project = std::min(kLeastProjectColumn, virtualTableColumnFitting(projects)),
        .amount = std::max(kFixedColumn, virtualTableColumnFitting(amounts, QFont::DemiBold)),
        .date = std::max(kFixedColumn, virtualTableColumnFitting(dates)) };
}

VirtualTableCell text(const QString &text)
{
    return { .text = { .text = text } };
}

// The accent is passed along with the tone; callers that use another tone than accent leave it as
// the default invalid colour.
VirtualTableCell amount(const QString &text, VirtualTableText::Tone tone, const QColor &accent = {})
{
    return { .text = { .text = text,
                 .semiBold = true,
                 .tone = tone,
                 .accent = accent,
                 .alignment = Qt::AlignRight } };
}

} // namespace
} // namespace orderstableview

OrdersTableView::OrdersTableView(
    ListedRows<Order> orders, OrderListFormats formats, QStringList selectedIds, QWidget *parent)
    : QWidget(parent)
    , _orders(std::move(orders))
    , _formats(std::move(formats))
    , _selected(std::move(selectedIds))
{
    using namespace orderstableview;
    setObjectName(u"ordersTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // Only ids that are both listed and selected are counted. With three orders listed and a
    // selection of two of them plus one that isn't listed, the header box is given 2 of 3 rather
    // than 3 of 3.
    const QStringList shown = _orders.ids();
    const int checked = int(std::count_if(
        shown.begin(), shown.end(), [this](const QString &id) { return _selected.contains(id); }));
    auto *all = new SelectAllCheckbox(
        checked, int(_orders.size()), [this](bool on) { emit allChecked(on); });
    all->setObjectName(u"ordersSelectAll"_s);
    const ListedWidths widths = listedWidths(_orders, _formats, l10n);
    VirtualTableOptions options;
    // Each entry gives the header, the fixed width if there is one, the share of spare room, the
    // least width and the rank for being dropped. Ranks run from 1, the creation date, to 4, the
    // balance; columns without a rank stay. The client and the project have no fixed width and
    // split the spare room evenly, 2 to 2.
    options.columns
        = { { all, kCheckColumn, 0 }, { tableHeaderText(texts::order(l10n)), widths.number, 0 },
              { tableHeaderText(texts::client(l10n)), std::nullopt, 2, widths.client },
              { tableHeaderText(texts::project(l10n)), std::nullopt, 2, widths.project },
              { tableHeaderText(texts::status(l10n)), kFixedColumn, 0, 0, 3 },
              { tableHeaderText(texts::total(l10n), Qt::AlignRight), widths.amount, 0 },
              { tableHeaderText(texts::paymentStatus(l10n)), kFixedColumn, 0, 0, 2 },
              { tableHeaderText(texts::balanceDue(l10n), Qt::AlignRight), widths.amount, 0, 0, 4 },
              { tableHeaderText(texts::createdAt(l10n)), widths.date, 0, 0, 1 },
              { new QWidget, kActionsColumn, 0 } };
    // The callbacks capture this and look the order up by row at the time of the call, so they
    // rely on the table living no longer than this widget; adding it to the layout below makes it
    // a child.
    options.isRowSelected = [this](int row) { return _selected.contains(_orders.at(row).id); };
    options.rowCount = int(_orders.size());
    options.paintedCellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit orderOpened(_orders.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit orderMenuRequested(_orders.at(row), at); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"ordersTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

QList<VirtualTableCell> OrdersTableView::cells(int row) const
{
    using namespace orderstableview;
    using Tone = VirtualTableText::Tone;
    // A row outside the list yields no cells, which keeps the lookup below within bounds.
    if (row < 0 || row >= _orders.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const Order &order = _orders.at(row);
    // This method is const while the signals are not, so the handlers emit through a non-const
    // pointer to the same object.
    auto *self = const_cast<OrdersTableView *>(this);
    // The handler holds its own copy of the id, since the order reference is gone by the time the
    // box is ticked.
    QWidget *check = selectableTableCheckboxCell(
        [self, id = order.id](bool on) { emit self->checkChanged(id, on); },
        _selected.contains(order.id));
    check->setObjectName(u"orderRowCheck"_s);

    auto *actions = new ui::IconButton(u"more_vert"_s);
    actions->setObjectName(u"orderRowActions"_s);
    actions->setToolTip(texts::actions(l10n));
    // The menu is requested at the button's bottom left corner in global coordinates, so it opens
    // beneath the button wherever the row has been scrolled to.
    QObject::connect(actions, &ui::IconButton::clicked, self, [self, actions, row] {
        emit self->orderMenuRequested(
            self->_orders.at(row), actions->mapToGlobal(actions->rect().bottomLeft()));
    });

    // The texts are painted by the row; the box, the client, the project, the badges and the
    // actions button are widgets.
    VirtualTableCell name { .text = { .text = orderDisplayName(order, l10n), .semiBold = true } };
    // Ten cells in the order of the constructor's ten columns; adding, removing or moving one
    // means doing the same there. A balance above zero is painted in brick, zero or less in
    // forest, and an order without a creation date shows the dash.
    return { { check }, name, { clientCell(order) }, { projectCell(order) },
        { badge(getLabel(order.status, l10n), orderStatusColor(order.status)) },
        amount(_formats.amount(order.total), _formats.showMoney ? Tone::primary : Tone::muted),
        { badge(
            getLabel(order.paymentStatus, l10n), orderPaymentStatusColor(order.paymentStatus)) },
        amount(_formats.amount(order.balanceDue), Tone::accent,
            QColor(order.balanceDue > 0 ? fixedcolors::kBrick : fixedcolors::kForest)),
        text(order.createdAt ? _formats.date(*order.createdAt) : kNoText),
        { startAligned(actions) } };
}
