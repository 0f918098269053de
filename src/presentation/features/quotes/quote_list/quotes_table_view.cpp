/*
 * Shows quotes as a table with a checkbox, the quote's details and a menu button in each row. The
 * constructor measures the listed texts to size the columns, then hands the table callbacks that
 * build a row's cells on request and look up its quote by index. The view works on its own copy of
 * the quotes and selected ids, and reports ticks, openings and menu requests through signals for
 * its owner to act on. Column order and cell order are set in two separate places and must agree.
 */
#include "presentation/features/quotes/quote_list/quotes_table_view.h"

#include "presentation/common/tables/crm_table_cells.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/quotes/quote_status_badge.h"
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

namespace {

// Serves both the checkbox column and the actions column at the other end.
constexpr int kQuoteCheckColumn = 48;
constexpr int kQuoteNarrowColumn = 100;
// An upper limit, despite standing beside minimum widths: a longer client name does not widen its
// column's least width any further.
constexpr int kQuoteLongestName = 220;
// Caps the least width asked for the project column, so one long title cannot claim the room of
// the others.
constexpr int kQuoteLeastProject = 100;
constexpr int kQuoteActionsIcon = 18;
const QString kNone = QStringLiteral("—");

// A main line with a small line under it when the second text is given.
QWidget *twoLines(QWidget *main, const QString &below)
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

// The stretch takes the spare width, so a badge keeps its natural size at the left instead of
// being drawn out across the column.
QWidget *leftAligned(QWidget *content)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content);
    row->addStretch(1);
    return cell;
}

// A quote without a project gives two empty texts and so a blank cell. With a title but no code,
// an empty label still holds the first line, which keeps the title on the second, level with the
// other rows.
QWidget *projectCell(const Quote &quote)
{
    const SharedRecord<Project> &project = quote.project;
    const QString code = project ? project->code.value_or(QString()) : QString();
    const QString title = project ? project->title.value_or(QString()) : QString();
    QWidget *main = code.isEmpty() ? static_cast<QWidget *>(tableCellText(QString()))
                                   : leftAligned(new ProjectCodeBadge(code));
    return twoLines(main, title);
}

QWidget *validUntilCell(const Quote &quote, const QuoteListFormats &formats)
{
    const QString date = formats.date(quote.validUntil);
    QLabel *label = tableCellText(date.isEmpty() ? kNone : date, quote.isExpired);
    // Expired is tested first, so a quote with both flags set gets the expired colour.
    if (quote.isExpired)
        setTextColor(label, argb(fixedcolors::kBrick));
    else if (quote.isExpiringSoon)
        setTextColor(label, argb(fixedcolors::kUmber));
    return label;
}

// The widths that show the listed numbers, totals and dates whole, as the language writes them
// ("US$ 4.169,97" is longer than "$4,169.97"), a client up to a cap and the first words of a
// project's title (it sits under the project's code, whole in its tooltip): a table too narrow
// for them all gives up the creation date, then the validity and the status, rather than cut
// what names the quote.
struct QuoteColumnWidths {
    int number = 0;
    int client = 0;
    int project = 0;
    int total = kQuoteNarrowColumn;
    int date = kQuoteNarrowColumn;
};

// Measures each column over all listed quotes, not just the visible rows, so widths stay put while
// scrolling. Client and project take the smaller of text width and cap: names needing 300 get 220,
// names needing 150 get 150. Total and date take the larger of text width and floor: totals
// needing 80 get 100, totals needing 130 get 130.
QuoteColumnWidths columnWidths(const QList<Quote> &quotes, const QuoteListFormats &formats)
{
    QStringList numbers;
    QStringList clients;
    QStringList projects;
    QStringList totals;
    QStringList dates;
    for (const Quote &quote : quotes) {
        numbers << quote.number.value_or(QString());
        // The project is tested before its client, as either may be missing; such a quote simply
        // adds nothing to measure.
        if (quote.project && quote.project->client)
            clients << quote.project->client->name;
        if (quote.project && quote.project->title)
            projects << *quote.project->title;
        totals << formats.tableTotal(quote.total);
        // Both dates go into one list because the two date columns share a width, that of the
        // longest date in either.
        dates << formats.date(quote.validUntil) << formats.date(quote.createdAt);
    }
    // Follows the same switch as the total's cell, so the text is measured in the weight that
    // belongs to it.
    const QFont::Weight totalWeight = formats.showMoney ? QFont::DemiBold : QFont::Normal;
    return { .number = virtualTableColumnFitting(numbers, QFont::DemiBold),
        .client = std::min(kQuoteLongestName,
            virtualTableColumnFitting(clients, QFont::Normal, ClientNameCell::avatarRoom())),
        .project = std::min(kQuoteLeastProject, virtualTableColumnFitting(projects)),
        .total = std::max(kQuoteNarrowColumn, virtualTableColumnFitting(totals, totalWeight)),
        .date = std::max(kQuoteNarrowColumn, virtualTableColumnFitting(dates, QFont::DemiBold)) };
}

} // namespace

