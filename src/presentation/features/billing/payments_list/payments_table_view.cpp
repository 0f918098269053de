/*
 * Shows a fixed list of payments in a virtual table. The constructor measures the texts of the
 * whole list to size the columns, then gives the table callbacks that turn a row index into a
 * payment; cells() builds a row's widgets when asked. Ticks and taps leave as signals carrying
 * payment ids, and nothing here changes the stored selection, so a new selection shows only in a
 * view built with it. The column lists and the lists returned by cells() must keep the same order.
 */
#include "presentation/features/billing/payments_list/payments_table_view.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "ui/theme.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace paymentstableview {
namespace {

constexpr int kCheckColumn = 48;
constexpr int kFixedColumn = 100;
// A date in words ("5 de mar. de 2026") needs more than the other fixed columns.
constexpr int kDateColumn = 124;
// Limits how much width a long client name can claim, so that one name does not squeeze the other
// columns.
constexpr int kLongestClientColumn = 220;
const QString kNoText = QStringLiteral("-");

// The trailing stretch takes the spare width, so the content keeps its own size at the start of
// the cell instead of being pulled across the column.
QWidget *startAligned(QWidget *content)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content);
    row->addStretch(1);
    return cell;
}

// Either part may be missing: a code alone gets a stretch behind it, a name alone fills the cell,
// and the dash appears only when both are absent.
QWidget *projectCell(const Payment &payment)
{
    if (!payment.projectCode && !payment.projectName)
        return tableCellText(kNoText);
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    if (payment.projectCode)
        row->addWidget(new ProjectCodeBadge(*payment.projectCode));
    if (payment.projectName) {
        QLabel *name = tableCellText(*payment.projectName);
        // Ignored keeps a long title from setting the cell's width; the label takes whatever the
        // badge leaves.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(name, 1);
    } else {
        row->addStretch(1);
    }
    return cell;
}

} // namespace
} // namespace paymentstableview

