/*
 * Turns a list of invoices, a layout and optional selected ids into column descriptions and
 * callbacks for a VirtualTable, which asks for cells one row at a time. Headings are laid down in
 * the constructor, while cells are made later by cells() and wideCells(), so both sides must
 * branch on the same layout and selection and keep the same column order. Taps, menu requests and
 * ticks leave as signals, and the view changes neither its invoices nor its selection. The layout
 * is chosen before construction, with invoiceTableLayout() mapping a width to one, and stays fixed
 * for the life of the view.
 */
#include "presentation/features/billing/invoice_list/invoices_table_view.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_list/invoice_project_stage_badge.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicestableview {
namespace {

// The compact table's fixed columns and its client take about 900.
constexpr int kCompactFrom = 900;
// Full adds the stage and creation date columns to compact, 150 + 110 = 260 more, which the 300
// between the two limits covers.
constexpr int kFullFrom = 1200;
constexpr int kCheckColumn = 48;
constexpr int kMoreColumn = 48;
// Wide enough for a whole "INV-2027-0001": a number cut short tells nothing.
constexpr int kNumberColumn = 140;
constexpr int kStageColumn = 150;
constexpr int kDateColumn = 110;
// A lower bound, not a fixed width: the constructor widens both amount columns when a listed
// amount needs more.
constexpr int kAmountColumn = 110;
constexpr int kStatusColumn = 120;
// A client's name, shown beside its avatar, takes at most this much from the project beside it.
constexpr int kLongestClientColumn = 160;
constexpr int kWarningIcon = 16;
const QString kNoText = QStringLiteral("—");

// A missing text and an empty one both become the dash, so the cell is not left blank.
QString orNone(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : kNoText;
}

// The stretch takes up the spare width, so the content keeps its own size at the left edge instead
// of being pulled across the column.
QWidget *startAligned(QWidget *content)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content);
    row->addStretch(1);
    return cell;
}

// A main line with a small muted line under it when that one is given.
QWidget *twoLines(QLabel *main, const QString &below)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(main);
    if (!below.isEmpty()) {
        QLabel *small = tableCellText(below);
        small->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(small);
        column->addWidget(small);
    }
    return cell;
}

// The account's name counts only when the invoice is billed to an account and carries that name.
// Otherwise the client's name is used, then the dash: type "account" with no account name and
// client "Ada" gives "Ada". Only the narrow row uses this; the wider ones show the client.
QString payerOf(const Invoice &invoice)
{
    return invoice.billToType == u"account"_s && invoice.accountName ? *invoice.accountName
                                                                     : orNone(invoice.clientName);
}

QWidget *projectCell(const Invoice &invoice)
{
    const QString code = invoice.projectCode.value_or(QString());
    const QString name = invoice.projectName.value_or(QString());
    if (code.isEmpty() && name.isEmpty())
        return tableCellText(kNoText);
    QList<QWidget *> parts;
    if (!code.isEmpty())
        parts.append(new ProjectCodeBadge(code));
    if (!name.isEmpty())
        parts.append(tableCellText(name));
    // The second argument is the position of the name among the parts: 1 after a code, 0 when the
    // name stands alone, -1 when there is only a code.
    return tableCellRow(parts, name.isEmpty() ? -1 : int(parts.size()) - 1);
}

// The project with its stage's badge under it, where the row has no column for the stage.
QWidget *stackedCell(QWidget *project, QWidget *stage)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(project);
    column->addWidget(stage, 0, Qt::AlignLeft);
    return cell;
}

QWidget *stageCell(const Invoice &invoice, const AppLocalizations &l10n)
{
    // The badge can be null. The full layout has a stage column to fill whatever the invoice
    // holds, so a dash stands in for it.
    QWidget *badge = invoiceProjectStageBadge(invoice, l10n);
    return badge ? startAligned(badge) : tableCellText(kNoText);
}

// What is still owed: red while anything is, green once nothing is.
QLabel *balanceCell(const Invoice &invoice, const InvoiceListFormats &formats)
{
    QLabel *balance = tableCellText(formats.invoiceAmount(invoice.balanceDue(), invoice.currency));
    balance->setObjectName(u"invoiceRowBalance"_s);
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = balance->font();
    font.setWeight(QFont::DemiBold);
    balance->setFont(font);
    // Without showMoney the text keeps its usual colour, since red or green would still tell
    // whether something is owed. A balance of 0 or below takes the green, 1 the red.
    if (formats.showMoney)
        keepAccentText(
            balance, QColor(invoice.balanceDue() > 0 ? fixedcolors::kBrick : fixedcolors::kForest));
    return balance;
}

