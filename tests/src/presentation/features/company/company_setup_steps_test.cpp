/*
 * Covers the flow of the company setup pages: which mode applies, where leaving leads, how the
 * stepper moves, what each page demands and how a failure is worded. The mode is the link between
 * these parts, since it sets the number of pages and the checks behind a page number. Validation
 * reports the first failure it meets or nullopt when the page may be left, and the failure is then
 * turned into text in the user's language.
 */
#include "presentation/features/company/providers/company_setup_steps.h"

#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companysetupstepstest {

// A user without a company is a newcomer, one with a company a member. The mode and exit rules
// tell users apart by this and by a null pointer for nobody signed in.
AuthUser userWith(std::optional<AuthCompany> company)
{
    AuthUser user;
    user.id = u"7"_s;
    user.email = u"ann@example.com"_s;
    user.company = std::move(company);
    return user;
}

AuthCompany oakShop()
{
    AuthCompany company;
    company.id = u"3"_s;
    company.name = u"Oak Shop"_s;
    return company;
}

TEST(CompanySetupMode, FollowsTheFlagThenTheMembership)
{
    const AuthUser member = userWith(oakShop());
    const AuthUser newcomer = userWith(std::nullopt);
    // The flag for an additional company is looked at first, so it wins for a member and even with
    // no user. With the flag off, the membership decides, and a missing user counts as a newcomer.
    EXPECT_EQ(companySetupModeOf(true, &member), CompanySetupMode::AdditionalCompany);
    EXPECT_EQ(companySetupModeOf(true, nullptr), CompanySetupMode::AdditionalCompany);
    EXPECT_EQ(companySetupModeOf(false, &member), CompanySetupMode::ExistingCompany);
    EXPECT_EQ(companySetupModeOf(false, &newcomer), CompanySetupMode::FirstCompany);
    EXPECT_EQ(companySetupModeOf(false, nullptr), CompanySetupMode::FirstCompany);
}

TEST(CompanySetupExit, GoesToSignInRootOrDashboard)
{
    const AuthUser member = userWith(oakShop());
    const AuthUser newcomer = userWith(std::nullopt);
    EXPECT_EQ(setupExitRoute(nullptr), u"/auth/login"_s);
    EXPECT_EQ(setupExitRoute(&newcomer), u"/"_s);
    EXPECT_EQ(setupExitRoute(&member), u"/dashboard"_s);
}

TEST(SetupStepper, FirstCompanyHasOnePageThatIsTheLast)
{
    SetupStepper stepper(CompanySetupMode::FirstCompany);
    EXPECT_TRUE(stepper.isLastStep());
    // The single page is first and last at once, so both moves are refused and the step stays 0.
    EXPECT_FALSE(stepper.advance());
    EXPECT_FALSE(stepper.goBack());
    EXPECT_EQ(stepper.currentStep(), 0);
}

TEST(SetupStepper, OtherModesWalkFourPagesWithinBounds)
{
    SetupStepper stepper(CompanySetupMode::AdditionalCompany);
    EXPECT_FALSE(stepper.goBack());
    // Progress counts the current page as reached: step 0 of four gives 1/4 = 0.25, and step 3
    // gives 4/4 = 1.0.
    EXPECT_DOUBLE_EQ(stepper.progress(), 0.25);
    EXPECT_TRUE(stepper.advance());
    EXPECT_TRUE(stepper.advance());
    EXPECT_TRUE(stepper.advance());
    EXPECT_TRUE(stepper.isLastStep());
    EXPECT_DOUBLE_EQ(stepper.progress(), 1.0);
    // A refused move must leave the step alone: it stays 3 here, so one step back lands on 2.
    EXPECT_FALSE(stepper.advance());
    EXPECT_EQ(stepper.currentStep(), 3);
    EXPECT_TRUE(stepper.goBack());
    EXPECT_EQ(stepper.currentStep(), 2);
}

struct StepCase {
    const char *name;
    CompanySetupMode mode;
    // Counted from 0 and read together with the mode: for the four-page modes 0 is the basic info,
    // 1 the contact, 2 the address and 3 the review, while for a first company 0 is the whole
    // form.
    int step;
    SetupStepFields fields;
    std::optional<SetupStepFailure> failure;
};

// The locale is fixed to en_US, so an empty country with no phone is treated as the United States
// and makes the state required. A phone left out is nullopt, meaning never entered, which differs
// from an entered but empty text.
SetupStepFields fields(const char *name, const char *city, const char *state,
    const char *country = "", std::optional<QString> phone = {}, bool wantsConsultation = false)
{
    return { .name = QString::fromUtf8(name),
        .city = QString::fromUtf8(city),
        .state = QString::fromUtf8(state),
        .country = QString::fromUtf8(country),
        .phone = std::move(phone),
        .wantsConsultation = wantsConsultation,
        .appLocale = LocaleCode::parse(u"en_US"_s) };
}

