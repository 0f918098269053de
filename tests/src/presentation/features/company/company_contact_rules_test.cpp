/*
 * Pins down two contact rules of a company: whether it is offered WhatsApp, and whether a text can
 * be a phone number. Both are pure functions driven by tables of named cases. The WhatsApp rule
 * weighs the country first, then the phone's prefix, then the application's locale, and the table
 * sets these sources against each other to fix that order.
 */
#include "presentation/features/company/providers/company_contact_rules.h"

#include "core/constants/localization_constants.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companycontactrulestest {

// The texts are UTF-8 literals, since names such as "México" go through QString::fromUtf8. The
// name becomes part of the test's name, so it has to be unique in the table and made of letters,
// digits or underscores.
struct WhatsAppCase {
    const char *name;
    const char *country;
    const char *locale; // empty: the application has no locale
    const char *phone; // empty: never entered
    bool usesWhatsApp;
};

class CompanyUsesWhatsApp : public testing::TestWithParam<WhatsAppCase> { };

TEST_P(CompanyUsesWhatsApp, OnlyAUnitedStatesCompanyGoesWithout)
{
    const WhatsAppCase &c = GetParam();
    // The table writes an absent value as "", which is turned into nullopt here. An empty but
    // present phone is therefore not covered by these cases.
    const std::optional<LocaleCode> locale
        = *c.locale ? std::optional(LocaleCode::parse(QString::fromUtf8(c.locale))) : std::nullopt;
    const std::optional<QString> phone
        = *c.phone ? std::optional(QString::fromUtf8(c.phone)) : std::nullopt;
    EXPECT_EQ(companyUsesWhatsApp(QString::fromUtf8(c.country), locale, phone), c.usesWhatsApp);
}

// A recognised country settles the answer: "usa" goes without even with a +55 phone and pt_BR. For
// "Narnia" the phone decides, so +55 beats en_US and +1 beats pt_BR. A number without its plus
// says nothing, which leaves "55 11 91234-5678" to the en_US locale. With no source at all the
// answer is true.
INSTANTIATE_TEST_SUITE_P(Countries, CompanyUsesWhatsApp,
    testing::Values(WhatsAppCase { "usaLowerCase", "usa", "pt_BR", "+55 11 91234-5678", false },
        WhatsAppCase { "usaWithBlanks", "  UsA ", "pt_BR", "", false },
        WhatsAppCase { "usCode", "us", "pt_BR", "", false },
        WhatsAppCase { "unitedStatesByName", "United States", "pt_BR", "", false },
        WhatsAppCase { "brazilByCode", "BR", "en_US", "", true },
        WhatsAppCase { "brazilByPortugueseName", "Brasil", "en_US", "", true },
        WhatsAppCase { "mexicoBySpanishName", "México", "en_US", "", true },
        WhatsAppCase {
            "unknownCountryBrazilianPhone", "Narnia", "en_US", "+55 11 91234-5678", true },
        WhatsAppCase { "unknownCountryAmericanPhone", "Narnia", "pt_BR", "+1 555 123 4567", false },
        WhatsAppCase { "phoneWithoutPlusFallsToLocale", "", "en_US", "55 11 91234-5678", false },
        WhatsAppCase { "emptyCountryBrazilianLocale", "", "pt_BR", "", true },
        WhatsAppCase { "emptyCountryLanguageOnlyEnglish", "", "en", "", false },
        WhatsAppCase { "nothingKnownIsNotTheUnitedStates", "", "", "", true }),
    [](const auto &info) { return std::string(info.param.name); });

struct PhoneCase {
    const char *name;
    const char *text;
    bool plausible;
};

class IsPlausiblePhone : public testing::TestWithParam<PhoneCase> { };

TEST_P(IsPlausiblePhone, NeedsSevenDigits)
{
    EXPECT_EQ(isPlausiblePhone(QString::fromUtf8(GetParam().text)), GetParam().plausible);
}

// Digits are counted, not characters: "+1 (23) 45-6" holds six and fails, "+1 (23) 45-67" holds
// seven and passes. "12345ab" is seven characters long but has five digits.
INSTANTIATE_TEST_SUITE_P(Phones, IsPlausiblePhone,
    testing::Values(PhoneCase { "sixDigits", "123456", false },
        PhoneCase { "sevenDigits", "1234567", true },
        PhoneCase { "sixDigitsAmongSeparators", "+1 (23) 45-6", false },
        PhoneCase { "sevenDigitsAmongSeparators", "+1 (23) 45-67", true },
        PhoneCase { "lettersDoNotCount", "12345ab", false }, PhoneCase { "empty", "", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companycontactrulestest
