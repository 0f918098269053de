#pragma once

#include <QWidget>

class AppLocalizations;
class QVBoxLayout;
struct Payment;

/// What the QuickBooks card of the payment page knows beside the payment.
struct PaymentQuickBooksState {
    bool connected = false;
    bool exporting = false;
    bool linking = false;
    bool checkingRefund = false;
    bool mayChange = false; // export and link
    QString syncedAt; // the last synchronisation as the user reads it
};

/// Whether the payment is in the company's QuickBooks books, and the ways to put it there, to
/// open it there and to ask whether its card charge was refunded there.
class PaymentQuickBooksCard : public QWidget {
    Q_OBJECT
public:
    PaymentQuickBooksCard(const Payment &payment, const PaymentQuickBooksState &state,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void exportAsked();
    void linkAsked();
    void viewAsked();
    void refundCheckAsked();

private:
    void addSynced(QVBoxLayout *layout, const Payment &payment, const PaymentQuickBooksState &state,
        const AppLocalizations &l10n);
    void addNotSynced(QVBoxLayout *layout, const Payment &payment,
        const PaymentQuickBooksState &state, const AppLocalizations &l10n);
};

/// The card, or none when it has nothing to show: an unsynced payment without a QuickBooks
/// connection, or one neither completed nor pending.
PaymentQuickBooksCard *paymentQuickBooksCard(
    const Payment &payment, const PaymentQuickBooksState &state, const AppLocalizations &l10n);
