/*
 * Checks the sign-in field rules as plain functions, without a page. Each case hands one rule a
 * value and compares the answer with a localized message, or with an empty text when the value
 * passes. A separate test covers how a message from the server is combined with the answer of a
 * local rule.
 */
#include "presentation/common/sign_in/sign_in_validators.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Rule = std::function<QString(const AppLocalizations &, const QString &)>;

// The expected message is kept as a function of the localizations and not as a text, so that it is
// resolved only inside the test, with the English texts made there.
struct RuleCase {
    const char *name;
    Rule rule;
    QString value;
    testsupport::CaseCall<QString(const AppLocalizations &)> expected; // empty: the value passes
};

class SignInValidators : public testing::TestWithParam<RuleCase> { };

TEST_P(SignInValidators, AnswerTheFieldMessageOrPass)
{
    const RuleCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    // A passing value is compared with QString(), which equals any empty QString, null or not.
    EXPECT_EQ(c.rule(l10n, c.value), c.expected ? c.expected(l10n) : QString());
}

// One common function type lets different rules share a table. The cases show how the email rules
// differ: the first wants a dot in the domain, the optional one also passes an empty value, and
// the loose one is content with an at sign, so "ana@shop" fails the first two and passes the
// third.
const Rule kEmail = signinvalidators::email;
const Rule kOptionalEmail = signinvalidators::optionalEmail;
const Rule kLooseEmail = signinvalidators::emailWithAtSign;
const Rule kPassword = signinvalidators::password;
const Rule kRequiredPassword = signinvalidators::requiredPassword;
const Rule kName = signinvalidators::name;

// The limits are tested on both sides: 7 characters fail and 8 pass, even 8 blanks. Blanks count
// for names as well: "Jo" has 2 characters and fails, while "  Jo" has 4 and passes the minimum of
// 3.
INSTANTIATE_TEST_SUITE_P(Rules, SignInValidators,
    testing::Values(RuleCase { "emailEmpty", kEmail, {}, &texts::pleaseEnterEmail },
        RuleCase { "emailWithoutDomainDot", kEmail, u"ana@shop"_s, &texts::pleaseEnterValidEmail },
        RuleCase {
            "emailWithBlank", kEmail, u"ana maria@shop.com"_s, &texts::pleaseEnterValidEmail },
        RuleCase {
            "emailWithTwoAtSigns", kEmail, u"a@b@shop.com"_s, &texts::pleaseEnterValidEmail },
        RuleCase { "emailWellFormed", kEmail, u"ana@shop.com"_s, {} },
        RuleCase { "emailOfOneCharacterParts", kEmail, u"a@b.c"_s, {} },
        RuleCase {
            "emailWithLeadingBlank", kEmail, u" ana@shop.com"_s, &texts::pleaseEnterValidEmail },
        RuleCase {
            "emailWithAtSignsInARow", kEmail, u"ana@@shop.com"_s, &texts::pleaseEnterValidEmail },
        RuleCase { "optionalEmailEmptyAccepted", kOptionalEmail, {}, {} },
        RuleCase { "optionalEmailStillChecked", kOptionalEmail, u"ana@shop"_s,
            &texts::pleaseEnterValidEmail },
        RuleCase { "signInEmailNeedsOnlyAnAtSign", kLooseEmail, u"ana@shop"_s, {} },
        RuleCase { "signInEmailWithoutAtSign", kLooseEmail, u"ana.shop.com"_s,
            &texts::pleaseEnterValidEmail },
        RuleCase { "signInEmailEmpty", kLooseEmail, {}, &texts::pleaseEnterEmail },
        RuleCase { "passwordOfSevenRefused", kPassword, u"abcdefg"_s, &texts::passwordMinLength8 },
        RuleCase { "passwordOfEightAccepted", kPassword, u"abcdefgh"_s, {} },
        RuleCase { "passwordOfEightBlanksAccepted", kPassword, u"        "_s, {} },
        RuleCase { "passwordEmpty", kPassword, {}, &texts::pleaseEnterPassword },
        RuleCase { "signInPasswordAnyLength", kRequiredPassword, u"abc"_s, {} },
        RuleCase { "signInPasswordEmpty", kRequiredPassword, {}, &texts::pleaseEnterPassword },
        RuleCase { "nameOfTwoRefused", kName, u"Jo"_s, &texts::nameMinLength },
        RuleCase { "nameOfTwoLettersAndBlanksAccepted", kName, u"  Jo"_s, {} },
        RuleCase { "nameEmpty", kName, {}, &texts::pleaseEnterName }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SignInValidatorsServerError, TheServerMessageWinsOverAPassingValue)
{
    const QMap<QString, QString> errors { { u"email"_s, u"The email has already been taken."_s } };
    EXPECT_EQ(signinvalidators::withServerError(errors, u"email"_s, {}),
        u"The email has already been taken."_s);
    // The map has no entry for "name", so the local message comes through unchanged.
    EXPECT_EQ(signinvalidators::withServerError(errors, u"name"_s, u"local"_s), u"local"_s);
    // Without any server errors an empty local answer stays empty, so the field passes.
    EXPECT_EQ(signinvalidators::withServerError(std::nullopt, u"email"_s, {}), QString());
}

} // namespace