PaymentsTableView::PaymentsTableView(QList<Payment> payments, PaymentListFormats formats,
    QStringList selectedIds, bool narrow, QWidget *parent)
    : QWidget(parent)
    , _payments(std::move(payments))
    , _formats(std::move(formats))
    , _selected(std::move(selectedIds))
    , _narrow(narrow)
{
    using namespace paymentstableview;
    setObjectName(u"paymentsTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // Counts the listed payments that are selected, not the selected ids, which may include
    // payments outside this list: with 5 ids selected and 3 of them among 10 rows, the header box
    // gets 3 of 10.
    const int checked = int(std::count_if(_payments.begin(), _payments.end(),
        [this](const Payment &payment) { return _selected.contains(payment.id); }));
    auto *all = new SelectAllCheckbox(
        checked, int(_payments.size()), [this](bool on) { emit allChecked(on); });
    all->setObjectName(u"paymentsSelectAll"_s);
    // The amounts, dates, methods, clients and references listed whole, and every heading; a
    // long client's name and the project's title are cut. A table too narrow for them all gives
    // up the creation date, then the status.
    QStringList amounts;
    QStringList dates;
    QStringList clients;
    QStringList methods;
    QStringList references;
    for (const Payment &payment : _payments) {
        // Hidden amounts are measured as empty texts, so the column's width does not hint at their
        // length; it falls back to the heading or the fixed minimum.
        amounts << (_formats.showAmounts ? _formats.money(payment.amount, payment.currency)
                                         : QString());
        // Both dates go into one list because their two columns share one width.
        dates << _formats.date(payment.paymentDate) << _formats.date(payment.createdAt);
        clients << payment.clientName.value_or(QString());
        methods << paymentMethodLabel(payment.paymentMethod, l10n);
        references << payment.referenceNumber.value_or(kNoText);
    }
    const auto heading
        = [](const QString &text) { return virtualTableColumnFitting({ text }, QFont::DemiBold); };
    // The widest of three needs wins: amounts needing 85 under a heading needing 60 still get 100,
    // while amounts needing 130 get 130.
    const int amountWidth = std::max({ kFixedColumn,
        virtualTableColumnFitting(amounts, QFont::DemiBold), heading(texts::sortByAmount(l10n)) });
    const int dateWidth = std::max({ kDateColumn, virtualTableColumnFitting(dates),
        heading(texts::paymentDate(l10n)), heading(texts::createdAt(l10n)) });
    // The cap applies to the names, with room for the avatar, and not to the heading. Names
    // needing 310 give 220; names needing 40 under a heading needing 60 give 60.
    const int clientWidth = std::max(heading(texts::client(l10n)),
        std::min(kLongestClientColumn,
            virtualTableColumnFitting(clients, QFont::Normal, ClientNameCell::avatarRoom())));
    const int methodWidth = std::max(
        heading(texts::paymentMethod(l10n)), virtualTableColumnFitting(methods, QFont::DemiBold));
    // A reference is written in the fixed font.
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured by hand with the font that cells() sets on the reference label; widths taken in the
    // usual table font would not match it. The cell padding has to be added here because
    // horizontalAdvance() covers the text alone.
    int referenceWidth = heading(texts::referenceNumber(l10n));
    for (const QString &reference : references)
        referenceWidth = std::max(referenceWidth,
            fixed.horizontalAdvance(reference) + 1 + VirtualTableRow::cellPadding());
    VirtualTableOptions options;
    if (_narrow) {
        options.columns = { { all, kCheckColumn, 0 },
            { tableHeaderText(texts::paymentMethod(l10n)), std::nullopt, 1 },
            { tableHeaderText(texts::status(l10n)), kFixedColumn, 0 },
            { tableHeaderText(texts::sortByAmount(l10n), Qt::AlignRight), amountWidth, 0 } };
    } else {
        // Columns without a fixed width carry a share and a least width. The project's least width
        // is only its heading, since its title may be cut, while method, client and reference ask
        // for their measured texts. The last number on creation date and status sets the order in
        // which they are given up, 1 before 2.
        options.columns = { { all, kCheckColumn, 0 },
            { tableHeaderText(texts::paymentMethod(l10n)), std::nullopt, 2, methodWidth },
            { tableHeaderText(texts::client(l10n)), std::nullopt, 2, clientWidth },
            { tableHeaderText(texts::project(l10n)), std::nullopt, 3,
                heading(texts::project(l10n)) },
            { tableHeaderText(texts::status(l10n)), kFixedColumn, 0, 0, 2 },
            { tableHeaderText(texts::sortByAmount(l10n), Qt::AlignRight), amountWidth, 0 },
            { tableHeaderText(texts::paymentDate(l10n)), dateWidth, 0 },
            { tableHeaderText(texts::referenceNumber(l10n)), std::nullopt, 2, referenceWidth },
            { tableHeaderText(texts::createdAt(l10n)), dateWidth, 0, 0, 1 } };
    }
    // The callbacks index _payments directly, so rowCount must equal its size and the list must
    // not change while the table uses them. Only cells() checks the range itself.
    options.isRowSelected = [this](int row) { return _selected.contains(_payments.at(row).id); };
    options.rowCount = int(_payments.size());
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit paymentOpened(_payments.at(row).id); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"paymentsTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

QList<QWidget *> PaymentsTableView::cells(int row) const
{
    using namespace paymentstableview;
    if (row < 0 || row >= _payments.size())
        return {};
    const Payment &payment = _payments.at(row);
    auto *self = const_cast<PaymentsTableView *>(this);
    // The handler keeps a copy of the id, not a reference to the payment or its row number, so a
    // later tick still names the right payment.
    QWidget *check = selectableTableCheckboxCell(
        [self, id = payment.id](bool on) { emit self->checkChanged(id, on); },
        _selected.contains(payment.id));
    check->setObjectName(u"paymentRowCheck"_s);
    // Two colours are derived from one status: this one for the badge's text, and the list colour
    // at 15% opacity for its background.
    const QColor colour = readablePaymentStatusColor(payment.status);
    const AppLocalizations l10n = pageTexts(self);
    auto *badge = new StatusBadge({ .label = paymentStatusLabel(payment.status, l10n),
        .variant = BadgeVariant::neutral,
        .size = BadgeSize::medium,
        .backgroundColor = ui::withAlpha(paymentListStatusColor(payment.status), 0.15),
        .foregroundColor = colour });
    QLabel *amount = tableCellText(
        _formats.showAmounts ? _formats.money(payment.amount, payment.currency) : u"••••"_s, true);
    amount->setObjectName(u"paymentRowAmount"_s);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    keepAccentText(amount, paymentListStatusColor(payment.status));
    QLabel *reference = tableCellText(payment.referenceNumber.value_or(kNoText));
    reference->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString client = payment.clientName.value_or(QString());
    // An empty name is treated like a missing one. The cast gives both branches a common type, as
    // QLabel and ClientNameCell pointers do not convert to each other.
    QWidget *clientCell = client.isEmpty()
        ? static_cast<QWidget *>(tableCellText(kNoText))
        : new ClientNameCell(client, payment.clientAvatarUrl.value_or(QString()), kNoText);
    if (_narrow)
        return { check, tableCellText(paymentMethodLabel(payment.paymentMethod, l10n), true),
            startAligned(badge), amount };
    // One widget for each of the nine wide columns, in the order the constructor declares them;
    // moving one here means moving its column there.
    return { check, tableCellText(paymentMethodLabel(payment.paymentMethod, l10n), true),
        clientCell, projectCell(payment), startAligned(badge), amount,
        tableCellText(_formats.date(payment.paymentDate)), reference,
        tableCellText(_formats.date(payment.createdAt)) };
}
