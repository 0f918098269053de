#pragma once

#include "data/models/billing/invoice.h"
#include "document_figures/document_figures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;
struct EmailLog;
struct Project;
struct SmsLog;

/// Who pays an invoice: the party it is billed to, with what is known of it.
struct InvoicePayer {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> id;
    /// The id is a business account's, not a client's.
    bool isAccount = false;

    bool operator==(const InvoicePayer &) const = default;
};

/// The bill-to party: the account when the invoice is billed to it, else the client, each
/// value falling back to the other party's.
[[nodiscard]] InvoicePayer invoicePayer(const Invoice &invoice);

/// Moving an invoice to the other party of its project.
struct PayerSwitch {
    QString targetId;
    QString targetName;
    /// To the client; else to the account.
    bool toClient = false;

    bool operator==(const PayerSwitch &) const = default;
    /// The changes the invoice's update sends: the type and the new party's id alone.
    [[nodiscard]] nlohmann::ordered_json changes() const;
};

/// The other party of the invoice's project, when the project names both it and its id.
[[nodiscard]] std::optional<PayerSwitch> payerSwitchOf(
    const Invoice &invoice, const Project &project);

/// The address the invoice goes to by default: the account's when it is billed to an account
/// that has one, else the client's.
[[nodiscard]] QString invoiceRecipientEmail(const Invoice &invoice);

/// The commands of the invoice page's action column, in their order.
enum class InvoicePageAction {
    send,
    activate,
    recordPayment,
    viewPaymentLink,
    copyPaymentLink,
    resend,
    createPaymentPlan,
    exportToQuickBooks,
};

/// The signed-in member's rights the action column follows.
struct InvoicePageRights {
    bool send = false; // invoices.send: send, resend, activate
    bool recordPayments = false; // payments.create: record a payment, the payment link
    bool managePlans = false; // payments.manage_plans
    bool edit = false; // invoices.edit: export to QuickBooks
};

/// What the action column offers for the invoice's status and the member's rights;
/// `quickBooksKnown` when the company's QuickBooks connection has loaded.
[[nodiscard]] QList<InvoicePageAction> invoicePageActions(
    const Invoice &invoice, const InvoicePageRights &rights, bool quickBooksKnown);

/// What an instalment's sheet offers.
enum class InstallmentChoice {
    unlink, // a paid instalment's payment let go
    pay, // a payment recorded for it
    linkRecorded, // settled by a payment already recorded
    linkQuickBooks, // settled by a payment of QuickBooks
    edit, // its amount and due date
    send, // a payment reminder
    remove, // an instalment of no amount taken out
};

/// What the instalment's sheet can offer besides its state and the member's rights.
struct InstallmentSheetFacts {
    /// A completed payment of the invoice settles no instalment yet.
    bool linkablePayments = false;
    /// The company has a QuickBooks connection.
    bool quickBooks = false;
};

/// The sheet's entries for the instalment, in their order: a paid one can only be unlinked;
/// an unpaid one paid, linked, edited, reminded, and taken out when it is of no amount. Each
/// needs its right: recording payments to pay, sending to remind, managing plans for the rest.
[[nodiscard]] QList<InstallmentChoice> installmentChoices(const Installment &installment,
    const InvoicePageRights &rights, const InstallmentSheetFacts &facts);

/// The address as a web link the browser may open: http or https only.
[[nodiscard]] std::optional<QUrl> webLinkOf(const QString &address);

/// One group of the line items, under its heading when it shows one.
struct InvoiceLineGroup {
    QString heading; // empty: the lines stand without a heading
    QList<InvoiceLineItem> lines;
    /// Each line's text as shown under the heading.
    QList<QString> descriptions;
};

/// The area of a line, else the part of its description before " - ", else none.
[[nodiscard]] QString invoiceLineGroupKey(const InvoiceLineItem &line);
/// The lines grouped in the order their groups first appear; a group shows its heading when
/// there are several named groups or it holds several lines.
[[nodiscard]] QList<InvoiceLineGroup> groupInvoiceLines(const QList<InvoiceLineItem> &lines);
/// A line's amount: its total, or quantity times price in cents when the total is zero.
[[nodiscard]] double invoiceLineAmount(const InvoiceLineItem &line);

/// What was paid on the invoice, what it still owes and what was paid beyond it (the client's
/// credit, carried from a replaced quote, say): what its payments add up to, and for an invoice
/// that does not say, what its balance leaves of its total.
[[nodiscard]] documentfigures::Settlement invoiceSettlement(const Invoice &invoice);

/// One entry of an invoice's communication history.
struct InvoiceCommunication {
    enum class Kind { email, sms, viewed };
    Kind kind = Kind::email;
    QString status;
    QString title;
    QString subtitle;
    DateTime date;
    bool resendable = false;
    QString id;
    QString error;

    bool operator==(const InvoiceCommunication &) const = default;
};

/// The e-mails, text messages (each under its kind) and openings of the payment page, newest
/// first, in the catalogue's language.
[[nodiscard]] QList<InvoiceCommunication> invoiceCommunications(const QList<EmailLog> &emails,
    const QList<SmsLog> &messages, const Invoice &invoice, const AppLocalizations &l10n);

/// The due date of an instalment added after one due on `last`: a month later, on the last
/// day of a shorter month (31 January gives the end of February).
[[nodiscard]] QDate nextInstallmentDueDate(QDate last);

/// What the plan editor's rows still have to allocate: the unpaid balance they started from
/// minus their amounts, in cents. Zero when they add up.
[[nodiscard]] double planRemaining(double target, const QList<double> &amounts);
