/*
 * Builds a quote editor's state from a stored quote or from nothing, then merges in defaults that
 * come later. quoteEditorStateFor makes the state; the apply functions and changeProject then edit
 * it in place. A line's positive or kept tax rate, typed payment terms and people already chosen
 * win over late defaults. Two steps are linked by billToTypeDefaulted: applyProjectBillTo sets it
 * when it picks a new quote's bill-to type, and changeProject clears it so that the next project
 * picks again.
 */
#include "presentation/features/quotes/quote_form/quote_editor_loading.h"

#include "core/utils/json/json_io.h"
#include "core/utils/optional_text.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project.h"
#include "data/models/quotes/quote_deposit_rules.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirstInstallmentDays = 30;

// The stored id wins; the attached user record only fills in when the id is absent.
std::optional<QString> personId(const std::optional<QString> &id, const SharedRecord<User> &user)
{
    if (id)
        return id;
    if (user)
        return user->id;
    return std::nullopt;
}

// Checks for a JSON object before looking up the key, so an absent account, or a value that is a
// list or a string, gives no name.
std::optional<QString> nameInside(const std::optional<OpaqueJson> &object)
{
    if (!object || !object->json().is_object())
        return std::nullopt;
    return jsonio::readOptionalString(object->json(), "name");
}

// A deposit typed (stored without a percentage), or one that is not its percentage of the total,
// stays as it is until the user changes it here, even when a typed amount comes to that
// percentage's share.
void keepDeposit(QuoteEditorState &state, const Quote &quote)
{
    if (!quote.depositRequired || !quote.depositAmount)
        return;
    // An unpaid deposit within half a cent of its percentage's share is left to be recomputed.
    // With a total of 1000 and 50 %, a stored 500.00 goes on following the total, while a stored
    // 450.00 is kept.
    if (!isDepositPaid(quote) && quote.depositPercentage
        && std::abs(state.totals().deposit - *quote.depositAmount) < 0.005)
        return;
    state.keptDepositAmount = quote.depositAmount;
    // Held apart from the amount because saving leaves out the percentage only for a typed
    // deposit; a paid one that came with a percentage still sends it.
    state.keptDepositTyped = !quote.depositPercentage;
}

void fillFromQuote(QuoteEditorState &state, const Quote &quote, bool metric)
{
    state.nameText = quote.name.value_or(QString());
    state.notesText = quote.notes.value_or(QString());
    state.discountValueText = jsonio::realText(quote.discountValue);
    if (quote.depositPercentage)
        state.depositPercentageText = jsonio::realText(*quote.depositPercentage);
    if (quote.installmentsCount)
        state.installmentsText = QString::number(*quote.installmentsCount);
    state.paymentDescriptionText = quote.paymentTermsDescription.value_or(QString());
    state.discountType = quote.discountType;
    state.paymentTerms = quote.paymentTerms.value_or(u"custom"_s);
    state.depositRequired = quote.depositRequired;
    state.depositPaid = isDepositPaid(quote);
    state.discountAppliesToTax = quote.discountAppliesToTax.value_or(true);
    state.taxAllocationStrategy = quote.taxAllocationStrategy;
    state.invoiceDisplayMode = quote.invoiceDisplayMode;
    state.clientId = quote.clientId;
    state.priceListId = quote.priceListId;
    state.billToType = quote.billToType;
    state.salespersonId = personId(quote.salespersonId, quote.salesperson);
    state.assignedTo = personId(quote.assignedTo, quote.assignedUser);
    state.billToAccountId = quote.billToAccountId;
    state.billToAccountName = nameInside(quote.billToAccount);
    state.currency = quote.currency;
    state.status = quote.status;
    state.validUntil = quote.validUntil;
    // An empty drawing id counts as none. The flag later makes applyDefaultTaxRate stop early and
    // keeps taxRateForCategory from falling back to the default rate.
    state.drawingDriven = nonEmptyOrNone(quote.drawingId).has_value();
    // Needs the currency set above, since it is handed to each line.
    for (const QuoteLineItem &item : quote.lineItems)
        state.lineItems.append(QuoteEditorLine::fromItem(item, state.currency, metric));
    for (const OpaqueJson &item : quote.optionalItems)
        state.optionalItems.append(OptionalItemDraft::fromJson(item.json()));
    // Comes last because it calls totals(), which reads the lines, discount and deposit percentage
    // filled in above. Any earlier, the stored deposit would be compared with a share of an
    // incomplete total.
    keepDeposit(state, quote);
}

} // namespace

