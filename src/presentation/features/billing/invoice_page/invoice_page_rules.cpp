/*
 * Holds the invoice page's decisions apart from its widgets: who pays, which actions and
 * instalment choices are offered, how lines are grouped, and what is paid and owed. The functions
 * take the models and the user's rights and return plain values, changing nothing they are given.
 * Empty texts mostly count as missing, which lets one source stand in for another. Sums that must
 * agree are worked out in whole cents.
 */
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "data/labels/mail_labels.h"
#include "data/models/administration/email_log.h"
#include "data/models/administration/sms_log.h"
#include "data/models/projects/project.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns an empty text into none, so that `either` and `value_or` pass on to the next source
// instead of stopping at a blank.
std::optional<QString> invoiceFilledText(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> accountEntry(const Invoice &invoice, std::string_view key)
{
    if (!invoice.billToAccount)
        return std::nullopt;
    const auto &value = invoice.billToAccount->at(key);
    // An entry that is null, a number or anything else but a text counts as missing.
    if (!value.is_string())
        return std::nullopt;
    return invoiceFilledText(QString::fromStdString(value.get<std::string>()));
}

template <typename T>
std::optional<T> either(const std::optional<T> &first, const std::optional<T> &second)
{
    return first ? first : second;
}

// Decides in `invoicePageActions` whether recording a payment, sending and creating a payment plan
// are considered at all.
bool openForPayment(InvoiceStatus status)
{
    return status == InvoiceStatus::Sent || status == InvoiceStatus::Overdue
        || status == InvoiceStatus::PartiallyPaid;
}

QString invoiceGroupHeading(const QString &text)
{
    // Raises the first letter alone and keeps the rest as typed: "master BATH" becomes "Master
    // BATH".
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

InvoicePayer invoicePayer(const Invoice &invoice)
{
    const auto accountName = accountEntry(invoice, "name");
    const auto accountEmail = accountEntry(invoice, "email");
    const auto clientId = invoiceFilledText(invoice.clientId);
    const auto accountId = invoiceFilledText(invoice.billToAccountId);
    // Name, email and id fall back one by one, so an account without an email still shows the
    // client's. In both branches `isAccount` tells which kind of id was chosen: it is true only
    // when `id` is the account's.
    if (invoice.billToType == u"account") {
        return { .name = either(accountName, invoiceFilledText(invoice.clientName)),
            .email = either(accountEmail, invoiceFilledText(invoice.clientEmail)),
            .id = either(accountId, clientId),
            .isAccount = accountId.has_value() };
    }
    return { .name = either(invoiceFilledText(invoice.clientName), accountName),
        .email = either(invoiceFilledText(invoice.clientEmail), accountEmail),
        .id = either(clientId, accountId),
        .isAccount = !clientId && accountId };
}

nlohmann::ordered_json PayerSwitch::changes() const
{
    if (toClient)
        return { { "bill_to_type", "client" }, { "client_id", targetId.toStdString() } };
    return { { "bill_to_type", "account" }, { "bill_to_account_id", targetId.toStdString() } };
}

std::optional<PayerSwitch> payerSwitchOf(const Invoice &invoice, const Project &project)
{
    // The switch always leads to the other side: an invoice billed to an account goes to the
    // client, and any other goes to an account.
    PayerSwitch change { .toClient = invoice.billToType == u"account" };
    if (change.toClient) {
        change.targetId = project.clientId;
        change.targetName = project.client ? project.client->name : QString();
    } else {
        // The project's own account comes first, and its bill-to account stands in where that is
        // missing or empty.
        change.targetId = invoiceFilledText(project.accountId)
                              .value_or(project.billToAccountId.value_or(QString()));
        change.targetName = invoiceFilledText(project.accountName)
                                .value_or(project.billToAccountName.value_or(QString()));
    }
    // Without both an id to send and a name to show there is no switch to offer.
    if (change.targetId.isEmpty() || change.targetName.isEmpty())
        return std::nullopt;
    return change;
}

QString invoiceRecipientEmail(const Invoice &invoice)
{
    // An account without a filled email falls through to the client's; the result is empty when
    // neither has one.
    if (invoice.billToType == u"account") {
        if (const auto email = accountEntry(invoice, "email"))
            return *email;
    }
    return invoice.clientEmail.value_or(QString());
}

// The actions are returned in the order they are added here.
QList<InvoicePageAction> invoicePageActions(
    const Invoice &invoice, const InvoicePageRights &rights, bool quickBooksKnown)
{
    using A = InvoicePageAction;
    QList<A> actions;
    if (invoice.status == InvoiceStatus::Draft && rights.send)
        actions << A::send << A::activate;
    if (openForPayment(invoice.status)) {
        if (rights.recordPayments) {
            actions << A::recordPayment;
            if (!invoice.paymentUrl.value_or(QString()).isEmpty())
                actions << A::viewPaymentLink << A::copyPaymentLink;
        }
        // One never mailed (issued from an order, or activated) is sent, not sent again: the
        // header says it was not sent to the client.
        if (rights.send)
            actions << (invoice.sentAt ? A::resend : A::send);
        // A cancelled plan counts as none, so a new one can be made after it.
        const bool planless
            = !invoice.paymentPlan || invoice.paymentPlan->status == PaymentPlanStatus::Cancelled;
        if (rights.managePlans && planless)
            actions << A::createPaymentPlan;
    }
    // An invoice that already carries a sync status shows QuickBooks even when `quickBooksKnown`
    // is false. One without a status differs from "synced", so it can be exported.
    const bool quickBooksShown = quickBooksKnown || invoice.quickbooksSyncStatus.has_value();
    if (rights.edit && quickBooksShown && invoice.quickbooksSyncStatus != u"synced"_s)
        actions << A::exportToQuickBooks;
    return actions;
}

std::optional<QUrl> webLinkOf(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A relative path has no host and a mail address has another scheme, so neither becomes a
    // link.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return url;
}

QString invoiceLineGroupKey(const InvoiceLineItem &line)
{
    const QString area = line.areaName.value_or(QString()).trimmed();
    if (!area.isEmpty())
        return area;
    // "Kitchen - Walls - Paint" gives "Kitchen", as the first separator counts. The search starts
    // at the second character, so a description that opens with the separator does not yield an
    // empty name from it.
    const qsizetype separator = line.description.indexOf(u" - "_s, 1);
    if (separator > 0)
        return line.description.left(separator).trimmed();
    return {};
}

QList<InvoiceLineGroup> groupInvoiceLines(const QList<InvoiceLineItem> &lines)
{
    // A `QHash` has no order of its own, so the keys are listed as they first appear. Lines of
    // areas A, B, A give group A with the first and third line, then group B.
    QList<QString> keys;
    QHash<QString, QList<InvoiceLineItem>> members;
    for (const InvoiceLineItem &line : lines) {
        const QString key = invoiceLineGroupKey(line);
        if (!members.contains(key))
            keys << key;
        members[key] << line;
    }
    const auto named = std::count_if(
        keys.begin(), keys.end(), [](const QString &key) { return !key.isEmpty(); });
    QList<InvoiceLineGroup> groups;
    for (const QString &key : keys) {
        InvoiceLineGroup group { .lines = members.value(key) };
        // A heading has to tell something: it needs a name, and either another named group or a
        // second line under it. A lone "Kitchen - Paint" therefore stays one line with its full
        // description.
        const bool headed = !key.isEmpty() && (named > 1 || group.lines.size() > 1);
        if (headed)
            group.heading = invoiceGroupHeading(key);
        const QString prefix = key + u" - "_s;
        for (const InvoiceLineItem &line : group.lines) {
            // The name is cut only where the heading already shows it, otherwise it would be lost.
            // A line grouped by its area whose description does not begin with that name stays
            // whole.
            const bool cut = headed && line.description.startsWith(prefix);
            group.descriptions << (cut ? line.description.mid(prefix.size()).trimmed()
                                       : line.description);
        }
        groups << group;
    }
    return groups;
}

double invoiceLineAmount(const InvoiceLineItem &line)
{
    // A total of zero is taken as not given and worked out: 3 at 12.50 makes 37.50.
    if (line.total != 0)
        return line.total;
    return documentfigures::roundedToCents(line.quantity * line.price);
}

documentfigures::Settlement invoiceSettlement(const Invoice &invoice)
{
    using documentfigures::toCents;
    const documentfigures::Cents total = toCents(invoice.total);
    // Without a recorded sum, what was paid follows from the balance: a total of 100 with 40 due
    // means 60 paid. A balance above the total would give less than nothing, so it is held at
    // zero.
    const documentfigures::Cents paid = invoice.totalPaid > 0
        ? toCents(invoice.totalPaid)
        : std::max<documentfigures::Cents>(total - toCents(invoice.balanceDue()), 0);
    return documentfigures::settlementOf(total, paid);
}

QList<InvoiceCommunication> invoiceCommunications(const QList<EmailLog> &emails,
    const QList<SmsLog> &messages, const Invoice &invoice, const AppLocalizations &l10n)
{
    using Kind = InvoiceCommunication::Kind;
    QList<InvoiceCommunication> entries;
    for (const EmailLog &log : emails) {
        entries << InvoiceCommunication { .kind = Kind::email,
            .status = log.status,
            .title = log.recipientEmail,
            .subtitle = log.subject.value_or(QString()),
            .date = log.sentAt.value_or(log.createdAt),
            .resendable = log.resendable,
            .id = log.id,
            .error = log.errorMessage.value_or(QString()) };
    }
    // All openings of the payment page make one entry, dated by the latest. The count appears from
    // the second opening on, as "2×".
    if (invoice.firstViewedAt) {
        entries << InvoiceCommunication { .kind = Kind::viewed,
            .status = u"opened"_s,
            .title = texts::paymentPageOpened(l10n),
            .subtitle = invoice.viewCount >= 2 ? u"%1×"_s.arg(invoice.viewCount) : QString(),
            .date = invoice.lastViewedAt.value_or(*invoice.firstViewedAt),
            .id = u"payment-view"_s };
    }
    for (const SmsLog &log : messages) {
        entries << InvoiceCommunication { .kind = Kind::sms,
            .status = log.status,
            .title = log.recipientPhone,
            .subtitle = smsTypeLabel(log.type, l10n),
            .date = log.sentAt.value_or(log.createdAt),
            .id = log.id,
            .error = log.errorMessage.value_or(QString()) };
    }
    // Newest first; entries of the same moment keep the order they were added in, emails before
    // the page view before text messages.
    std::stable_sort(entries.begin(), entries.end(),
        [](const auto &a, const auto &b) { return a.date.toQDateTime() > b.date.toQDateTime(); });
    return entries;
}

QList<InstallmentChoice> installmentChoices(const Installment &installment,
    const InvoicePageRights &rights, const InstallmentSheetFacts &facts)
{
    using C = InstallmentChoice;
    // A paid instalment can only have its payments unlinked; paying, editing and sending no longer
    // apply.
    if (installment.status == InstallmentStatus::Paid)
        return rights.managePlans ? QList<C> { C::unlink } : QList<C> {};
    QList<C> choices;
    if (rights.recordPayments)
        choices << C::pay;
    if (rights.managePlans && facts.linkablePayments)
        choices << C::linkRecorded;
    if (rights.managePlans && facts.quickBooks)
        choices << C::linkQuickBooks;
    if (rights.managePlans)
        choices << C::edit;
    if (rights.send)
        choices << C::send;
    // A partly paid instalment lets its payments go, as a paid one does.
    const bool linked = !installment.linkedPaymentIds().isEmpty();
    if (rights.managePlans && linked)
        choices << C::unlink;
    // Removal needs an instalment with no linked payments and an amount under one cent, so no
    // planned money disappears with it. The margin allows for a remainder such as 0.004.
    if (rights.managePlans && !linked && std::abs(installment.amount) < 0.01)
        choices << C::remove;
    return choices;
}

// Counts from the date given, so a shortened month carries on: January 31 leads to February 28,
// and that to March 28.
QDate nextInstallmentDueDate(QDate last)
{
    // addMonths keeps to the last day of a shorter month.
    return last.addMonths(1);
}

// Each amount is rounded to cents before it is taken off: 100 less three times 33.33 leaves
// exactly 0.01. The result is negative when the amounts exceed the target.
double planRemaining(double target, const QList<double> &amounts)
{
    documentfigures::Cents cents = documentfigures::toCents(target);
    for (double amount : amounts)
        cents -= documentfigures::toCents(amount);
    return documentfigures::fromCents(cents);
}