class ValidateSetupStep : public testing::TestWithParam<StepCase> { };

TEST_P(ValidateSetupStep, StopsOnTheFirstFailingCheck)
{
    const StepCase &c = GetParam();
    EXPECT_EQ(validateSetupStep(c.mode, c.step, c.fields), c.failure);
}

using enum CompanySetupMode;
using enum SetupStepFailure;

// A page checks its own fields alone: the review passes with an empty name. On the contact page
// "+1 234 56" has six digits and fails, "+1 234 567" has seven and passes, and an absent or empty
// phone passes too. The state is optional outside the United States, and for the unknown "Narnia"
// the +55 phone outweighs the en_US locale. A first company is checked by name, then city and
// state, then phone; the bad phone "12" matters there only when a consultation is wanted.
INSTANTIATE_TEST_SUITE_P(Steps, ValidateSetupStep,
    testing::Values(StepCase { "basicInfoNameOfSpaces", AdditionalCompany, 0, fields("   ", "", ""),
                        CompanyNameMissing },
        StepCase {
            "basicInfoNeedsOnlyTheName", ExistingCompany, 0, fields("Oak", "", ""), std::nullopt },
        StepCase { "contactSixDigitPhone", AdditionalCompany, 1,
            fields("Oak", "", "", "", u"+1 234 56"_s), InvalidPhone },
        StepCase { "contactSevenDigitPhone", AdditionalCompany, 1,
            fields("Oak", "", "", "", u"+1 234 567"_s), std::nullopt },
        StepCase {
            "contactPhoneNeverEntered", AdditionalCompany, 1, fields("Oak", "", ""), std::nullopt },
        StepCase { "contactEmptyPhone", ExistingCompany, 1, fields("Oak", "", "", "", u""_s),
            std::nullopt },
        StepCase { "addressNeedsCity", ExistingCompany, 2, fields("Oak", " ", "CA", "US"),
            CityOrStateMissing },
        StepCase { "addressEmptyCountryInUsNeedsState", ExistingCompany, 2,
            fields("Oak", "Austin", ""), CityOrStateMissing },
        StepCase { "addressUsaNeedsState", ExistingCompany, 2, fields("Oak", "Austin", " ", "usa"),
            CityOrStateMissing },
        StepCase { "addressOtherCountryStateOptional", ExistingCompany, 2,
            fields("Oak", "Lisboa", "", "Portugal"), std::nullopt },
        StepCase { "addressUnknownCountryBrazilianPhone", ExistingCompany, 2,
            fields("Oak", "Recife", "", "Narnia", u"+55 81 91234-5678"_s), std::nullopt },
        StepCase { "reviewPasses", AdditionalCompany, 3, fields("", "", ""), std::nullopt },
        StepCase { "firstCompanyNameFirst", FirstCompany, 0, fields("", "", "", "", u"12"_s, true),
            CompanyNameMissing },
        StepCase { "firstCompanyNeedsCityAndState", FirstCompany, 0, fields("Oak", "Austin", ""),
            CityOrStateMissing },
        StepCase { "firstCompanyCityBeforePhone", FirstCompany, 0,
            fields("Oak", "", "", "", u"12"_s, true), CityOrStateMissing },
        StepCase { "firstCompanyConsultationChecksPhone", FirstCompany, 0,
            fields("Oak", "Austin", "TX", "", u"12"_s, true), InvalidPhone },
        StepCase { "firstCompanyPhoneUncheckedWithoutConsultation", FirstCompany, 0,
            fields("Oak", "Austin", "TX", "", u"12"_s, false), std::nullopt },
        StepCase { "firstCompanyConsultationWithoutPhone", FirstCompany, 0,
            fields("Oak", "Austin", "TX", "", std::nullopt, true), std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SetupStepFailureText, NamesEachFailureInTheUsersLanguage)
{
    // The language is passed in as an object, so the texts don't depend on the locale of the
    // machine running the tests.
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(setupStepFailureText(english, CompanyNameMissing), u"Please enter company name"_s);
    EXPECT_EQ(setupStepFailureText(english, InvalidPhone), u"Invalid phone number"_s);
    EXPECT_EQ(setupStepFailureText(english, CityOrStateMissing), u"Fill in the required fields"_s);
    // One Spanish text is enough to show that the wording follows the given language and is not
    // fixed to English.
    EXPECT_EQ(setupStepFailureText(AppLocalizations(u"es"_s), InvalidPhone),
        u"Número de teléfono inválido"_s);
}

} // namespace companysetupstepstest
