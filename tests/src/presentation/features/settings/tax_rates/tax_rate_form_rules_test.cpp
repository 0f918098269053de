/*
 * Tests the rules between the typed text of a tax rate form and the rate itself, without opening a
 * window. keptPercentText and keptStateText cut down what is typed, checkTaxRateForm yields either
 * a rate or the refused field with its message, and taxRateEdit turns the input into changes to a
 * stored rate. taxRateFormText goes the other way and fills the form from a rate.
 */
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "presentation/features/settings/tax_rates/tax_rate_manager.h"

#include "data/models/billing/tax_rate.h"
#include "l10n/app_localizations.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taxrateformrulestest {

// The percentage decides which half of a row counts. Without one only refusedField is compared, so
// refused rows leave out the last two members, which are then empty; with one, refusedField is
// ignored.
struct FormCase {
    const char *name;
    TaxRateFormText form;
    std::optional<double> percentage; // none: refused
    const char *refusedField;
    std::optional<QString> state;
    std::optional<QString> description;
};

class TaxRateFormRead : public testing::TestWithParam<FormCase> { };

TEST_P(TaxRateFormRead, ReadsTheRateOrNamesTheFieldRefused)
{
    const FormCase &c = GetParam();
    const TaxRateFormCheck check = checkTaxRateForm(AppLocalizations(u"en"_s), c.form);
    if (!c.percentage) {
        EXPECT_FALSE(check.rate.has_value());
        EXPECT_EQ(check.field, QString::fromLatin1(c.refusedField));
        return;
    }
    // Stops here on a refusal, since the lines below dereference the rate.
    ASSERT_TRUE(check.rate.has_value()) << check.message.toStdString();
    EXPECT_DOUBLE_EQ(check.rate->taxPercentage, *c.percentage);
    EXPECT_EQ(check.rate->state, c.state);
    EXPECT_EQ(check.rate->description, c.description);
}