QuotesTableView::QuotesTableView(
    QList<Quote> quotes, QStringList selectedIds, QuoteListFormats formats, QWidget *parent)
    : QWidget(parent)
    , _quotes(std::move(quotes))
    , _selectedIds(std::move(selectedIds))
    , _formats(std::move(formats))
{
    setObjectName(u"quotesTableView"_s);
    // Falls back to the view itself when it is built without a parent.
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // Gets the selected count beside the row count, so it can tell none, some and all apart. The
    // quotes and ids must be in their members by now, since selectedRows reads both.
    auto *selectAll = new SelectAllCheckbox(
        selectedRows(), int(_quotes.size()), [this](bool checked) { emit allChecked(checked); });
    selectAll->setObjectName(u"quotesSelectAll"_s);
    const QuoteColumnWidths widths = columnWidths(_quotes, _formats);
    VirtualTableOptions options;
    // Nine columns, in the order in which cells returns its widgets; a change to one needs the
    // same change in the other. Those with nullopt share the free width by the number after it,
    // above the measured minimum. The last number orders what a narrow table gives up: creation
    // date (1), then validity (2), then status (3). Columns without one stay.
    options.columns = { { selectAll, kQuoteCheckColumn, 0 },
        { tableHeaderText(texts::quote(l10n)), std::nullopt, 2, widths.number },
        { tableHeaderText(texts::client(l10n)), std::nullopt, 3, widths.client },
        { tableHeaderText(texts::project(l10n)), std::nullopt, 3, widths.project },
        { tableHeaderText(texts::status(l10n)), kQuoteNarrowColumn, 0, 0, 3 },
        { tableHeaderText(u"Total"_s), widths.total, 0 },
        { tableHeaderText(texts::validUntil(l10n)), widths.date, 0, 0, 2 },
        { tableHeaderText(texts::createdAt(l10n)), widths.date, 0, 0, 1 },
        { nullptr, kQuoteCheckColumn, 0 } };
    options.rowCount = int(_quotes.size());
    // Widgets are made when the table asks for a row, so a long list need not build all its cells
    // up front.
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit quoteOpened(_quotes.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit quoteMenuRequested(_quotes.at(row), at); };
    options.isRowSelected = [this](int row) { return _selectedIds.contains(_quotes.at(row).id); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"quotesTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

// Counts listed quotes only: with a, b and z selected and a, b and c listed, the answer is 2 of 3.
// Taking the size of the selection would count z too.
int QuotesTableView::selectedRows() const
{
    return int(std::count_if(_quotes.cbegin(), _quotes.cend(),
        [this](const Quote &quote) { return _selectedIds.contains(quote.id); }));
}

QList<QWidget *> QuotesTableView::cells(int row) const
{
    // A row outside the list gets no cells; at() below requires a valid index.
    if (row < 0 || row >= _quotes.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const Quote &quote = _quotes.at(row);
    // Signals are not const members while this method is const, hence the cast. The id is captured
    // by value because the checkbox outlives this call and its local reference.
    QWidget *check
        = selectableTableCheckboxCell([self = const_cast<QuotesTableView *>(this), id = quote.id](
                                          bool checked) { emit self->checkChanged(id, checked); },
            _selectedIds.contains(quote.id));
    check->setObjectName(u"quoteRowCheck"_s);
    const QString number = quote.number.value_or(QString());
    QWidget *numberCell = twoLines(
        tableCellText(number.isEmpty() ? kNone : number, true), quote.name.value_or(QString()));
    // Without a project or client the name stays empty, and the cell is given the dash to use in
    // its place.
    const QString clientName
        = quote.project && quote.project->client ? quote.project->client->name : QString();
    const QString avatar = quote.project && quote.project->client
        ? quote.project->client->avatarUrl.value_or(QString())
        : QString();
    QLabel *total = tableCellText(_formats.tableTotal(quote.total), _formats.showMoney);
    total->setObjectName(u"quoteRowTotal"_s);
    // The colour is passed as a function that asks the current theme, not as a value, so it can be
    // looked up again after a theme change.
    if (_formats.showMoney)
        keepTextColor(total, [] { return ui::theme().colors.primary; });
    else
        keepMutedText(total);
    const QString created = _formats.date(quote.createdAt);
    auto *actions = new ui::IconButton(u"more_vert"_s);
    actions->setObjectName(u"quoteRowActions"_s);
    actions->setIconSize(QSize(kQuoteActionsIcon, kQuoteActionsIcon));
    actions->setToolTip(texts::actions(l10n));
    // The lambda holds its own copy of the quote, and the button as context ends the connection
    // along with it. The menu is placed at the button's lower left corner, whereas a right click
    // on the row passes the position the table reports.
    QObject::connect(actions, &ui::IconButton::clicked, actions,
        [self = const_cast<QuotesTableView *>(this), quote, actions] {
            emit self->quoteMenuRequested(
                quote, actions->mapToGlobal(QPoint(0, actions->height())));
        });
    return { check, numberCell, new ClientNameCell(clientName, avatar, kNone), projectCell(quote),
        leftAligned(quoteStatusBadge(l10n, quote.status)), total, validUntilCell(quote, _formats),
        tableCellText(created.isEmpty() ? kNone : created), actions };
}
