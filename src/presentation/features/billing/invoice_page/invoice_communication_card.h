#pragma once

#include "data/models/billing/invoice.h"

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;
struct InvoiceCommunication;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The e-mails that went out for the invoice, the text messages of its project and the openings
/// of its payment page, newest first, each with its status in the user's language; a failed
/// e-mail that may go again offers Resend.
class InvoiceCommunicationCard : public QWidget {
    Q_OBJECT
public:
    InvoiceCommunicationCard(state::Scope &scope, Invoice invoice, QWidget *parent = nullptr);

private:
    void render();
    QWidget *entryRow(const InvoiceCommunication &entry);
    void refresh();
    void resend(const QString &emailLogId);

    state::Scope &_scope;
    Invoice _invoice;
    QString _projectId;
    QVBoxLayout *_body = nullptr;
    state::Subscription _emails;
    state::Subscription _messages;
};
