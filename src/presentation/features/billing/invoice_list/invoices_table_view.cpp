#include "presentation/features/billing/invoice_list/invoices_table_view.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicestableview {
namespace {

constexpr int kCheckColumn = 48;
constexpr int kNumberColumn = 150;
constexpr int kDateColumn = 110;
constexpr int kAmountColumn = 120;
constexpr int kStatusColumn = 130;
const QString kNoText = QStringLiteral("—");

QString orNone(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : kNoText;
}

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

QString payerOf(const Invoice &invoice)
{
    return invoice.billToType == u"account"_s && invoice.accountName ? *invoice.accountName
                                                                     : orNone(invoice.clientName);
}

} // namespace
} // namespace invoicestableview

InvoicesTableView::InvoicesTableView(ListedRows<Invoice> invoices, InvoiceListFormats formats,
    bool narrow, std::optional<QStringList> selectedIds, QWidget *parent)
    : QWidget(parent)
    , _invoices(std::move(invoices))
    , _formats(std::move(formats))
    , _narrow(narrow)
    , _selected(narrow ? std::nullopt : std::move(selectedIds))
{
    using namespace invoicestableview;
    setObjectName(u"invoicesTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    VirtualTableOptions options;
    if (_narrow) {
        options.columns = { { tableHeaderText(texts::invoiceNumberLabel(l10n)), std::nullopt, 1 },
            { tableHeaderText(texts::status(l10n)), kStatusColumn, 0 },
            { tableHeaderText(texts::total(l10n), Qt::AlignRight), kAmountColumn, 0 } };
    } else {
        options.columns = { { tableHeaderText(texts::invoiceNumberLabel(l10n)), kNumberColumn, 0 },
            { tableHeaderText(texts::client(l10n)), std::nullopt, 3 },
            { tableHeaderText(texts::project(l10n)), std::nullopt, 3 },
            { tableHeaderText(texts::status(l10n)), kStatusColumn, 0 },
            { tableHeaderText(texts::issueDateLabel(l10n)), kDateColumn, 0 },
            { tableHeaderText(texts::dueDateLabel(l10n)), kDateColumn, 0 },
            { tableHeaderText(texts::total(l10n), Qt::AlignRight), kAmountColumn, 0 },
            { tableHeaderText(texts::balanceDue(l10n), Qt::AlignRight), kAmountColumn, 0 } };
    }
    if (_selected) {
        const QStringList shown = _invoices.ids();
        const int checked = int(std::count_if(shown.begin(), shown.end(),
            [this](const QString &id) { return _selected->contains(id); }));
        auto *all = new SelectAllCheckbox(
            checked, int(_invoices.size()), [this](bool on) { emit allChecked(on); });
        all->setObjectName(u"invoicesSelectAll"_s);
        options.columns.prepend({ all, kCheckColumn, 0 });
        options.isRowSelected
            = [this](int row) { return _selected->contains(_invoices.at(row).id); };
    }
    options.rowCount = int(_invoices.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit invoiceOpened(_invoices.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit invoiceMenuRequested(_invoices.at(row), at); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"invoicesTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

QList<QWidget *> InvoicesTableView::cells(int row) const
{
    using namespace invoicestableview;
    if (row < 0 || row >= _invoices.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const Invoice &invoice = _invoices.at(row);
    QLabel *total = tableCellText(_formats.invoiceAmount(invoice.total, invoice.currency), true);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(u"invoiceRowTotal"_s);
    QLabel *number = tableCellText(invoice.invoiceNumber, true);
    if (_narrow)
        return { twoLines(number, payerOf(invoice)),
            startAligned(invoiceStatusBadge(l10n, invoice)), total };
    QLabel *balance = tableCellText(_formats.invoiceAmount(invoice.balanceDue(), invoice.currency));
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QList<QWidget *> lead;
    if (_selected) {
        auto *self = const_cast<InvoicesTableView *>(this);
        QWidget *check = selectableTableCheckboxCell(
            [self, id = invoice.id](bool on) { emit self->checkChanged(id, on); },
            _selected->contains(invoice.id));
        check->setObjectName(u"invoiceRowCheck"_s);
        lead.append(check);
    }
    return lead
        + QList<QWidget *> { number, tableCellText(payerOf(invoice)),
              twoLines(tableCellText(orNone(invoice.projectName)),
                  invoice.projectCode.value_or(QString())),
              startAligned(invoiceStatusBadge(l10n, invoice)),
              tableCellText(_formats.date(invoice.issueDate)),
              tableCellText(_formats.date(invoice.dueDate)), total, balance };
}