QWidget *dueCell(const Invoice &invoice, const InvoiceListFormats &formats, bool overdue)
{
    QLabel *date = tableCellText(formats.date(invoice.dueDate));
    if (!overdue)
        return date;
    auto *warning = new QLabel;
    warning->setObjectName(u"invoiceRowOverdue"_s);
    keepAccentIcon(warning, u"warning"_s, kWarningIcon, QColor(fixedcolors::kBrick));
    return tableCellRow({ date, warning }, 0);
}

} // namespace
} // namespace invoicestableview

// Narrow drops the selection here, whatever the caller passed, because its rows have no box. Later
// code can therefore test _selected alone. A given but empty list still shows the boxes, all
// unticked.
InvoicesTableView::InvoicesTableView(ListedRows<Invoice> invoices, InvoiceListFormats formats,
    std::shared_ptr<const AppClock> clock, InvoiceTableLayout layout,
    std::optional<QStringList> selectedIds, QWidget *parent)
    : QWidget(parent)
    , _invoices(std::move(invoices))
    , _formats(std::move(formats))
    , _clock(std::move(clock))
    , _layout(layout)
    , _selected(layout == InvoiceTableLayout::narrow ? std::nullopt : std::move(selectedIds))
{
    using namespace invoicestableview;
    setObjectName(u"invoicesTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // A client's name whole beside its avatar (a long one cut), and the amounts whole.
    QStringList clients;
    QStringList amounts;
    // Goes through all the listed invoices, not just those in view, because the column widths have
    // to be settled before any row is built.
    for (qsizetype row = 0; row < _invoices.size(); ++row) {
        const Invoice &invoice = _invoices.at(row);
        clients << invoice.clientName.value_or(QString());
        amounts << _formats.invoiceAmount(invoice.total, invoice.currency)
                << _formats.invoiceAmount(invoice.balanceDue(), invoice.currency);
    }
    // A cap: names needing 120 get 120, names needing 220 get 160.
    const int clientWidth = std::min(kLongestClientColumn,
        virtualTableColumnFitting(clients, QFont::Normal, ClientNameCell::avatarRoom()));
    // Totals and balances share one width, measured in bold because the totals are drawn so.
    // Amounts needing 90 still get 110, and those needing 135 get 135.
    const int amountWidth
        = std::max(kAmountColumn, virtualTableColumnFitting(amounts, QFont::Bold));
    VirtualTableOptions options;
    if (_layout == InvoiceTableLayout::narrow) {
        options.columns = { { tableHeaderText(texts::invoiceNumberLabel(l10n)), std::nullopt, 1 },
            { tableHeaderText(texts::status(l10n)), kStatusColumn, 0 },
            { tableHeaderText(texts::total(l10n), Qt::AlignRight), amountWidth, 0 } };
    } else {
        // The project's heading whole, however wide the amounts beside it (two currencies).
        const int projectWidth
            = virtualTableColumnFitting({ texts::project(l10n) }, QFont::DemiBold);
        // This order must match wideCells(): 8 columns in compact, 10 in full, and one more in
        // front when there is a selection.
        options.columns = { { tableHeaderText(texts::invoice(l10n)), kNumberColumn, 0 },
            { tableHeaderText(texts::client(l10n)), std::nullopt, 2, clientWidth },
            { tableHeaderText(texts::project(l10n)), std::nullopt, 2, projectWidth } };
        if (_layout == InvoiceTableLayout::full)
            options.columns.append({ tableHeaderText(texts::projectStage(l10n)), kStageColumn, 0 });
        options.columns += QList<VirtualTableColumn> { { tableHeaderText(texts::status(l10n)),
                                                           kStatusColumn, 0 },
            { tableHeaderText(texts::total(l10n), Qt::AlignRight), amountWidth, 0 },
            { tableHeaderText(texts::balanceDue(l10n), Qt::AlignRight), amountWidth, 0 },
            { tableHeaderText(texts::dueDateLabel(l10n)), kDateColumn, 0 } };
        if (_layout == InvoiceTableLayout::full)
            options.columns.append({ tableHeaderText(texts::createdAt(l10n)), kDateColumn, 0 });
        // The menu button's column has no title, but still needs its entry so that headings and
        // cells stay equal in number.
        options.columns.append({ new QWidget, kMoreColumn, 0 });
    }
    if (_selected) {
        const QStringList shown = _invoices.ids();
        // Only listed ids count. With a, b and z selected and a, b and c listed, the header box is
        // told 2 of 3.
        const int checked = int(std::count_if(shown.begin(), shown.end(),
            [this](const QString &id) { return _selected->contains(id); }));
        auto *all = new SelectAllCheckbox(
            checked, int(_invoices.size()), [this](bool on) { emit allChecked(on); });
        all->setObjectName(u"invoicesSelectAll"_s);
        // Put in front, as wideCells() adds the row's box before any other cell.
        options.columns.prepend({ all, kCheckColumn, 0 });
        // Set only inside this branch, so the callback can read _selected without checking that it
        // holds a list.
        options.isRowSelected
            = [this](int row) { return _selected->contains(_invoices.at(row).id); };
    }
    // The row count and the callbacks all rely on _invoices, which is not changed after
    // construction, so a row number keeps pointing to the same invoice.
    options.rowCount = int(_invoices.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit invoiceOpened(_invoices.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit invoiceMenuRequested(_invoices.at(row), at); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"invoicesTable"_s);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    // The layout makes the table a child of this view, which then owns and deletes it.
    frame->addWidget(_table);
}

QList<QWidget *> InvoicesTableView::cells(int row) const
{
    using namespace invoicestableview;
    // A row outside the list gives no cells, which keeps at() within its bounds.
    if (row < 0 || row >= _invoices.size())
        return {};
    const Invoice &invoice = _invoices.at(row);
    if (_layout != InvoiceTableLayout::narrow)
        return wideCells(invoice);
    QLabel *total = tableCellText(_formats.invoiceAmount(invoice.total, invoice.currency), true);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(u"invoiceRowTotal"_s);
    // Three cells for the three narrow columns, with the payer as the small line under the number.
    return { twoLines(tableCellText(invoice.invoiceNumber, true), payerOf(invoice)),
        startAligned(invoiceStatusBadge(pageTexts(this), invoice)), total };
}

QList<QWidget *> InvoicesTableView::wideCells(const Invoice &invoice) const
{
    using namespace invoicestableview;
    const AppLocalizations l10n = pageTexts(this);
    // Signals are not const, so the handlers set up in this const method need a non-const pointer
    // to emit them.
    auto *self = const_cast<InvoicesTableView *>(this);
    QList<QWidget *> cells;
    if (_selected) {
        // The handler keeps its own copy of the id and reports that, not the row number.
        QWidget *check = selectableTableCheckboxCell(
            [self, id = invoice.id](bool on) { emit self->checkChanged(id, on); },
            _selected->contains(invoice.id));
        check->setObjectName(u"invoiceRowCheck"_s);
        cells.append(check);
    }
    QLabel *total = tableCellText(_formats.invoiceAmount(invoice.total, invoice.currency));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(u"invoiceRowTotal"_s);
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"invoiceRowMore"_s);
    more->setToolTip(texts::actions(l10n));
    // The invoice is captured by value, so the click does not depend on the reference passed in
    // here. Naming the view as context ends the connection when the view goes.
    connect(more, &ui::IconButton::clicked, self, [self, more, invoice] {
        // The point is the button's lower left corner on the screen: a button 40 high gives (0,
        // 40) before mapping.
        emit self->invoiceMenuRequested(invoice, more->mapToGlobal(QPoint(0, more->height())));
    });
    // With no clock, no invoice is marked overdue. The check is made when the row is built.
    const bool overdue = _clock && invoice.isOverdue(*_clock);
    const bool full = _layout == InvoiceTableLayout::full;
    cells << tableCellText(invoice.invoiceNumber, true)
          << new ClientNameCell(invoice.clientName.value_or(QString()),
                 invoice.clientAvatarUrl.value_or(QString()), u"-"_s);
    if (full) {
        cells << projectCell(invoice) << stageCell(invoice, l10n);
    } else {
        // Compact has no stage column, so an invoice without a badge shows its project alone, with
        // no dash for the stage.
        QWidget *stage = invoiceProjectStageBadge(invoice, l10n);
        cells << (stage ? stackedCell(projectCell(invoice), stage) : projectCell(invoice));
    }
    cells << startAligned(invoiceStatusBadge(l10n, invoice)) << total
          << balanceCell(invoice, _formats) << dueCell(invoice, _formats, overdue);
    if (full)
        cells << tableCellText(_formats.date(invoice.createdAt));
    return cells << more;
}

// The limits belong to the wider layout: 899 is narrow, 900 and 1199 are compact, 1200 is full.
InvoiceTableLayout invoiceTableLayout(int width)
{
    using namespace invoicestableview;
    if (width < kCompactFrom)
        return InvoiceTableLayout::narrow;
    return width < kFullFrom ? InvoiceTableLayout::compact : InvoiceTableLayout::full;
}
