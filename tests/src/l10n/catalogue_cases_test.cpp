/*
 * Runs each generated catalogue case through its accessor in English, Portuguese and Spanish and
 * compares the results with the texts stored in the case.
 */
#include "catalogue_cases.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cataloguecasestest {

using l10ncases::CatalogueCase;

class CatalogueMessages : public testing::TestWithParam<CatalogueCase> { };

TEST_P(CatalogueMessages, GiveTheTextOfTheirTemplateInEachLanguage)
{
    const CatalogueCase &c = GetParam();
    EXPECT_EQ(c.message(AppLocalizations(u"en"_s, u"US"_s)), c.english) << c.call;
    EXPECT_EQ(c.message(AppLocalizations(u"pt"_s, u"BR"_s)), c.portuguese) << c.call;
    EXPECT_EQ(c.message(AppLocalizations(u"es"_s, u"ES"_s)), c.spanish) << c.call;
}

// Without a name generator the tests are numbered, so the call printed on failure is what
// identifies the message.
INSTANTIATE_TEST_SUITE_P(
    Generated, CatalogueMessages, testing::ValuesIn(l10ncases::catalogueCases()));

} // namespace cataloguecasestest