QuoteEditorState quoteEditorStateFor(const std::optional<Quote> &quote,
    const std::optional<QString> &projectId, const std::optional<QString> &userCurrency,
    bool metric, const QDateTime &now)
{
    QuoteEditorState state;
    state.useMetric = metric;
    state.firstInstallmentDate = now.addDays(kFirstInstallmentDays);
    // Holds only for a new quote; fillFromQuote replaces it with the quote's own currency.
    state.currency = userCurrency.value_or(u"BRL"_s);
    if (quote) {
        fillFromQuote(state, *quote, metric);
        state.projectId = nonEmptyOrNone(quote->projectId);
    }
    if (!state.projectId)
        state.projectId = nonEmptyOrNone(projectId);
    // An edited quote does not wait, so one stored without lines still gets its empty line below.
    const bool waitsForProject = !quote && nonEmptyOrNone(projectId);
    if (!waitsForProject && state.lineItems.isEmpty())
        state.addLineItem();
    return state;
}

void applyClientDefaults(QuoteEditorState &state, std::optional<double> clientDiscount,
    std::optional<double> accountDiscount, const std::optional<QString> &accountPaymentTerms)
{
    // A client discount of zero or less counts as none: 0 beside an account discount of 5 gives
    // "5.00", while 10 beside 5 gives "10.00".
    const std::optional<double> discount
        = clientDiscount && *clientDiscount > 0 ? clientDiscount : accountDiscount;
    if (discount && *discount > 0) {
        state.discountType = u"percentage"_s;
        state.discountValueText = QString::number(*discount, 'f', 2);
    }
    if (nonEmptyOrNone(accountPaymentTerms) && state.paymentDescriptionText.trimmed().isEmpty()) {
        state.paymentTerms = u"custom"_s;
        state.paymentDescriptionText = *accountPaymentTerms;
    }
}

void applyDefaultTaxRate(
    QuoteEditorState &state, std::optional<double> rate, bool taxAll, bool taxMaterial, bool isNew)
{
    // These three are set first because fillMissingTaxRates and the loop below read them through
    // taxRateForCategory and taxedByDefault.
    state.defaultTaxRate = rate;
    state.taxAllLineItems = taxAll;
    state.taxMaterialLineItems = taxMaterial;
    state.fillMissingTaxRates();
    if (state.drawingDriven)
        return;
    for (QuoteEditorLine &line : state.lineItems) {
        // A kept rate of 0 came with the stored line and must not be mistaken for a missing one.
        if (line.taxRate > 0 || line.rateKept)
            continue;
        // Unlike fillMissingTaxRates, this also reaches untaxed lines, and it runs while the
        // company's taxes are off or the company is not yet known.
        line.taxRate = state.taxRateForCategory(line.taxCategory);
        if (isNew)
            line.isTaxable = state.taxedByDefault(line.taxCategory);
    }
}

void applyProjectBillTo(QuoteEditorState &state, const Project &project,
    const std::optional<Client> &client, bool isNew)
{
    if (isNew) {
        if (!state.salespersonId)
            state.salespersonId = personId(project.salespersonId, project.salesperson);
        if (!state.assignedTo)
            state.assignedTo = personId(project.assignedTo, project.assignedUser);
    }
    if (client) {
        state.clientId = client->id;
        state.clientName = client->name;
    }
    // The client's own account goes before the project's, and its presence alone makes a new quote
    // bill the account.
    const bool clientsAccount = client && nonEmptyOrNone(client->accountId);
    QString accountId;
    QString accountName;
    if (clientsAccount) {
        accountId = *client->accountId;
        accountName = client->accountName.value_or(nameInside(client->account).value_or(QString()));
    } else {
        accountId = project.billToAccountId.value_or(project.accountId.value_or(QString()));
        accountName = project.billToAccountName.value_or(project.accountName.value_or(QString()));
    }
    // A project's account counts only beside a client; without one, its name is merely shown in
    // the client's place further down.
    if (client && !accountId.isEmpty()) {
        state.hasBillToAccount = true;
        state.billToClientName = client->name;
        state.billToAccountId = accountId;
        state.billToAccountName = accountName;
        // Runs once per project, so a later call does not overwrite a type the user has since
        // changed. An edited quote keeps its stored type.
        if (isNew && !state.billToTypeDefaulted) {
            state.billToTypeDefaulted = true;
            const bool account = clientsAccount || project.billToType == u"account"_s;
            state.billToType = account ? u"account"_s : u"client"_s;
        }
        return;
    }
    state.hasBillToAccount = false;
    if (client)
        state.billToClientName = client->name;
    else
        state.billToClientName = accountName.isEmpty() ? std::nullopt : std::optional(accountName);
    state.billToType = u"client"_s;
    state.billToAccountId.reset();
    state.billToAccountName.reset();
}

bool changeProject(QuoteEditorState &state, const std::optional<QString> &projectId)
{
    // Read before the assignment, as the comparison below needs the old value.
    const std::optional<QString> previous = state.projectId;
    state.projectId = projectId;
    if (!projectId) {
        state.billToClientName.reset();
        state.hasBillToAccount = false;
        state.billToType = u"client"_s;
        state.billToAccountId.reset();
        state.billToAccountName.reset();
        return false;
    }
    // Choosing the same project again keeps the bill-to fields and asks for no new load.
    if (projectId == previous)
        return false;
    state.billToTypeDefaulted = false;
    return true;
}
