#pragma once

#include "data/models/identity/user_settings.h"
#include "data/models/quotes/order.h"
#include "presentation/features/orders/order_page/order_email_dialog.h"
#include "presentation/features/orders/order_page/order_page_rules.h"
#include "presentation/features/orders/order_page/order_payment_dialog.h"
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "state/subscription.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <optional>

class ClockTimer;
class HolderArea;
class QScrollArea;

namespace ui {
class Button;
class IconButton;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The cards of one order's page; a card the order does not call for is null.
struct OrderPageCards {
    QWidget *header = nullptr;
    QWidget *manufacturer = nullptr;
    QWidget *financial = nullptr;
    QWidget *sourceQuote = nullptr;
    QWidget *depositPending = nullptr;
    QWidget *invoices = nullptr;
    QWidget *plan = nullptr;
    QWidget *payments = nullptr;
    QWidget *information = nullptr;
    QWidget *notes = nullptr;
};

/// What an order page shows its cards from: the order, the user's formats and rights, the
/// QuickBooks connection, the day and the width. A page built from the same inputs is kept.
struct OrderPageInputs {
    Order order;
    bool showMoney = true;
    std::optional<UserSettings> settings;
    bool quickBooksConnected = false;
    bool mayEdit = false;
    bool managePlans = false;
    QDate today;
    bool wide = false;
    bool narrow = false;

    bool operator==(const OrderPageInputs &) const = default;
};

/// How the order page was opened: the order, and whether it stands in an embedded dialog.
struct OrderDetailArgs {
    QString id;
    bool embedded = false;
};

/// One order: its header, money, invoices, plan, payments, quote and notes, with its actions in
/// the menu and the "Record Payment" button. One column of cards under 900 wide, two from there.
/// The order is read again every 30 s while the page lives, after a change of window size or
/// language, and when a page opened from it is left.
class OrderDetailScreen : public QWidget {
    Q_OBJECT
public:
    OrderDetailScreen(state::Scope &scope, OrderDetailArgs args, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    [[nodiscard]] OrderPageInputs pageInputs(const Order &order) const;
    QWidget *pageView(const Order &order);
    OrderPageCards pageCards(const Order &order);
    QWidget *depositPendingCard(const Order &order);
    [[nodiscard]] std::optional<Order> loadedOrder() const;
    [[nodiscard]] OrderMenuContext menuContext() const;
    [[nodiscard]] bool quickBooksConnected() const;
    void silentRefresh();
    void scheduleRefresh();
    void openMenu();
    void runMenuEntry(const QString &value, const Order &order);
    void pressPaymentButton();
    void openInvoice(const QString &invoiceId);
    void openLocation(const QString &location);
    void generateInvoice(const Order &order);
    void recordOrderPayment(const Order &order, std::optional<OrderPaymentInput> kept = {});
    void cancelOrder(const Order &order);
    void deleteOrder(const Order &order, bool cancelFirst);
    void sendDelete(const Order &order, bool cancelFirst);
    void sendEmail(const Order &order, std::optional<DepositRequestRecipients> kept = {});
    void exportToQuickBooks(const Order &order);
    void explainQuickBooks(const Order &order);
    void exportPdf(const Order &order);
    void shareLink(const Order &order);
    void editDueDate(const Order &order);
    void editInstallment(const Order &order, const Installment &installment);
    void splitInstallment(const Order &order, const Installment &installment);
    void redistribute(const Order &order);
    void saveInstallments(
        const PaymentPlan &plan, const QList<PlanRow> &rows, const QString &success);
    void deletePayment(const PaymentRecord &payment);
    void leavePage();

    state::Scope &_scope;
    OrderDetailArgs _args;
    HolderArea *_area = nullptr;
    ui::IconButton *_dashboard = nullptr;
    ui::IconButton *_email = nullptr;
    ui::IconButton *_share = nullptr;
    ui::IconButton *_pdf = nullptr;
    ui::IconButton *_menu = nullptr;
    ui::Button *_payment = nullptr;
    ClockTimer *_refresh = nullptr;
    std::optional<bool> _wide;
    // What the page shown was built from; none while no page is shown or its texts are stale.
    std::optional<OrderPageInputs> _built;
    bool _narrow = false;
    state::Subscription _order;
    state::Subscription _moneyShown;
    state::Subscription _settings;
    state::Subscription _quickBooks;
};
