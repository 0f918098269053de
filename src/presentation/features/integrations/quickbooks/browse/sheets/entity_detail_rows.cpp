/*
 * Decides what the detail sheet says about a record, and in which order, as plain values without
 * widgets. entityDetailLines sets a DetailLines collector over the record and moves it into the
 * builder for that kind, which adds its lines and ends with take(). localClientDetailLines uses
 * the same collector over a null record, because its values come from a typed Client. entityTitle
 * tells the kinds apart by the same names and shares numberOf with the estimate and invoice
 * builders, so the title and the number row agree.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_rows.h"

#include "core/services/timezone_service.h"
#include "data/labels/client_labels.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/features/integrations/quickbooks/browse/browse_tabs.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Adds the lines of one record: "always" rows show the empty text for a missing value,
// "present" rows only show when the record holds one.
class DetailLines {
public:
    // The record and the formats are held by reference, so both must outlive the collector. The
    // builders meet this by finishing inside the call that was given them.
    DetailLines(const browsevalues::Json &item, const browsevalues::Formats &formats)
        : _item(item)
        , _formats(formats)
    { }

    // Adds a value already worked out, without looking at the record; an empty value still makes a
    // row.
    void row(const QString &label, const QString &value)
    {
        _lines.append({ .label = label, .value = value });
    }
    void divider() { _lines.append({ .kind = DetailLine::Kind::Divider }); }
    // A section brings its own divider, so a builder that calls divider() just before it would
    // draw two. The title is added at once, whether or not any row follows it.
    void section(const QString &title)
    {
        divider();
        _lines.append({ .kind = DetailLine::Kind::Section, .label = title });
    }

    /// `present` for each label and key, in order.
    void presentEach(std::initializer_list<std::pair<QString, const char *>> rows)
    {
        for (const auto &[label, key] : rows)
            present(label, key);
    }
    void always(const QString &label, const char *key)
    {
        row(label, browsevalues::textOf(_item, key));
    }
    /// A document's status in the user's words, as the list's filters name it; QuickBooks' own
    /// word for one they do not name.
    void alwaysStatus(const QString &label, const char *key, const AppLocalizations &l10n)
    {
        const QString status = browsevalues::textOf(_item, key);
        // Lower case serves only the lookup. "Paid" is found as "paid" and shows the filter's
        // word, while "Voided" is not in the list and shows just as the record spells it.
        const QString code = status.toLower();
        static const QStringList kNamed { u"open"_s, u"paid"_s, u"pending"_s, u"accepted"_s,
            u"closed"_s, u"rejected"_s };
        row(label, kNamed.contains(code) ? browsetabs::filterLabel(l10n, code) : status);
    }
    // Only decides whether the row appears; always() writes it, so both kinds of row format a
    // value alike.
    void present(const QString &label, const char *key)
    {
        if (browsevalues::valueOf(_item, key))
            always(label, key);
    }
    void alwaysMoney(const QString &label, const char *key)
    {
        // A missing amount goes to money() as a null Json, so the row stays and the formatter
        // chooses its text.
        const browsevalues::Json *value = browsevalues::valueOf(_item, key);
        row(label, _formats.money(value ? *value : browsevalues::Json()));
    }
    void presentMoney(const QString &label, const char *key)
    {
        if (browsevalues::valueOf(_item, key))
            alwaysMoney(label, key);
    }
    // Only a number above 0 is worth a row.
    void positiveMoney(const QString &label, const char *key)
    {
        const browsevalues::Json *value = browsevalues::valueOf(_item, key);
        // The type is checked before get<double>(), which throws on a text value. So 25 makes a
        // row, while 0, -5 and the text "25" make none.
        if (value && value->is_number() && value->get<double>() > 0)
            row(label, _formats.money(*value));
    }
    void alwaysDate(const QString &label, const char *key)
    {
        const browsevalues::Json *value = browsevalues::valueOf(_item, key);
        // A missing date gives an empty value without asking the formatter.
        row(label, value ? _formats.date(*value) : QString());
    }
    void presentDate(const QString &label, const char *key)
    {
        if (browsevalues::valueOf(_item, key))
            alwaysDate(label, key);
    }
    void yesNo(const QString &label, const char *key, const QString &yes, const QString &no)
    {
        const browsevalues::Json *value = browsevalues::valueOf(_item, key);
        // Only a boolean true gives the `yes` text. False, a missing value, the number 1 and the
        // text "true" all give `no`; the type check comes first because get<bool>() throws on
        // anything but a boolean.
        row(label, value && value->is_boolean() && value->get<bool>() ? yes : no);
    }
    void lineItems(const AppLocalizations &l10n)
    {
        const browsevalues::Json *lines = browsevalues::valueOf(_item, "lines");
        // Checked before the section is opened, so a document without lines gets neither the title
        // nor its divider.
        if (!lines || !lines->is_array() || lines->empty())
            return;
        section(texts::qbLabelLineItems(l10n, int(lines->size())));
        // Each line's JSON is copied into the list, so the finished list no longer depends on the
        // record.
        for (const browsevalues::Json &line : *lines)
            _lines.append({ .kind = DetailLine::Kind::LineItem, .lineItem = line });
    }
    void times(const AppLocalizations &l10n)
    {
        // The divider is added even when the record holds neither time.
        divider();
        presentDate(texts::created(l10n), "createTime");
        presentDate(texts::qbLabelLastUpdated(l10n), "lastUpdatedTime");
    }

    // Moves the list out rather than copying it, so this must be the last call on a collector.
    [[nodiscard]] QList<DetailLine> take() { return std::move(_lines); }

private:
    const browsevalues::Json &_item;
    const browsevalues::Formats &_formats;
    QList<DetailLine> _lines;
};

// The document number, or the record's id when that text is empty: docNumber "1042" with id "57"
// gives "1042", and without a docNumber it gives "57".
QString numberOf(const browsevalues::Json &item)
{
    const QString number = browsevalues::textOf(item, "docNumber");
    return number.isEmpty() ? browsevalues::textOf(item, "id") : number;
}

// Display name, full name, company, status and balance: how customers and vendors begin.
void personHead(DetailLines &lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    lines.always(texts::qbLabelDisplayName(l10n), "name");
    // Only the parts the record holds are joined, so a lone given name has no trailing space, and
    // with neither part the row is left out.
    QStringList fullName;
    for (const char *key : { "givenName", "familyName" }) {
        if (browsevalues::valueOf(item, key))
            fullName << browsevalues::textOf(item, key);
    }
    if (!fullName.isEmpty())
        lines.row(texts::qbLabelFullName(l10n), fullName.join(u' '));
    lines.present(texts::company(l10n), "company");
    lines.yesNo(
        texts::status(l10n), "active", texts::orderStatusActive(l10n), texts::inactive(l10n));
    lines.alwaysMoney(texts::qbLabelBalance(l10n), "balance");
}

// The contact title shows even when none of the five values is there, since only the rows depend
// on the record.
void detailContactLines(DetailLines &lines, const AppLocalizations &l10n)
{
    lines.section(texts::contact(l10n));
    lines.presentEach({ { texts::qbLabelEmail(l10n), "email" }, { texts::phone(l10n), "phone" },
        { texts::qbLabelMobile(l10n), "mobile" }, { texts::qbLabelFax(l10n), "fax" },
        { texts::qbLabelWebsite(l10n), "website" } });
}

// Like the other builders, takes the collector by value: take() empties it at the end, and the
// caller has no more use for it.
QList<DetailLine> customerLines(
    DetailLines lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    personHead(lines, item, l10n);
    detailContactLines(lines, l10n);
    lines.section(texts::billingAddress(l10n));
    lines.presentEach(
        { { texts::address(l10n), "address" }, { texts::qbLabelAddressLine2(l10n), "addressLine2" },
            { texts::city(l10n), "city" }, { texts::state(l10n), "state" },
            { texts::zipCodeLabel(l10n), "zipCode" }, { texts::qbLabelCountry(l10n), "country" } });
    // The street or the city opens the shipping section. A record with only a shipping state or
    // zip code shows no shipping lines at all.
    if (browsevalues::valueOf(item, "shipAddress") || browsevalues::valueOf(item, "shipCity")) {
        lines.section(texts::shippingAddress(l10n));
        lines.presentEach({ { texts::address(l10n), "shipAddress" },
            { texts::city(l10n), "shipCity" }, { texts::state(l10n), "shipState" },
            { texts::zipCodeLabel(l10n), "shipZipCode" } });
    }
    // The divider belongs to the notes, so both sit behind one check; otherwise a customer without
    // notes would show a divider with nothing of its own below it.
    if (browsevalues::valueOf(item, "notes")) {
        lines.divider();
        lines.always(texts::elementNotes(l10n), "notes");
    }
    lines.yesNo(texts::taxable(l10n), "taxable", texts::qbLabelYes(l10n), texts::qbLabelNo(l10n));
    lines.times(l10n);
    return lines.take();
}

QList<DetailLine> vendorLines(
    DetailLines lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    personHead(lines, item, l10n);
    detailContactLines(lines, l10n);
    lines.section(texts::address(l10n));
    lines.presentEach({ { texts::address(l10n), "address" }, { texts::city(l10n), "city" },
        { texts::state(l10n), "state" }, { texts::zipCodeLabel(l10n), "zipCode" },
        { texts::qbLabelCountry(l10n), "country" } });
    // The account number, tax id, terms and notes form one group under this divider. The notes are
    // one of its optional rows here, so they need no divider of their own as a customer's do.
    lines.divider();
    lines.presentEach(
        { { texts::qbLabelAccountNumber(l10n), "acctNum" }, { texts::qbLabelTaxId(l10n), "taxId" },
            { texts::paymentTerms(l10n), "term" }, { texts::elementNotes(l10n), "notes" } });
    lines.times(l10n);
    return lines.take();
}

QList<DetailLine> itemLines(
    DetailLines lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    lines.always(texts::name(l10n), "name");
    // The full name is shown only when it adds something: "Bolt" with the full name "Bolt" gets
    // one row, while "Hardware:Bolt" gets a second.
    if (browsevalues::valueOf(item, "fullyQualifiedName")
        && browsevalues::textOf(item, "fullyQualifiedName") != browsevalues::textOf(item, "name"))
        lines.always(texts::qbLabelFullName(l10n), "fullyQualifiedName");
    lines.always(texts::typeLabel(l10n), "type");
    lines.yesNo(
        texts::status(l10n), "active", texts::orderStatusActive(l10n), texts::inactive(l10n));
    lines.present(u"SKU"_s, "sku");
    lines.divider();
    lines.alwaysMoney(texts::qbLabelSalesPrice(l10n), "unitPrice");
    lines.presentMoney(texts::qbLabelPurchaseCost(l10n), "purchaseCost");
    lines.present(texts::qbLabelQtyOnHand(l10n), "qtyOnHand");
    lines.yesNo(texts::taxable(l10n), "taxable", texts::qbLabelYes(l10n), texts::qbLabelNo(l10n));
    if (browsevalues::valueOf(item, "description")) {
        lines.divider();
        lines.always(texts::qbLabelSalesDescription(l10n), "description");
    }
    lines.present(texts::qbLabelPurchaseDescription(l10n), "purchaseDesc");
    lines.section(texts::accounts(l10n));
    lines.present(texts::qbLabelIncomeAccount(l10n), "incomeAccountName");
    lines.present(texts::qbLabelExpenseAccount(l10n), "expenseAccountName");
    lines.present(texts::qbLabelAssetAccount(l10n), "assetAccountName");
    // The two times are written out here instead of through times(), which would put its divider
    // between them and the inventory start date.
    lines.divider();
    lines.presentDate(texts::qbLabelInventoryStartDate(l10n), "invStartDate");
    lines.presentDate(texts::created(l10n), "createTime");
    lines.presentDate(texts::qbLabelLastUpdated(l10n), "lastUpdatedTime");
    return lines.take();
}

// What an estimate and an invoice say after their figures and dates of their own.
void documentTail(DetailLines &lines, const AppLocalizations &l10n)
{
    // The order matters: lineItems() may open a section, and the divider times() begins with
    // closes it, so the record's times do not read as part of the line items.
    lines.present(texts::qbLabelBillToEmail(l10n), "billEmail");
    lines.present(texts::qbLabelEmailStatus(l10n), "emailStatus");
    lines.present(texts::qbLabelMemo(l10n), "customerMemo");
    lines.present(texts::qbLabelPrivateNote(l10n), "privateNote");
    lines.lineItems(l10n);
    lines.times(l10n);
}

QList<DetailLine> estimateLines(
    DetailLines lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    // The number is worked out by numberOf, so it goes in through row(); always() could read only
    // one key and would lose the fallback to the id.
    lines.row(texts::qbLabelEstimateNumber(l10n), numberOf(item));
    lines.always(texts::customer(l10n), "customerName");
    lines.alwaysStatus(texts::status(l10n), "status", l10n);
    lines.alwaysMoney(texts::total(l10n), "totalAmount");
    lines.divider();
    lines.alwaysDate(texts::date(l10n), "txnDate");
    lines.presentDate(texts::qbLabelExpiration(l10n), "expirationDate");
    lines.presentDate(texts::qbLabelAcceptedDate(l10n), "acceptedDate");
    documentTail(lines, l10n);
    return lines.take();
}

QList<DetailLine> invoiceLines(
    DetailLines lines, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    lines.row(texts::qbLabelInvoiceNumber(l10n), numberOf(item));
    lines.always(texts::customer(l10n), "customerName");
    lines.alwaysStatus(texts::status(l10n), "status", l10n);
    lines.alwaysMoney(texts::total(l10n), "totalAmount");
    lines.alwaysMoney(texts::balanceDue(l10n), "balance");
    // A deposit of 0 has no row, while the balance due above is shown even at 0, because a settled
    // invoice should still say so.
    lines.positiveMoney(texts::invoiceTypeDeposit(l10n), "depositAmount");
    lines.divider();
    lines.alwaysDate(texts::date(l10n), "txnDate");
    lines.presentDate(texts::qbLabelDueDate(l10n), "dueDate");
    lines.presentDate(texts::qbLabelShipDate(l10n), "shipDate");
    lines.present(texts::qbLabelTrackingNumber(l10n), "trackingNum");
    documentTail(lines, l10n);
    return lines.take();
}

// Needs no record of its own, since each row is read through the collector. Unlike an invoice or
// estimate, a payment without a date simply has no date row.
QList<DetailLine> paymentLines(DetailLines lines, const AppLocalizations &l10n)
{
    lines.always(texts::customer(l10n), "customerName");
    lines.alwaysMoney(texts::qbLabelAmount(l10n), "totalAmount");
    lines.positiveMoney(texts::qbLabelUnapplied(l10n), "unappliedAmount");
    lines.divider();
    lines.presentDate(texts::date(l10n), "txnDate");
    lines.present(texts::paymentMethod(l10n), "paymentMethod");
    lines.present(texts::qbLabelReferenceNumber(l10n), "paymentRefNum");
    lines.present(texts::qbLabelDepositTo(l10n), "depositToAccount");
    lines.present(texts::qbLabelNote(l10n), "privateNote");
    lines.times(l10n);
    return lines.take();
}

QList<DetailLine> everyDetailValue(const browsevalues::Json &item)
{
    QList<DetailLine> lines;
    // Anything but an object has no keys to label its values with, so it gives an empty list.
    if (!item.is_object())
        return lines;
    for (const auto &[key, value] : item.items()) {
        // Null values are skipped, so the list names only the keys that hold something.
        if (!value.is_null())
            lines.append({ .label = QString::fromStdString(key),
                .value = browsevalues::textOf(item, key.c_str()) });
    }
    return lines;
}

// The shop's own moments are instants: shown on their day in the zone the user's dates are in.
QString shownDate(const std::optional<DateTime> &moment, const QString &timeZone,
    const browsevalues::Formats &formats)
{
    // The moment must be set, as it is read without a check; callers test it first. The zone is
    // applied before the day is taken, because the day can differ: 02:30 UTC on 2 March is still 1
    // March in a zone five hours behind.
    const QDate day = TimezoneService::convertToTimezone(moment->toQDateTime(), timeZone).date();
    // The day goes on as ISO text in a Json, the form formats.date() accepts, so the client's
    // dates are written the same way as the record's.
    return formats.date(browsevalues::Json(day.toString(Qt::ISODate).toStdString()));
}

// The shop's own word for where the client stands with QuickBooks; a state it has no word for
// shows as the backend names it.
QString syncStatusWord(const QString &status, const AppLocalizations &l10n)
{
    // Compared exactly, with no change of case: "Synced" would match nothing here and come back as
    // it is.
    if (status == u"synced")
        return texts::quickbooksSynced(l10n);
    if (status == u"pending")
        return texts::pending(l10n);
    if (status == u"failed")
        return texts::qbSyncFailed(l10n);
    if (status == u"not_synced")
        return texts::quickbooksNotSynced(l10n);
    return status;
}

} // namespace

QList<DetailLine> entityDetailLines(const QString &entity, const browsevalues::Json &item,
    const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    DetailLines lines(item, formats);
    // The names are those of the browse tabs and must match exactly. Every branch returns, so the
    // collector is moved from at most once.
    if (entity == u"customers")
        return customerLines(std::move(lines), item, l10n);
    if (entity == u"vendors")
        return vendorLines(std::move(lines), item, l10n);
    if (entity == u"items")
        return itemLines(std::move(lines), item, l10n);
    if (entity == u"estimates")
        return estimateLines(std::move(lines), item, l10n);
    if (entity == u"invoices")
        return invoiceLines(std::move(lines), item, l10n);
    if (entity == u"payments")
        return paymentLines(std::move(lines), l10n);
    // Leaves the collector unused: the lines come straight from the record's own keys, without
    // sections or dividers.
    return everyDetailValue(item);
}

QList<DetailLine> localClientDetailLines(const Client &client, const browsevalues::Formats &formats,
    const QString &timeZone, const AppLocalizations &l10n)
{
    // The collector needs a record to refer to, and this one has to be declared before it to
    // outlive it. It holds nothing, so only the calls that take ready values or just a title, such
    // as row(), section() and divider(), are of use here.
    const browsevalues::Json none;
    DetailLines lines(none, formats);
    // Tests only whether the value is set: one that is set but empty still makes a row. The notes
    // below are checked for emptiness too, since they bring a divider with them.
    const auto present = [&lines](const QString &label, const std::optional<QString> &value) {
        if (value)
            lines.row(label, *value);
    };
    lines.row(texts::name(l10n), client.name);
    present(texts::account(l10n), client.accountName);
    lines.row(texts::typeLabel(l10n), clientTypeLabel(client.type, l10n));
    lines.section(texts::contact(l10n));
    present(texts::qbLabelEmail(l10n), client.email);
    present(texts::phone(l10n), client.phone);
    present(texts::qbLabelPhone2(l10n), client.phone2);
    present(texts::cellPhone(l10n), client.cell);
    lines.section(texts::address(l10n));
    present(texts::address(l10n), client.address);
    present(texts::qbLabelAddressComplement(l10n), client.addressLine2);
    present(texts::city(l10n), client.city);
    present(texts::state(l10n), client.state);
    present(texts::zipCodeLabel(l10n), client.zipCode);
    present(texts::qbLabelCountry(l10n), client.country);
    if (client.notes && !client.notes->isEmpty()) {
        lines.divider();
        lines.row(texts::elementNotes(l10n), *client.notes);
    }
    lines.section(texts::statistics(l10n));
    // The three counts are shown even at 0, whereas revenue and pending amount need a value above
    // 0 to get a row.
    lines.row(texts::projects(l10n), QString::number(client.projectsCount));
    lines.row(texts::transitionGroupQuotes(l10n), QString::number(client.quotesCount));
    lines.row(texts::orders(l10n), QString::number(client.ordersCount));
    if (client.totalRevenue > 0)
        lines.row(texts::qbLabelTotalRevenue(l10n), formats.money(client.totalRevenue));
    if (client.pendingAmount > 0)
        lines.row(texts::pendingAmount(l10n), formats.money(client.pendingAmount));
    lines.section(u"QuickBooks"_s);
    present(texts::qbLabelQbCustomerId(l10n), client.quickbooksCustomerId);
    if (client.quickbooksSyncStatus)
        lines.row(
            texts::qbLabelSyncStatus(l10n), syncStatusWord(*client.quickbooksSyncStatus, l10n));
    // This check, like those on the created and updated times below, is what lets shownDate read
    // the moment without testing it.
    if (client.quickbooksLastSyncedAt)
        lines.row(texts::qbLabelLastSync(l10n),
            shownDate(client.quickbooksLastSyncedAt, timeZone, formats));
    lines.divider();
    if (client.createdAt)
        lines.row(texts::qbLabelCreatedAt(l10n), shownDate(client.createdAt, timeZone, formats));
    if (client.updatedAt)
        lines.row(texts::qbLabelUpdatedAt(l10n), shownDate(client.updatedAt, timeZone, formats));
    return lines.take();
}

QString entityTitle(
    const QString &entity, const browsevalues::Json &item, const AppLocalizations &l10n)
{
    // Looks at the text and not at whether the key exists, so a missing name and an empty one both
    // become the word for unknown and the sheet is never left without a title.
    const auto orUnknown = [&](const char *key) {
        const QString text = browsevalues::textOf(item, key);
        return text.isEmpty() ? texts::unknown(l10n) : text;
    };
    if (entity == u"customers" || entity == u"vendors" || entity == u"items")
        return orUnknown("name");
    if (entity == u"invoices")
        return texts::invoiceHashNumber(l10n, numberOf(item));
    if (entity == u"estimates")
        return texts::qbEstimateTitle(l10n, numberOf(item));
    if (entity == u"payments")
        return texts::qbPaymentTitle(l10n, orUnknown("customerName"));
    // A kind without a title of its own gets the general one, matching the plain key and value
    // listing that entityDetailLines gives it.
    return texts::details(l10n);
}
