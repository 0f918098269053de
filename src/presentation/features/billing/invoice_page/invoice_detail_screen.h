#pragma once

#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/billing/payment.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_export.h"
#include "presentation/features/billing/invoice_page/invoice_quickbooks_row.h"
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"

#include "state/subscription.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <optional>

class AppLocalizations;
class HolderArea;
class QScrollArea;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The width of the column of the summary and the commands beside the cards of a page whose
/// body is `bodyWidth` wide: 0.28 of it, from 280 to 380.
[[nodiscard]] int invoiceSideColumnWidth(int bodyWidth);

/// How the invoice page was opened: the invoice, and whether it stands in an embedded dialog.
struct InvoiceDetailArgs {
    QString id;
    bool embedded = false;
};

/// One invoice: its header, who pays it, its lines, plan and payments, what was sent, and its
/// commands, in one column under 900 wide and in two beside each other from there on.
class InvoiceDetailScreen : public QWidget {
    Q_OBJECT
public:
    InvoiceDetailScreen(state::Scope &scope, InvoiceDetailArgs args, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    QWidget *notFoundView();
    QWidget *pageView(const Invoice &invoice);
    QList<QWidget *> mainCards(const Invoice &invoice);
    QWidget *paymentsSection(const Invoice &invoice);
    QWidget *summaryCard(const Invoice &invoice);
    QWidget *actionColumn(const Invoice &invoice);
    [[nodiscard]] std::optional<Invoice> loadedInvoice() const;
    [[nodiscard]] InvoicePageRights rights() const;
    void reload();
    void openLocation(const QString &location);
    void openMenu();
    void runAction(InvoicePageAction action);
    void sendInvoice(bool again);
    void deliver(const InvoiceSendChoices &chosen, bool again);
    void activateInvoice();
    void exportToQuickBooks();
    [[nodiscard]] std::optional<QuickBooksConnection> quickBooksConnection() const;
    void syncToQuickBooks();
    void pullFromQuickBooks();
    /// Runs `step` with the command of `action` shown busy, then says `success`.
    void runBusyAction(InvoicePageAction action, std::function<QCoro::Task<void>()> step,
        QString (*success)(const AppLocalizations &));
    /// Runs `step` with the `busy` mark of the QuickBooks row set, then says `success`.
    void runQuickBooksStep(bool InvoiceQuickBooksBusy::*busy,
        std::function<QCoro::Task<void>()> step, QString (*success)(const AppLocalizations &));
    void viewOnQuickBooks();
    void openPaymentLink(bool copy);
    void pushAndReload(const QString &location);
    void editDueDate();
    void switchPayer(const PayerSwitch &change);
    void openEditor();
    void deleteInvoice();
    void exportPdf(InvoicePdfIntent intent);
    void editPlan();
    void openDashboard();
    void remind(const Installment &installment);
    [[nodiscard]] QList<Payment> linkablePayments(const Invoice &invoice) const;
    void openInstallment(Installment installment);
    void reopenInstallment(Installment installment);
    /// `partly`: the payment covers only part of what is left of the instalment.
    void linkInstallment(
        Installment installment, const std::optional<QString> &paymentId, bool partly);
    void editInstallment(Installment installment, const QString &amountText, QDate due);
    void removeInstallment(Installment installment);
    void setBusy(InvoicePageAction action, bool busy);

    state::Scope &_scope;
    InvoiceDetailArgs _args;
    HolderArea *_area = nullptr;
    QScrollArea *_scroll = nullptr;
    ui::IconButton *_dashboard = nullptr;
    ui::IconButton *_preview = nullptr;
    ui::IconButton *_edit = nullptr;
    ui::IconButton *_send = nullptr;
    ui::IconButton *_menu = nullptr;
    std::optional<bool> _wide;
    bool _narrow = false;
    QSet<InvoicePageAction> _busy;
    InvoiceQuickBooksBusy _quickBooksBusy;
    state::Subscription _invoice;
    state::Subscription _payments;
    state::Subscription _moneyShown;
    state::Subscription _settings;
    state::Subscription _quickBooks;
};