// The first row shows the tidying: state "ma" becomes "MA" and "  Boston " becomes "Boston", while
// a description of blanks reads as none. Both ends of the range are accepted, 0 and 100, but
// 100.0001 is not. A lone decimal mark has no digit and is refused like empty text.
INSTANTIATE_TEST_SUITE_P(Forms, TaxRateFormRead,
    testing::Values(
        FormCase { "pointDecimals", { u" MA Sales Tax "_s, u"6.25"_s, u"ma"_s, u"  Boston "_s },
            6.25, "", u"MA"_s, u"Boston"_s },
        FormCase { "commaDecimals", { u"Imposto"_s, u"6,25"_s, {}, u"   "_s }, 6.25, "", {}, {} },
        FormCase { "zero", { u"Exempt"_s, u"0"_s }, 0.0, "", {}, {} },
        FormCase { "hundred", { u"Duty"_s, u"100"_s }, 100.0, "", {}, {} },
        FormCase { "fourDecimals", { u"Austin"_s, u"8.2575"_s }, 8.2575, "", {}, {} },
        FormCase { "blankName", { u"   "_s, u"6.25"_s }, {}, "name" },
        FormCase { "justAboveHundred", { u"Duty"_s, u"100.0001"_s }, {}, "percentage" },
        FormCase { "empty", { u"Duty"_s, u""_s }, {}, "percentage" },
        FormCase { "lonePoint", { u"Duty"_s, u"."_s }, {}, "percentage" },
        FormCase { "lonecomma", { u"Duty"_s, u","_s }, {}, "percentage" },
        FormCase { "negative", { u"Duty"_s, u"-1"_s }, {}, "percentage" },
        // "1.234,5" would read as a thousand and more: a rate has one decimal mark.
        FormCase { "groupedThousands", { u"Duty"_s, u"1.234,5"_s }, {}, "percentage" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TaxRateFormRead, TheRefusalsReadAsTheUserIsToldThem)
{
    // The message comes from the localizations passed in, so the same blank name is refused in
    // English or in Portuguese.
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(checkTaxRateForm(english, { u""_s, u"5"_s }).message, u"Name is required"_s);
    EXPECT_EQ(checkTaxRateForm(english, { u"Duty"_s, u"101"_s }).message,
        u"Tax percentage must be between 0 and 100"_s);
    EXPECT_EQ(checkTaxRateForm(AppLocalizations(u"pt"_s), { u""_s, u"5"_s }).message,
        u"O nome é obrigatório"_s);
}

// One typed text goes through both filters; percent and state are what each of them should keep.
struct KeptCase {
    const char *typed;
    const char *percent;
    const char *state;
};

class TaxRateTyping : public testing::TestWithParam<KeptCase> { };

TEST_P(TaxRateTyping, KeepsOnlyWhatTheFieldTakes)
{
    // Read as UTF-8 because "São" is not ASCII.
    const QString typed = QString::fromUtf8(GetParam().typed);
    EXPECT_EQ(keptPercentText(typed), QString::fromUtf8(GetParam().percent));
    EXPECT_EQ(keptStateText(typed), QString::fromUtf8(GetParam().state));
}

// The percentage ends at the first character that does not fit: "1.2.3" gives "1.2", not "1.23",
// and "-5" gives nothing. It also stops after four decimals. The state instead skips what is no
// plain letter and goes on, so "m1a" gives "ma", and it stops at two letters. Case is kept as
// typed here.
INSTANTIATE_TEST_SUITE_P(Typing, TaxRateTyping,
    testing::Values(KeptCase { "6.25", "6.25", "" }, KeptCase { "6,25", "6,25", "" },
        KeptCase { "8.123456", "8.1234", "" }, KeptCase { "-5", "", "" },
        KeptCase { "1.2.3", "1.2", "" }, KeptCase { "12,5.1", "12,5", "" },
        KeptCase { "7%", "7", "" }, KeptCase { "ma", "", "ma" }, KeptCase { "m1a", "", "ma" },
        KeptCase { "Mass", "", "Ma" }, KeptCase { "São", "", "So" }));

TEST(TaxRateFormEdit, StartsFromTheRateInTheReadersDecimals)
{
    TaxRate whole;
    whole.name = u"Duty"_s;
    // A whole number is still shown with one decimal, 7 as "7.0".
    whole.taxPercentage = 7;
    EXPECT_EQ(taxRateFormText(whole, QLocale(QLocale::English)).percentage, u"7.0"_s);
    TaxRate boston;
    boston.name = u"MA Sales Tax"_s;
    boston.taxPercentage = 6.25;
    boston.state = u"MA"_s;
    boston.isActive = false;
    // The reader's locale picks the decimal mark, so 6.25 is filled in as "6,25" in Portuguese.
    const TaxRateFormText form = taxRateFormText(boston, QLocale(u"pt"_s));
    EXPECT_EQ(form.percentage, u"6,25"_s);
    EXPECT_EQ(form.state, u"MA"_s);
    EXPECT_TRUE(form.description.isEmpty());
    EXPECT_FALSE(form.isActive);
}

TEST(TaxRateFormEdit, AnEmptiedStateIsClearedAndAnEmptiedDescriptionKept)
{
    const TaxRateChanges emptied
        = taxRateEdit(TaxRateInput { .name = u"Duty"_s, .taxPercentage = 5, .isActive = true });
    // A missing state has to be cleared by its own flag, because an empty optional alone means no
    // change. The description has no such flag set here, so a missing one leaves the stored text
    // alone.
    EXPECT_TRUE(emptied.clearState);
    EXPECT_FALSE(emptied.state.has_value());
    EXPECT_FALSE(emptied.description.has_value());
    const TaxRateChanges filled = taxRateEdit(TaxRateInput {
        .name = u"Duty"_s, .taxPercentage = 5, .state = u"RI"_s, .description = u"Port"_s });
    EXPECT_FALSE(filled.clearState);
    EXPECT_EQ(filled.state, u"RI"_s);
    EXPECT_EQ(filled.description, u"Port"_s);
}

} // namespace taxrateformrulestest
