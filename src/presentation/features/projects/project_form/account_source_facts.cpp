/*
 * Turns client and account records into the finished texts and icon names that the cards display,
 * without touching a widget. accountInfoFacts() gathers everything for the account card and takes
 * its commission part from clientCommissionFacts(), which can also be used alone. Absent data
 * either drops its line or gets a fallback text, and discount and commission figures become ***
 * when money is not to be shown.
 */
#include "presentation/features/projects/project_form/account_source_facts.h"

#include "core/utils/phone_formatter.h"
#include "data/labels/client_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/payments/display_currency.h"

using namespace Qt::StringLiterals;

namespace {

bool filledIn(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Exemption wins over any rate, and an account without a rate id gets the text for its state's
// rate. A known id gives name and percentage, so 8.875 reads "(8.9%)". An id not found, or looked
// up while the rates are absent, is shown as it is.
QString taxFact(
    const Account &account, const AccountFactSources &sources, const AppLocalizations &l10n)
{
    if (account.taxExempt)
        return texts::taxExempt(l10n);
    // As the account's own form names it: the rate of the account's state, else the company's.
    if (!account.defaultTaxRateId)
        return texts::taxRateByAccountState(l10n);
    for (const TaxRate &rate : sources.taxRates.value_or(QList<TaxRate>())) {
        if (rate.id == *account.defaultTaxRateId)
            return rate.name + u" ("_s + oneDecimalText(rate.taxPercentage) + u"%)"_s;
    }
    return *account.defaultTaxRateId;
}

// Falls back to the id when the members are absent, none matches, or the match carries no user.
QString managerName(const QString &userId, const AccountFactSources &sources)
{
    for (const TeamMember &member : sources.members.value_or(QList<TeamMember>())) {
        if (member.userId == userId && member.user)
            return member.user->name;
    }
    return userId;
}

// The tax and payment terms lines are always there; the discount and manager lines appear only
// when there is something to tell.
QList<AccountFactLine> pricingFacts(
    const Account &account, const AccountFactSources &sources, const AppLocalizations &l10n)
{
    QList<AccountFactLine> lines;
    lines.append(
        { u"percent"_s, texts::defaultTaxRate(l10n) + u": "_s + taxFact(account, sources, l10n) });
    // A result above 0 also proves that the optional is set, so it can be dereferenced below.
    if (account.discountPercentage.value_or(0) > 0)
        lines.append({ u"sell"_s,
            texts::defaultDiscountPercent(l10n) + u": "_s
                + (sources.moneyShown ? discountPercentText(*account.discountPercentage) + u"%"_s
                                      : u"***"_s) });
    lines.append({ u"schedule"_s,
        texts::paymentTerms(l10n) + u": "_s
            + (filledIn(account.paymentTerms) ? *account.paymentTerms : texts::notSet(l10n)) });
    if (filledIn(account.defaultProjectManagerId))
        lines.append({ u"person"_s,
            texts::responsibleProjectManager(l10n) + u": "_s
                + managerName(*account.defaultProjectManagerId, sources) });
    return lines;
}

QList<AccountFactLine> contactFacts(const Account &account, const std::optional<QString> &country)
{
    QList<AccountFactLine> lines;
    if (filledIn(account.phone))
        lines.append({ u"phone"_s, PhoneFormatter::format(account.phone, country) });
    if (filledIn(account.email))
        lines.append({ u"email"_s, *account.email });
    return lines;
}

} // namespace

// Drops the decimals of whole numbers: 12.0 gives "12", 12.5 gives "12.50".
QString discountPercentText(double value)
{
    // The cast is defined only for values that fit a qint64, which percentages do.
    if (value == static_cast<double>(static_cast<qint64>(value)))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', 2);
}

// Keeps the decimal even for whole numbers, unlike the discount text: 5 gives "5.0".
QString oneDecimalText(double value)
{
    return QString::number(value, 'f', 1);
}

// Returns nothing when there is no client or its commission is off, but an enabled commission
// without details still gives a result, with no chips. An inclusive percentage commission of 5
// gives three chips, the last "5.0%" or, with money hidden, "***".
std::optional<CommissionFacts> clientCommissionFacts(const std::optional<Client> &client,
    bool moneyShown, const DisplayCurrency &currency, const AppLocalizations &l10n)
{
    if (!client || !client->commissionEnabled)
        return std::nullopt;
    CommissionFacts facts;
    if (client->commissionType)
        facts.chips.append(texts::commissionType(l10n) + u": "_s
            + (*client->commissionType == CommissionType::Inclusive ? u"Inclusive"_s
                                                                    : u"Deductive"_s));
    if (client->commissionRateType) {
        const CommissionRateType rate = *client->commissionRateType;
        facts.chips.append(texts::commissionRateType(l10n) + u": "_s
            + (rate == CommissionRateType::Percentage   ? u"Percentage"_s
                    : rate == CommissionRateType::Fixed ? u"Fixed"_s
                                                        : u"Both"_s));
    }
    // The two amounts are tested apart from the rate type, so a client with both set gets both
    // chips.
    if (client->commissionPercentage.value_or(0) > 0)
        facts.chips.append(
            moneyShown ? oneDecimalText(*client->commissionPercentage) + u"%"_s : u"***"_s);
    if (client->commissionFixedAmount.value_or(0) > 0)
        facts.chips.append(moneyShown ? currency.format(*client->commissionFixedAmount) : u"***"_s);
    if (filledIn(client->commissionNotes))
        facts.notes = *client->commissionNotes;
    return facts;
}

AccountInfoFacts accountInfoFacts(const std::optional<Client> &client,
    const std::optional<Account> &account, const AccountFactSources &sources,
    const DisplayCurrency &currency, const AppLocalizations &l10n)
{
    // Dealer chip and commission need a client tied to an account, while pricing and contacts need
    // only the account record. An account without a client therefore shows its name, pricing and
    // contacts, but no commission.
    const bool clientHasAccount = client && filledIn(client->accountId);
    AccountInfoFacts facts;
    // The account name held by the client comes first, then the account's own, then an empty text.
    facts.accountName = client && client->accountName ? *client->accountName
        : account                                     ? account->name
                                                      : QString();
    // A dealer client with no dealer type set is labelled as DealerType::Dealer.
    if (clientHasAccount && client->type == ClientType::Dealer)
        facts.dealerChip = dealerTypeLabel(client->dealerType.value_or(DealerType::Dealer), l10n);
    if (clientHasAccount)
        facts.commission = clientCommissionFacts(client, sources.moneyShown, currency, l10n);
    if (account) {
        facts.pricing = pricingFacts(*account, sources, l10n);
        facts.contacts = contactFacts(*account, sources.country);
    }
    return facts;
}
