/*
 * Runs a table of catalog texts through several languages and compares the wording. A row pairs a
 * language code with a function that takes the localization, and the loop builds a fresh
 * AppLocalizations for the row before calling it. Texts that need more arguments are wrapped in
 * lambdas that fix a count, kind, reason or SKU.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace catalogtextstest {

struct TextCase {
    const char *language;
    // A plain function pointer: texts::catManage fits as it is, and the lambdas below convert to
    // it only because they capture nothing.
    QString (*text)(const AppLocalizations &);
    QString expected;
};

// Each catalog text follows the user's language; a fourth language reads English.
TEST(CatalogTexts, FollowTheLanguageWithCountsInTheirOwnForm)
{
    const auto saveOne = [](const AppLocalizations &l10n) { return texts::catSaveRows(l10n, 1); };
    const auto saveTwo = [](const AppLocalizations &l10n) { return texts::catSaveRows(l10n, 2); };
    // Zero takes the plural form, unlike the single SKU of saveOne.
    const auto skus = [](const AppLocalizations &l10n) { return texts::catItemsCount(l10n, 0); };
    const auto summary
        = [](const AppLocalizations &l10n) { return texts::catReviewSummary(l10n, 12, 10, 2); };
    const auto wall
        = [](const AppLocalizations &l10n) { return texts::catKindLabel(l10n, u"wall"_s); };
    const auto capital
        = [](const AppLocalizations &l10n) { return texts::catKindLabel(l10n, u"Base"_s); };
    const auto hood
        = [](const AppLocalizations &l10n) { return texts::catKindLabel(l10n, u"hood"_s); };
    const auto odd
        = [](const AppLocalizations &l10n) { return texts::catReportReason(l10n, u"odd"_s); };
    const auto title
        = [](const AppLocalizations &l10n) { return texts::catReportItemTitle(l10n, u"B24"_s); };
    // Unknown codes fare differently by function: the kind "hood" comes back as it was given,
    // while the reason "odd" turns into the word for other.
    const TextCase cases[] = {
        { "pt", texts::catManage, u"Gerenciar catálogo"_s },
        { "es", texts::catManage, u"Gestionar catálogo"_s },
        { "de", texts::catManage, u"Manage catalog"_s },
        { "en", saveOne, u"Save 1 SKU"_s },
        { "pt", saveOne, u"Gravar 1 SKU"_s },
        { "es", saveTwo, u"Guardar 2 SKUs"_s },
        { "en", skus, u"0 SKUs"_s },
        { "en", summary, u"12 rows · 10 ready · 2 to fix"_s },
        { "pt", wall, u"Aéreo"_s },
        { "es", capital, u"Base"_s },
        { "pt", hood, u"hood"_s },
        { "es", odd, u"Otro"_s },
        { "pt", title, u"Relatar problema no B24"_s },
    };
    for (const TextCase &c : cases) {
        const AppLocalizations l10n(QString::fromLatin1(c.language));
        // The language and expected text are printed because a failure inside the loop would not
        // otherwise tell which row broke.
        EXPECT_EQ(c.text(l10n), c.expected) << c.language << " " << c.expected.toStdString();
    }
}

} // namespace catalogtextstest
