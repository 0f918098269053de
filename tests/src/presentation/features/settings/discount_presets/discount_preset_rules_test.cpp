/*
 * Checks the rules of discount presets without a window: how a value is shown, what typed text is
 * accepted, and which fields an edit sends. Typed text goes through keptPresetValue, and what is
 * kept goes through checkPresetInput, which gives either an input or errors for the name and the
 * value. An accepted input is later compared with the stored preset by presetChanges, which sets
 * just the fields that differ.
 */
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/quotes/discount_preset.h"
#include "l10n/app_localizations.h"
#include "presentation/features/settings/discount_presets/discount_preset_manager.h"
#include "presentation/features/settings/discount_presets/discount_preset_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace discountpresetrulestest {

DiscountPreset preset(const char *type, double value)
{
    // isActive isn't set here; the edit test below relies on its default being true.
    DiscountPreset made;
    made.id = u"4"_s;
    made.name = u"Builder"_s;
    made.type = QString::fromLatin1(type);
    made.value = value;
    made.color = u"#FFAA00"_s;
    return made;
}

struct ShownCase {
    const char *name;
    const char *type;
    double value;
    const char *shown;
};

class PresetValueShown : public testing::TestWithParam<ShownCase> { };

TEST_P(PresetValueShown, AsMoneyOrAsAPercentage)
{
    const ShownCase &c = GetParam();
    const CurrencyFormatContext dollars { AppCurrency::usd, LocaleCode::parse(u"en-US"_s) };
    EXPECT_EQ(presetValueText(preset(c.type, c.value), dollars), QString::fromUtf8(c.shown));
}

// A whole percentage has no decimals, another has two: 12 gives 12%, 12.5 gives 12.50%. The type
// volume isn't fixed, so it falls to the percentage side.
INSTANTIATE_TEST_SUITE_P(Types, PresetValueShown,
    testing::Values(ShownCase { "WholePercentage", "percentage", 12, "12%" },
        ShownCase { "FractionalPercentage", "percentage", 12.5, "12.50%" },
        ShownCase { "AnyOtherTypeIsAPercentage", "volume", 7.5, "7.50%" },
        ShownCase { "FixedAmount", "fixed", 1250.75, "$1,250.75" }),
    [](const auto &info) { return std::string(info.param.name); });

// The table's suite is registered as Types/PresetValueShown, so this plain test can share the
// name; it has no parameter.
TEST(PresetValueShown, InTheUsersCurrencyAndLanguage)
{
    const CurrencyFormatContext reais { AppCurrency::brl, LocaleCode::parse(u"pt-BR"_s) };
    // A no-break space stands between the symbol and the amount, so an ordinary space here would
    // fail the comparison.
    EXPECT_EQ(presetValueText(preset("fixed", 1250.75), reais), u"R$\u00a01.250,75"_s);
}

struct InputCase {
    const char *name;
    const char *type;
    const char *typed;
    std::optional<double> taken; // none: refused with the amount message
};

class PresetValueInput : public testing::TestWithParam<InputCase> { };

TEST_P(PresetValueInput, IsANumberFromZeroAndAtMostAHundredPercent)
{
    const AppLocalizations english(u"en"_s);
    const InputCase &c = GetParam();
    // Both steps run in turn, so a row tests their joint result: 19.999 ends as 19.99, 40abc as 40
    // and 12,5 as 12.5.
    const QString kept = keptPresetValue(QString::fromUtf8(c.typed));
    const PresetCheck check
        = checkPresetInput(english, u" Spring "_s, QString::fromLatin1(c.type), kept, true);
    // Asks whether a number is expected, not whether it is zero: the Zero row holds 0 and must be
    // accepted.
    if (!c.taken) {
        EXPECT_EQ(check.valueError, u"Enter amount"_s) << kept.toStdString();
        EXPECT_FALSE(check.input);
        return;
    }
    // Fatal on failure, because the lines below dereference the input.
    ASSERT_TRUE(check.input) << kept.toStdString();
    EXPECT_EQ(check.input->value, *c.taken);
    EXPECT_EQ(check.input->name, u"Spring"_s);
}

INSTANTIATE_TEST_SUITE_P(Values, PresetValueInput,
    testing::Values(InputCase { "AHundredPercent", "percentage", "100", 100 },
        InputCase { "PastAHundredPercent", "percentage", "100.01", std::nullopt },
        InputCase { "AnAmountPastAHundred", "fixed", "350.5", 350.5 },
        InputCase { "Zero", "fixed", "0", 0 }, InputCase { "Empty", "fixed", "", std::nullopt },
        InputCase { "ALonePoint", "percentage", ".", std::nullopt },
        InputCase { "ADecimalComma", "percentage", "12,5", 12.5 },
        InputCase { "ThirdDecimalDropped", "fixed", "19.999", 19.99 },
        InputCase { "LettersAfterTheDigitsDropped", "fixed", "40abc", 40 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PresetNameInput, IsRequired)
{
    const AppLocalizations english(u"en"_s);
    // Spaces alone count as no name. The value 10 is valid and gets no error, but one error is
    // enough to withhold the input.
    const PresetCheck check = checkPresetInput(english, u"   "_s, u"fixed"_s, u"10"_s, true);
    EXPECT_EQ(check.nameError, u"Name is required"_s);
    EXPECT_FALSE(check.valueError);
    EXPECT_FALSE(check.input);
    EXPECT_EQ(checkPresetInput(AppLocalizations(u"pt"_s), {}, u"fixed"_s, u"1"_s, true).nameError,
        u"O nome é obrigatório"_s);
}

TEST(PresetEdit, StartsFromTheStoredValueAndSendsOnlyWhatChanged)
{
    EXPECT_EQ(editablePresetValue(300), u"300.0"_s);
    EXPECT_EQ(editablePresetValue(12.5), u"12.5"_s);
    const DiscountPreset before = preset("fixed", 300);
    const DiscountPresetChanges none
        = presetChanges(before, PresetInput { u"Builder"_s, u"fixed"_s, 300, true });
    // These ask whether a field is set, not what it holds, so an isActive of false would count as
    // a change.
    EXPECT_FALSE(none.name || none.type || none.value || none.color || none.isActive);
    const DiscountPresetChanges some
        = presetChanges(before, PresetInput { u"Builder"_s, u"percentage"_s, 12.5, false });
    EXPECT_EQ(some.type, u"percentage"_s);
    EXPECT_EQ(some.value, 12.5);
    EXPECT_EQ(some.isActive, false);
    // The colour is not edited here: it is never sent, so the preset keeps it.
    EXPECT_FALSE(some.name || some.color);
}

} // namespace discountpresetrulestest
