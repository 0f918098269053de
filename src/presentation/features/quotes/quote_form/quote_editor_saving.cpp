/*
 * Turns the editor's state into the values of a save request, without changing the state.
 * quoteDraftOf serves a new quote and quoteChangesOf an edited one; both start with fillCommon and
 * then add what differs. Amounts come from the state's totals(), and the line and add-on lists are
 * built from the same state, so figures and lists agree within one request.
 */
#include "presentation/features/quotes/quote_form/quote_editor_saving.h"

#include "core/utils/numbers/number_text.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Callers trim first, so text of only spaces is also sent as no value.
std::optional<QString> savedNonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QString> priceListText(const QuoteEditorState &state)
{
    if (!state.priceListId)
        return std::nullopt;
    return QString::number(*state.priceListId);
}

// The values a new quote and an edited one send alike.
template <typename Values> void fillCommon(Values &values, const QuoteEditorState &state)
{
    values.clientId = state.clientId;
    // The type goes out only when there is an account to choose; otherwise it is left unset.
    values.billToType = state.hasBillToAccount ? std::optional(state.billToType) : std::nullopt;
    values.billToAccountId
        = state.billToType == u"account"_s ? state.billToAccountId : std::nullopt;
    values.priceListId = priceListText(state);
    values.status = quoteStatusName(state.status);
    values.currency = state.currency;
    // Taken once, as each call to totals() works out all figures again.
    const QuoteEditorTotals totals = state.totals();
    // The subtotal sent is already discounted: lines of 1000 with a general discount of 10 % give
    // 900 here and 100 as the discount amount.
    values.subtotal = totals.subtotalAfterAllDiscounts;
    values.tax = totals.tax;
    values.total = totals.total;
    values.validUntil = state.validUntil;
    values.lineItems = quoteLineItemsBody(state);
    values.optionalItems = optionalItemsBody(state);
    values.notes = savedNonEmpty(state.notesText.trimmed());
    // The editor's "none" is a choice on screen; in the request it becomes an absent type.
    values.discountType
        = state.discountType == u"none"_s ? std::nullopt : std::optional(state.discountType);
    values.discountValue = numbertext::parseReal(state.discountValueText).value_or(0);
    values.discountAmount = totals.generalDiscount;
    values.paymentTerms = state.paymentTerms;
    values.paymentTermsDescription = savedNonEmpty(state.paymentDescriptionText.trimmed());
    values.depositRequired = state.depositRequired;
    if (state.depositRequired) {
        // A typed amount kept here goes without the percentage field's text, which would make
        // it a share of the total that later changes take it by.
        if (!state.keptDepositAmount || !state.keptDepositTyped)
            values.depositPercentage = numbertext::parseReal(state.depositPercentageText);
        values.depositAmount = totals.deposit;
    }
    // For other terms the count stays unset, even if the field still holds text.
    if (state.paymentTerms == u"installments"_s)
        values.installmentsCount = numbertext::parseWhole(state.installmentsText);
    values.taxAllocationStrategy = state.taxAllocationStrategy;
    values.invoiceDisplayMode = state.invoiceDisplayMode;
    values.salespersonId = state.salespersonId;
    values.assignedTo = state.assignedTo;
}

} // namespace

// Either one is enough. Only presence is tested, which is why quoteEditorStateFor turns an empty
// project id into none.
bool canSaveQuote(const QuoteEditorState &state)
{
    return state.projectId || state.clientId;
}

nlohmann::ordered_json quoteLineItemsBody(const QuoteEditorState &state)
{
    // Made an array explicitly, since a default-made JSON value is null and would go out as null
    // for a quote without lines.
    auto lines = nlohmann::ordered_json::array();
    for (const QuoteEditorLine &line : state.lineItems)
        lines.push_back(line.toJson(state.useMetric));
    return lines;
}

// An effective rate across all lines: tax of 80 on a discounted subtotal of 1000 gives 0.08. The
// test for a positive subtotal also prevents a division by zero.
double optionalItemsTaxRate(const QuoteEditorState &state)
{
    const QuoteEditorTotals totals = state.totals();
    return totals.subtotalAfterAllDiscounts > 0 ? totals.tax / totals.subtotalAfterAllDiscounts
                                                : state.legacyTaxRate();
}

nlohmann::ordered_json optionalItemsBody(const QuoteEditorState &state)
{
    const double rate = optionalItemsTaxRate(state);
    auto items = nlohmann::ordered_json::array();
    for (const OptionalItemDraft &item : state.optionalItems) {
        // A draft that yields no JSON is skipped, so the list can be shorter than the one on
        // screen.
        if (auto json = item.toJson(rate))
            items.push_back(std::move(*json));
    }
    return items;
}

QuoteDraft quoteDraftOf(const QuoteEditorState &state)
{
    QuoteDraft draft;
    fillCommon(draft, state);
    draft.projectId = state.projectId;
    draft.name = savedNonEmpty(state.nameText.trimmed());
    draft.groupCutoutLineItems = false;
    // Area ids are left unset, not sent as an empty list, when there are none.
    if (!state.areaIds.isEmpty()) {
        auto ids = nlohmann::ordered_json::array();
        for (const QString &id : state.areaIds)
            ids.push_back(id.toStdString());
        draft.areaIds = ids;
    }
    return draft;
}

QuoteChanges quoteChangesOf(const QuoteEditorState &state)
{
    QuoteChanges changes;
    fillCommon(changes, state);
    // A new quote leaves it unsaid, which lowers the tax; an edited one keeps what it says.
    if (changes.discountType)
        changes.discountAppliesToTax = state.discountAppliesToTax;
    changes.projectId = state.projectId;
    // The clear flags say outright that a value was removed; each is set exactly when its id is
    // absent.
    changes.clearProject = !state.projectId;
    changes.clearSalesperson = !state.salespersonId;
    changes.clearAssigned = !state.assignedTo;
    // Sent even when empty, unlike in a new quote, where an empty name is left out.
    changes.name = state.nameText.trimmed();
    return changes;
}
