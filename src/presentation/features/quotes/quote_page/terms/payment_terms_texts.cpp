/*
 * Turns a quote's stored payment terms into the wording of the terms card, and the company's
 * pricing settings into the changes that put its default terms on a quote. The functions work from
 * their arguments alone and save nothing themselves.
 */
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"

#include "data/models/catalog/pricing_settings.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_figures_of.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QString paymentTermsLabel(const QString &kind, const AppLocalizations &l10n)
{
    if (kind == u"installments")
        return texts::installments(l10n);
    if (kind == u"cash" || kind == u"pay_in_full")
        return texts::payInFull(l10n);
    return texts::customPayment(l10n);
}

bool quoteHasPaymentTerms(const Quote &quote)
{
    // Absent terms and an empty string count alike as no terms.
    return quote.paymentTerms && !quote.paymentTerms->isEmpty();
}

QString quoteDepositText(
    const Quote &quote, const QuoteMoneyFormat &money, const AppLocalizations &l10n)
{
    return quoteDepositShareText(quote, money, l10n).value_or(u"-"_s);
}

QStringList instalmentBreakdownLines(const QString &description)
{
    // The text "First half\n\n  Rest on delivery " gives two lines, "First half" and "Rest on
    // delivery"; an empty description gives an empty list.
    QStringList lines;
    for (const QString &line : description.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

QuoteChanges companyDefaultTermsChanges(const PricingSettings &settings, const Quote &quote)
{
    QuoteChanges changes;
    changes.projectId = quote.projectId;
    changes.paymentTerms = settings.defaultPaymentType;
    changes.depositRequired = settings.defaultDepositRequired;
    // A required deposit without a default percentage leaves both percentage and amount unset.
    // Otherwise the amount is worked out in cents: 30 percent of 1000.00 goes from 100000 to 30000
    // cents and is written as 300.00.
    if (settings.defaultDepositRequired && settings.defaultDepositPercentage) {
        changes.depositPercentage = settings.defaultDepositPercentage;
        changes.depositAmount
            = fromCents(percentOfCents(toCents(quote.total), *settings.defaultDepositPercentage));
    }
    if (settings.defaultPaymentType == u"installments")
        changes.installmentsCount = settings.defaultInstallmentsCount;
    changes.paymentTermsDescription = settings.defaultPaymentDescription;
    return changes;
}
