/*
 * Checks two figures typed into the quote's terms and returns the message to show, or an empty
 * string. Spaces around the text do not count.
 */
#include "presentation/features/quotes/quote_form/quote_terms_checks.h"

#include "l10n/texts/quote_form_list_stage_move.h"

namespace {

constexpr int kMostInstallments = 60;

} // namespace

QString depositPercentageError(
    const QString &text, bool depositRequired, const AppLocalizations &l10n)
{
    if (!depositRequired)
        return {};
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return texts::depositPercentageRequired(l10n);
    bool number = false;
    // Read in the C locale whatever the user's language: "12.5" passes, while "12,5" is no number
    // and gets the range message.
    const double percentage = typed.toDouble(&number);
    if (!number || percentage < 0 || percentage > 100)
        return texts::depositPercentageRange(l10n);
    return {};
}

QString installmentsCountError(
    const QString &text, bool installmentTerms, const AppLocalizations &l10n)
{
    if (!installmentTerms)
        return {};
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return texts::installmentsCountRequired(l10n);
    bool whole = false;
    const int count = typed.toInt(&whole);
    // "2.5" fails as not whole, 0 and 61 fail the bounds, and all three get the same message.
    if (!whole || count < 1 || count > kMostInstallments)
        return texts::installmentsCountRange(l10n);
    return {};
}
