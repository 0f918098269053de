/*
 * Builds the draft behind the invoice form, for a new or a saved invoice, changes it as defaults,
 * projects, clients, orders and tax rates come in, and turns it into JSON. Amounts are kept as
 * formatted texts and parsed on each read, so subtotal and total follow the lines without being
 * stored. The tax is stored text instead, which recalculateInvoiceTax has to refresh once lines or
 * rate change. notesOrigin decides whether notes may be replaced, and keepLoadedTax holds a saved
 * tax in place. For an edit, invoiceChangesOf reduces two bodies to their differences.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"

#include "core/utils/time/date_time.h"
#include "data/models/billing/invoice.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project.h"
#include "document_figures/document_figures.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_totals.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace invoiceeditordraft {
namespace {

constexpr int kDefaultTermDays = 30;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// A missing key, a null or a value of another type reads as an empty text, so callers need no type
// check and no exception is thrown for odd data.
QString draftText(const Json &json, const char *key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_string()
        ? QString::fromStdString(found->get<std::string>())
        : QString();
}

// An invoice's dates are calendar days: their own fields, not moved to another zone.
QDate dayOf(const DateTime &date)
{
    return date.toQDateTime().date();
}

QList<InvoiceEditorLine> totalsLines(const QList<InvoiceLineDraft> &lines)
{
    QList<InvoiceEditorLine> out;
    out.reserve(lines.size());
    for (const InvoiceLineDraft &line : lines)
        out.append({ line.quantity(), line.price(), line.taxable });
    return out;
}

// Only an absent value becomes null here; a present but empty text is sent as "". textOrNull below
// turns the empty text into null as well.
Json optionalText(const std::optional<QString> &text)
{
    return text ? Json(utf8(*text)) : Json();
}

Json textOrNull(const QString &text)
{
    return text.isEmpty() ? Json() : Json(utf8(text));
}

// The rate each taxable line is taxed at, which the document's tax line names, follows the one
// the user picks; a line that is not taxed names none.
void taxLinesAt(InvoiceEditorDraft &draft, std::optional<double> percentage)
{
    // Passing no percentage clears the rate of every line, which is how switching the tax off uses
    // it.
    for (InvoiceLineDraft &line : draft.lines)
        line.taxRate = line.taxable ? percentage : std::nullopt;
}

} // namespace
} // namespace invoiceeditordraft

// The key comes from the draft's nextLineKey counter and isn't reused after a removal, so it names
// a line even when its index shifts.
InvoiceLineDraft InvoiceLineDraft::blank(const QString &currency, int key)
{
    InvoiceLineDraft line;
    line.key = key;
    line.priceText = CurrencyInputFormatter::format(currency, 0);
    return line;
}

// The model's own total isn't copied: the draft works it out again from quantity and price, so the
// two texts are the line's only source of amounts.
InvoiceLineDraft InvoiceLineDraft::fromModel(
    const InvoiceLineItem &model, const QString &currency, int key)
{
    InvoiceLineDraft line;
    line.key = key;
    line.description = model.description;
    // Every decimal the quantity has: 2.125 written as 2.13 would change the line's amount.
    line.quantityText = QString::number(model.quantity, 'g', QLocale::FloatingPointShortest);
    // Every decimal of the price up to a hundredth of a cent: a line's total is rounded, its
    // price kept.
    line.priceText = CurrencyInputFormatter::format(
        currency, model.price, CurrencyInputFormatter::kUnitPriceDecimals);
    line.taxCategory = model.taxCategory;
    line.taxable = model.isTaxable;
    line.areaName = model.areaName;
    line.unit = model.unit;
    line.taxRate = model.taxRate;
    return line;
}

// Text that isn't a number, such as one caught halfway through typing, counts as 0 and so makes
// the line's total 0 instead of failing.
double InvoiceLineDraft::quantity() const
{
    bool ok = false;
    const double value = quantityText.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

double InvoiceLineDraft::price() const
{
    return CurrencyInputFormatter::parse(priceText, CurrencyInputFormatter::kUnitPriceDecimals);
}

// Rounding happens per line, after multiplying: 3 at 0.3333 is 0.9999 and becomes 1.00, while the
// price itself keeps its four decimals.
double InvoiceLineDraft::total() const
{
    return documentfigures::roundedToCents(quantity() * price());
}

// Judged by the total, not the price: a described line at 0 is not blank, but an undescribed one
// with a price and a quantity of 0 is. applyOrderLines drops the lines this accepts.
bool InvoiceLineDraft::isBlank() const
{
    return description.trimmed().isEmpty() && total() == 0;
}

// The unit price goes by both its names: invoice records and the server read "unit_price".
Json InvoiceLineDraft::toJson() const
{
    Json json { { "description", invoiceeditordraft::utf8(description) },
        { "quantity", quantity() }, { "price", price() }, { "unit_price", price() },
        { "total", total() }, { "tax_category", invoiceeditordraft::utf8(taxCategory) },
        { "is_taxable", taxable } };
    // Area, unit and tax rate are left out when they hold nothing, rather than sent as "" or null.
    if (areaName && !areaName->isEmpty())
        json["area_name"] = invoiceeditordraft::utf8(*areaName);
    if (unit && !unit->isEmpty())
        json["unit"] = invoiceeditordraft::utf8(*unit);
    if (taxRate)
        json["tax_rate"] = *taxRate;
    return json;
}

// No tax recalculation is needed here: the new line has a price of 0 and adds nothing to the
// taxable subtotal.
void InvoiceEditorDraft::addLine()
{
    lines.append(InvoiceLineDraft::blank(currency, nextLineKey++));
}

void InvoiceEditorDraft::removeLine(qsizetype index)
{
    // An index outside the list is ignored and leaves the tax text as it was.
    if (index < 0 || index >= lines.size())
        return;
    lines.removeAt(index);
    // The removed line may have been taxable, and the stored tax text doesn't follow the lines by
    // itself.
    recalculateInvoiceTax(*this);
}

double InvoiceEditorDraft::subtotal() const
{
    return invoiceEditorTotals(invoiceeditordraft::totalsLines(lines), 0, 0, taxInclusive).subtotal;
}

// The base recalculateInvoiceTax works from. Tax and discount go in as 0, so the result doesn't
// depend on the tax text about to be replaced.
double InvoiceEditorDraft::taxableSubtotal() const
{
    return invoiceEditorTotals(invoiceeditordraft::totalsLines(lines), 0, 0, taxInclusive)
        .taxableSubtotal;
}

double InvoiceEditorDraft::tax() const
{
    return CurrencyInputFormatter::parse(taxText);
}

double InvoiceEditorDraft::discount() const
{
    return CurrencyInputFormatter::parse(discountText);
}

double InvoiceEditorDraft::total() const
{
    return invoiceEditorTotals(
        invoiceeditordraft::totalsLines(lines), tax(), discount(), taxInclusive)
        .total;
}

// Also the starting point of editedInvoiceDraft, which overwrites most of what is set here. An
// empty currency becomes USD before any amount text is formatted with it.
InvoiceEditorDraft newInvoiceDraft(const QString &currency, const QDate &today,
    std::optional<QString> clientId, std::optional<QString> projectId,
    std::optional<QString> orderId)
{
    InvoiceEditorDraft draft;
    draft.currency = currency.isEmpty() ? u"USD"_s : currency;
    draft.taxText = CurrencyInputFormatter::format(draft.currency, 0);
    draft.discountText = draft.taxText;
    draft.clientId = std::move(clientId);
    // A project given at opening is marked as fixed, so that chooseInvoiceClient keeps it when the
    // client changes.
    draft.projectFixed = projectId.has_value();
    draft.projectId = std::move(projectId);
    draft.orderId = std::move(orderId);
    draft.issueDate = today;
    draft.dueDate = today.addDays(invoiceeditordraft::kDefaultTermDays);
    // The form starts with one blank line; applyOrderLines removes it when an order brings its
    // own, if it is still blank.
    draft.addLine();
    return draft;
}

InvoiceEditorDraft editedInvoiceDraft(const Invoice &invoice, const QDate &today)
{
    // The project isn't passed here but set below, so projectFixed stays false and choosing
    // another client drops it.
    InvoiceEditorDraft draft
        = newInvoiceDraft(invoice.currency, today, invoice.clientId, std::nullopt, std::nullopt);
    draft.editing = true;
    draft.invoiceNumber = invoice.invoiceNumber;
    draft.poNumber = invoice.poNumber.value_or(QString());
    draft.clientName = invoice.clientName;
    draft.projectId = invoice.projectId;
    draft.projectName = invoice.projectName;
    for (const OpaqueJson &attachment : invoice.attachments)
        draft.attachments.append(attachment.json());
    draft.notes = invoice.notes.value_or(QString());
    // Saved notes count as typed, which keeps both the company defaults and a project title from
    // replacing them.
    draft.notesOrigin
        = draft.notes.isEmpty() ? InvoiceNotesOrigin::None : InvoiceNotesOrigin::Typed;
    draft.terms = invoice.terms.value_or(QString());
    draft.taxInclusive = invoice.taxInclusive;
    draft.taxEnabled = invoice.tax > 0;
    // The saved tax amount is held until applyInvoiceTaxRates finds a rate that explains it or the
    // user picks one; without this a recalculation would start from 0.
    draft.keepLoadedTax = draft.taxEnabled;
    draft.taxText = CurrencyInputFormatter::format(draft.currency, invoice.tax);
    draft.discountText = CurrencyInputFormatter::format(draft.currency, invoice.discountAmount);
    draft.issueDate = invoiceeditordraft::dayOf(invoice.issueDate);
    draft.dueDate = invoiceeditordraft::dayOf(invoice.dueDate);
    draft.billToType = invoice.billToType;
    draft.billToAccountId = invoice.billToAccountId;
    if (invoice.billToAccount && invoice.billToAccount->json().is_object()) {
        draft.billToAccountName
            = invoiceeditordraft::draftText(invoice.billToAccount->json(), "name");
        draft.billToShown = true;
    }
    // The account billed on the invoice stands in for the client's own until billInvoiceFromClient
    // brings the client's data.
    draft.clientAccountId = invoice.billToAccountId;
    draft.clientAccountName = draft.billToAccountName;
    // Drops the blank line newInvoiceDraft added. The key counter isn't reset, so the loaded lines
    // get keys after that one's.
    draft.lines.clear();
    for (const InvoiceLineItem &line : invoice.lineItems)
        draft.lines.append(InvoiceLineDraft::fromModel(line, draft.currency, draft.nextLineKey++));
    return draft;
}

// Fills in the company's defaults. Notes and terms are only set where the draft has none, while
// the due date is replaced whenever a whole number of days is given and project files are added to
// the attachments already there.
void applyInvoiceDefaults(InvoiceEditorDraft &draft, const Json &defaults)
{
    if (!defaults.is_object() || defaults.empty())
        return;
    // Both conditions count: notes that came from a project title or a saved invoice have another
    // origin and are left alone.
    if (draft.notesOrigin == InvoiceNotesOrigin::None && draft.notes.isEmpty()) {
        QStringList parts;
        for (const char *key : { "default_notes", "default_payment_info" }) {
            const QString part = invoiceeditordraft::draftText(defaults, key);
            if (!part.isEmpty())
                parts.append(part);
        }
        if (!parts.isEmpty()) {
            draft.notes = parts.join(u"\n\n"_s);
            draft.notesOrigin = InvoiceNotesOrigin::Defaults;
        }
    }
    if (draft.terms.isEmpty())
        draft.terms = invoiceeditordraft::draftText(defaults, "default_terms");
    // Counted from the issue date, not from the due date already set: 14 days after an issue on
    // the 5th is the 19th. A value with decimals or in quotes is ignored.
    if (const auto days = defaults.find("default_due_days");
        days != defaults.end() && days->is_number_integer())
        draft.dueDate = draft.issueDate.addDays(days->get<qint64>());
    const auto files = defaults.find("project_files");
    if (files == defaults.end() || !files->is_array())
        return;
    for (const Json &file : *files) {
        if (!file.is_object())
            continue;
        // Only these four members are carried over. A missing size or type becomes null, a missing
        // name or url an empty text.
        draft.attachments.append(Json {
            { "name", invoiceeditordraft::utf8(invoiceeditordraft::draftText(file, "name")) },
            { "url", invoiceeditordraft::utf8(invoiceeditordraft::draftText(file, "url")) },
            { "size", file.value("size", Json()) },
            { "mime_type", file.value("mime_type", Json()) } });
    }
}

void applyInvoiceProject(InvoiceEditorDraft &draft, const Project &project, const QString &title)
{
    // A project without a client id leaves the chosen client in place, but the shown name follows
    // the project's client record and is cleared without one.
    draft.clientId = project.clientId.isEmpty() ? draft.clientId : std::optional(project.clientId);
    draft.clientName = project.client ? std::optional(project.client->name) : std::nullopt;
    draft.projectName = project.name();
    // The project's title wins over the company's default notes, whichever came first.
    if (draft.notesOrigin != InvoiceNotesOrigin::Typed && !title.isEmpty()) {
        draft.notes = title;
        draft.notesOrigin = InvoiceNotesOrigin::Project;
    }
    if (project.client)
        billInvoiceFromClient(draft, *project.client);
}

// Bills an order's discount as a line of its own, right after the line it belongs to: a line with
// a discount of 15 is followed by one of quantity 1 and price -15. The discount takes over the
// taxable flag, so both count toward the same subtotal.
QList<InvoiceLineItem> invoiceLinesOfOrder(
    const QList<OrderInvoiceLine> &lines, const std::function<QString(const QString &)> &discountOn)
{
    QList<InvoiceLineItem> billed;
    for (const OrderInvoiceLine &ordered : lines) {
        billed.append(ordered.line);
        if (ordered.discount <= 0)
            continue;
        InvoiceLineItem discount;
        discount.description = discountOn(ordered.line.description);
        discount.quantity = 1;
        discount.price = -ordered.discount;
        discount.total = -ordered.discount;
        discount.taxCategory = u"discount"_s;
        discount.isTaxable = ordered.line.isTaxable;
        billed.append(discount);
    }
    return billed;
}

void applyOrderLines(InvoiceEditorDraft &draft, const QList<InvoiceLineItem> &lines)
{
    // Without order lines nothing is touched, so the blank starting line stays for typing.
    if (lines.isEmpty())
        return;
    draft.lines.removeIf([](const InvoiceLineDraft &line) { return line.isBlank(); });
    QList<InvoiceLineDraft> ordered;
    for (const InvoiceLineItem &line : lines)
        ordered.append(InvoiceLineDraft::fromModel(line, draft.currency, draft.nextLineKey++));
    // Order lines go in front, in the order's sequence, and what the user has typed follows them.
    draft.lines = ordered + draft.lines;
    recalculateInvoiceTax(draft);
}

void chooseInvoiceClient(InvoiceEditorDraft &draft, const std::optional<Client> &client)
{
    draft.clientId = client ? std::optional(client->id) : std::nullopt;
    draft.clientName = client ? std::optional(client->name) : std::nullopt;
    if (draft.projectId && !draft.projectFixed) {
        draft.projectId.reset();
        draft.projectName.reset();
    }
    // All billing fields are cleared before the new client is applied. billInvoiceFromClient keeps
    // a billToAccountId it finds, so the former client's account would otherwise survive the
    // change.
    draft.billToShown = false;
    draft.billToType = u"client"_s;
    draft.billToAccountId.reset();
    draft.billToAccountName.reset();
    draft.clientAccountId.reset();
    draft.clientAccountName.reset();
    if (client)
        billInvoiceFromClient(draft, *client);
}

// Offers the client's account as the party to bill. Without an account every billing field returns
// to the client; an empty account id counts as none.
void billInvoiceFromClient(InvoiceEditorDraft &draft, const Client &client)
{
    if (client.accountId.value_or(QString()).isEmpty()) {
        draft.billToShown = false;
        draft.billToType = u"client"_s;
        draft.billToAccountId.reset();
        draft.billToAccountName.reset();
        draft.clientAccountId.reset();
        draft.clientAccountName.reset();
        return;
    }
    draft.billToShown = true;
    draft.clientAccountId = client.accountId;
    draft.clientAccountName = client.accountName.value_or(QString());
    // A new draft bills the account by default. An edited invoice without a billed account keeps
    // its saved choice and merely has the account on offer.
    if (!draft.editing && !draft.billToAccountId) {
        draft.billToType = u"account"_s;
        draft.billToAccountId = draft.clientAccountId;
        draft.billToAccountName = draft.clientAccountName;
    } else if (draft.billToAccountId) {
        draft.billToAccountName = draft.clientAccountName;
    }
}

void chooseInvoiceBillTo(InvoiceEditorDraft &draft, const QString &kind)
{
    draft.billToType = kind;
    if (kind == u"client"_s) {
        draft.billToAccountId.reset();
        return;
    }
    // clientAccountId outlives a switch to "client", which is what lets a switch back restore the
    // account. An account already set is kept.
    if (!draft.billToAccountId && draft.clientAccountId) {
        draft.billToAccountId = draft.clientAccountId;
        draft.billToAccountName = draft.clientAccountName;
    }
}

void switchInvoiceTax(InvoiceEditorDraft &draft, bool enabled)
{
    draft.taxEnabled = enabled;
    // Cleared before the recalculation, which ignores the rate and holds on to the current tax
    // while this is set.
    draft.keepLoadedTax = false;
    if (enabled) {
        recalculateInvoiceTax(draft);
        return;
    }
    draft.rate.reset();
    draft.taxText = CurrencyInputFormatter::format(draft.currency, 0);
    invoiceeditordraft::taxLinesAt(draft, std::nullopt);
}

void chooseInvoiceTaxRate(InvoiceEditorDraft &draft, const std::optional<TaxRate> &rate)
{
    draft.rate = rate;
    draft.keepLoadedTax = false;
    recalculateInvoiceTax(draft);
    invoiceeditordraft::taxLinesAt(draft, rate ? std::optional(rate->taxPercentage) : std::nullopt);
}

// Rewrites the tax text from the taxable subtotal. While a loaded tax is kept, the present amount
// is passed along without a rate; otherwise the picked rate is passed with 0 as the amount shown.
void recalculateInvoiceTax(InvoiceEditorDraft &draft)
{
    const double shown = draft.keepLoadedTax ? draft.tax() : 0;
    const double tax = recalculatedInvoiceTax(draft.taxEnabled,
        draft.keepLoadedTax ? std::nullopt : draft.rate, draft.taxableSubtotal(), shown);
    draft.taxText = CurrencyInputFormatter::format(draft.currency, tax);
}

void applyInvoiceTaxRates(InvoiceEditorDraft &draft, const QList<TaxRate> &activeRates)
{
    // Takes effect once per draft. An empty list doesn't use up that one time, so rates that
    // arrive later still count.
    if (draft.taxRatesSeen || activeRates.isEmpty())
        return;
    draft.taxRatesSeen = true;
    if (!draft.editing) {
        if (draft.rate || draft.taxEnabled)
            return;
        // The first rate above zero in list order wins: of 0, 8.25 and 10 it is 8.25. If there is
        // none, the tax stays off.
        const auto above = std::find_if(activeRates.begin(), activeRates.end(),
            [](const TaxRate &rate) { return rate.taxPercentage > 0; });
        if (above == activeRates.end())
            return;
        draft.taxEnabled = true;
        draft.rate = *above;
        recalculateInvoiceTax(draft);
        return;
    }
    if (!draft.taxEnabled || draft.rate)
        return;
    // Looks for the rate behind the saved amount, as a tax of 20 on 200 points to 10 percent. The
    // tax text isn't rewritten here, so merely opening an invoice doesn't alter its tax.
    draft.rate = impliedInvoiceTaxRate(activeRates, draft.tax(), draft.taxableSubtotal());
    // Without a rate near enough, the tax the invoice was saved with stays until one is picked.
    draft.keepLoadedTax = !draft.rate.has_value();
}

// Reports the first problem found, in this order, or nothing when the draft can be sent.
std::optional<InvoiceDraftProblem> invoiceDraftProblem(const InvoiceEditorDraft &draft)
{
    if (draft.lines.isEmpty())
        return InvoiceDraftProblem::NoLines;
    if (draft.clientId.value_or(QString()).isEmpty())
        return InvoiceDraftProblem::NoClient;
    if (draft.billToType == u"account"_s && draft.billToAccountId.value_or(QString()).isEmpty())
        return InvoiceDraftProblem::NoBillToAccount;
    return std::nullopt;
}

// Empty notes, empty terms and an absent client or account are written as null, whereas the PO
// number, invoice number, order and project are left out when unset. invoiceChangesOf relies on
// this difference.
Json invoiceBodyOf(const InvoiceEditorDraft &draft)
{
    Json lines = Json::array();
    for (const InvoiceLineDraft &line : draft.lines)
        lines.push_back(line.toJson());
    Json attachments = Json::array();
    for (const Json &attachment : draft.attachments)
        attachments.push_back(attachment);
    Json body { { "client_id", invoiceeditordraft::optionalText(draft.clientId) },
        { "bill_to_type", invoiceeditordraft::utf8(draft.billToType) },
        { "bill_to_account_id", invoiceeditordraft::optionalText(draft.billToAccountId) },
        { "issue_date", invoiceeditordraft::utf8(draft.issueDate.toString(Qt::ISODate)) },
        { "due_date", invoiceeditordraft::utf8(draft.dueDate.toString(Qt::ISODate)) },
        { "subtotal", draft.subtotal() }, { "tax", draft.tax() },
        { "discount_amount", draft.discount() }, { "total", draft.total() },
        { "currency", invoiceeditordraft::utf8(draft.currency) },
        { "line_items", std::move(lines) },
        { "notes", invoiceeditordraft::textOrNull(draft.notes) },
        { "terms", invoiceeditordraft::textOrNull(draft.terms) } };
    if (!draft.poNumber.isEmpty())
        body["po_number"] = invoiceeditordraft::utf8(draft.poNumber);
    body["attachments"] = std::move(attachments);
    if (!draft.invoiceNumber.isEmpty())
        body["invoice_number"] = invoiceeditordraft::utf8(draft.invoiceNumber);
    if (draft.orderId)
        body["order_id"] = invoiceeditordraft::utf8(*draft.orderId);
    if (draft.projectId)
        body["project_id"] = invoiceeditordraft::utf8(*draft.projectId);
    return body;
}

// Compares two bodies of the same draft, as loaded and as it is now, and returns the members to
// send; an empty object means nothing changed.
Json invoiceChangesOf(const Json &loaded, const Json &current)
{
    static const char *const amounts[]
        = { "line_items", "subtotal", "tax", "discount_amount", "total" };
    Json changes = Json::object();
    for (const auto &[key, value] : current.items()) {
        // A key missing from the loaded body compares as null, so a member that is null now and
        // was absent before is no change.
        if (loaded.value(key, Json()) != value)
            changes[key] = value;
    }
    // A member the form no longer holds (a PO number emptied) is cleared.
    for (const char *key : { "po_number", "project_id" }) {
        if (loaded.contains(key) && !current.contains(key))
            changes[key] = nullptr;
    }
    const bool amountsChanged = std::any_of(std::begin(amounts), std::end(amounts),
        [&changes](const char *key) { return changes.contains(key); });
    // The amounts depend on each other and travel together: a new discount alone still sends
    // lines, subtotal, tax and total. at() throws on a missing key, so the current body has to
    // hold all of them, as invoiceBodyOf writes it.
    if (amountsChanged) {
        for (const char *key : amounts)
            changes[key] = current.at(key);
    }
    return changes;
}
