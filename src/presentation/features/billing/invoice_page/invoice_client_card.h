#pragma once

#include "data/models/billing/invoice.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QUrl;
class QVBoxLayout;
struct PayerSwitch;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the client card asks its page to do.
struct InvoiceClientCardActions {
    /// Opens a page of the application by its location.
    std::function<void(const QString &location)> open;
    /// Opens a web address in the browser.
    std::function<void(const QUrl &link)> launch;
    /// Bills the invoice to the other party, once the user confirmed.
    std::function<void(const PayerSwitch &change)> switchPayer;
};

/// Who pays the invoice, with links to that party, the project and the order, the notes, terms
/// and attachments, and the offer to bill the project's other party instead.
class InvoiceClientCard : public QWidget {
    Q_OBJECT
public:
    /// `maySwitch`: the member may change the invoice (invoices.edit).
    InvoiceClientCard(state::Scope &scope, Invoice invoice, bool maySwitch,
        InvoiceClientCardActions actions, QWidget *parent = nullptr);

private:
    void addPayer(QVBoxLayout *column);
    void addLinks(QVBoxLayout *column);
    void addTexts(QVBoxLayout *column);
    void addAttachments(QVBoxLayout *column);
    void showSwitch();
    void confirmSwitch(const PayerSwitch &change);

    state::Scope &_scope;
    Invoice _invoice;
    InvoiceClientCardActions _actions;
    QVBoxLayout *_switchPlace = nullptr;
    QWidget *_switchButton = nullptr;
    state::Subscription _project;
};
