#pragma once

#include <QWidget>

class AppLocalizations;

namespace ui {
class Switch;
}

/// Whether a contact person is offered as a recipient when the company sends quotes and
/// invoices: a heading, a switch for each, and what turning one off means.
class ContactDeliveryPreferences : public QWidget {
    Q_OBJECT
public:
    ContactDeliveryPreferences(bool receiveQuotes, bool receiveInvoices,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] bool receiveQuotes() const;
    [[nodiscard]] bool receiveInvoices() const;

signals:
    void receiveQuotesChanged(bool on);
    void receiveInvoicesChanged(bool on);

private:
    ui::Switch *_quotes;
    ui::Switch *_invoices;
};
