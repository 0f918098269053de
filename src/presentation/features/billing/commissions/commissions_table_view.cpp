/*
 * Fills a virtual table with commissions: the constructor sets up the columns and hands over
 * callbacks, and the table asks cells() for the widgets of one row at a time. The columns and the
 * cells are built in two places and must keep the same order, including the optional leading box.
 * Taps and box changes leave as signals, and the held selection does not change after
 * construction, so a new selection needs a new view.
 */
#include "presentation/features/billing/commissions/commissions_table_view.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/commissions/commission_looks.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace commissionstableview {
namespace {

constexpr int kCheckColumn = 48;
constexpr int kFixedColumn = 110;
constexpr int kWideColumn = 130;
constexpr int kIconSize = 18;

// The stretch takes up the spare width, so the content keeps its own size at the start of the
// column instead of being pulled wide.
QWidget *startAligned(QWidget *content)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content);
    row->addStretch(1);
    return cell;
}

QWidget *recipientCell(const CommissionPayable &commission)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    auto *icon = new QLabel;
    keepAccentIcon(
        icon, recipientIconName(commission), kIconSize, ui::theme().colors.onSurfaceVariant);
    row->addWidget(icon);
    QLabel *name = tableCellText(commission.recipientName, true);
    name->setObjectName(u"commissionRowRecipient"_s);
    row->addWidget(name, 1);
    return cell;
}

// Aligned right like the headers of the three amount columns, so figures stand under their titles.
QLabel *amountCell(const QString &text, bool bold = false)
{
    QLabel *label = tableCellText(text, bold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace
} // namespace commissionstableview

// The arguments are moved into the members, so the body has to read _commissions, _formats and
// _selected, not the parameters.
CommissionsTableView::CommissionsTableView(QList<CommissionPayable> commissions,
    CommissionFormats formats, std::optional<QStringList> selectedIds, QWidget *parent)
    : QWidget(parent)
    , _commissions(std::move(commissions))
    , _formats(std::move(formats))
    , _selected(std::move(selectedIds))
{
    using namespace commissionstableview;
    setObjectName(u"commissionsTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    VirtualTableOptions options;
    // The two text columns have no set width and carry 3 and 2 instead; the others have a width
    // and 0. A column added or moved here needs the same change in the list that cells() returns.
    options.columns = { { tableHeaderText(texts::recipientName(l10n)), std::nullopt, 3 },
        { tableHeaderText(texts::commissionType(l10n)), std::nullopt, 2 },
        { tableHeaderText(texts::status(l10n)), kFixedColumn, 0 },
        { tableHeaderText(texts::commissionAmount(l10n), Qt::AlignRight), kFixedColumn, 0 },
        { tableHeaderText(texts::commissionPaid(l10n), Qt::AlignRight), kFixedColumn, 0 },
        { tableHeaderText(texts::balanceDue(l10n), Qt::AlignRight), kWideColumn, 0 },
        { tableHeaderText(texts::createdAt(l10n)), kFixedColumn, 0 } };
    // No list at all means no box column; an empty list still gives the boxes, all unchecked.
    if (_selected) {
        // Counts listed commissions that are selected, not the selected ids themselves. With 5
        // listed and 3 ids selected, one of them not in the list, the header box gets 2 of 5.
        const int checked = int(std::count_if(_commissions.begin(), _commissions.end(),
            [this](const CommissionPayable &each) { return _selected->contains(each.id); }));
        auto *all = new SelectAllCheckbox(
            checked, int(_commissions.size()), [this](bool on) { emit allChecked(on); });
        all->setObjectName(u"commissionsSelectAll"_s);
        // Put in front because cells() also appends the row's box before the other cells.
        options.columns.prepend({ all, kCheckColumn, 0 });
        options.isRowSelected
            = [this](int row) { return _selected->contains(_commissions.at(row).id); };
    }
    options.rowCount = int(_commissions.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit commissionOpened(_commissions.at(row)); };
    // The options are moved away here, so every column and callback must be set before this line.
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"commissionsTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

QList<QWidget *> CommissionsTableView::cells(int row) const
{
    using namespace commissionstableview;
    // A row outside the list gives no cells, which keeps at() below within its range.
    if (row < 0 || row >= _commissions.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const CommissionPayable &commission = _commissions.at(row);
    QLabel *amount = amountCell(_formats.tableAmount(commission.commissionAmount), true);
    amount->setObjectName(u"commissionRowAmount"_s);
    QLabel *paid = amountCell(_formats.tableAmount(commission.amountPaid));
    keepAccentText(paid, argb(fixedcolors::kForest));
    QLabel *balance = amountCell(_formats.tableAmount(commission.balanceDue));
    // The balance stands out only while something is owed and the commission is not cancelled: 50
    // left on a cancelled one stays plain, as does a balance of 0.
    if (commission.balanceDue > 0 && commission.status != CommissionPayableStatus::Cancelled)
        keepAccentText(balance, argb(fixedcolors::kUmber));
    QList<QWidget *> row_;
    if (_selected) {
        // Emitting a signal is a non-const call and this method is const, hence the cast. The id
        // is copied into the callback, so it does not depend on the reference to the commission.
        auto *self = const_cast<CommissionsTableView *>(this);
        QWidget *check = selectableTableCheckboxCell(
            [self, id = commission.id](bool on) { emit self->checkChanged(id, on); },
            _selected->contains(commission.id));
        check->setObjectName(u"commissionRowCheck"_s);
        row_.append(check);
    }
    return row_
        + QList<QWidget *> { recipientCell(commission),
              tableCellText(commissionKindLabel(commission.commissionType, l10n)),
              startAligned(commissionStatusBadge(commission, l10n)), amount, paid, balance,
              tableCellText(_formats.date(commission.createdAt)) };
}
