/*
 * Checks how money text is filtered while it is typed, written from an amount and read back, in
 * both entry modes: cents first, where digits shift in from the right, and as typed, where the
 * user places the separator. The mode is one static flag shared by the whole process and the
 * separators come from the user's language, so tests set both through guard objects that must
 * exist before any text is formatted or parsed. Some tests type into a bound line edit, others
 * call the formatter directly with a text and a cursor position.
 */
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace currencyinputformattertest {

// Sets the shared mode for one scope. The destructor puts back true, not the value found before,
// so guards must not be nested: once an inner one ends, the rest of the outer scope would run as
// typed.
class ModeGuard {
public:
    explicit ModeGuard(bool wholeUnit) { CurrencyInputFormatter::wholeUnitMode = wholeUnit; }
    ~ModeGuard() { CurrencyInputFormatter::wholeUnitMode = true; }
};

// The user's language while it lives; English without one.
class LanguageGuard {
public:
    explicit LanguageGuard(const char *tag)
    {
        // The scope is attached to a window the guard owns, which ties the language to the guard's
        // own lifetime.
        new LocalizationScope(&_window, QLocale(QString::fromLatin1(tag)));
    }

private:
    QWidget _window;
};

// A real line edit with the money filter bound to it, typed into with the keyboard.
class MoneyField {
public:
    explicit MoneyField(const QString &currency, bool allowNegative = false, int decimals = 2)
    {
        InputFormatterBinding::bind(
            &edit, { std::make_shared<CurrencyInputFormatter>(currency, allowNegative, decimals) });
    }

    // Sends one key at a time and notes the text after it, so a test can check the steps in
    // between and not just the final text.
    QStringList typeEach(const QString &keys)
    {
        QStringList seen;
        for (const QChar key : keys) {
            QTest::keyClicks(&edit, QString(key));
            seen.append(edit.text());
        }
        return seen;
    }

    QLineEdit edit;
};

TEST(CurrencyInputFormatterTyping, CentsFirstShiftsEachDigitIn)
{
    ModeGuard mode(false);
    MoneyField field(u"USD"_s);
    // The digits so far are read as cents: after 123 the text is 1.23, after 123456 it is
    // 1,234.56. Backspace takes off the last digit and shifts the others back, which leaves 12345
    // and so 123.45.
    EXPECT_EQ(field.typeEach(u"123456"_s),
        QStringList({ u"0.01"_s, u"0.12"_s, u"1.23"_s, u"12.34"_s, u"123.45"_s, u"1,234.56"_s }));
    QTest::keyClick(&field.edit, Qt::Key_Backspace);
    EXPECT_EQ(field.edit.text(), u"123.45"_s);
}

struct LanguageCase {
    const char *language;
    const char *currency;
    const char *typed; // cents first, "123456"
    const char *written; // format of -1234.5
};

class CurrencyInputFormatterLanguage : public testing::TestWithParam<LanguageCase> { };

// The separators are the user's language's, whatever the currency: euros and reais in English
// read as dollars do.
TEST_P(CurrencyInputFormatterLanguage, WritesTheSeparatorsOfTheUsersLanguage)
{
    const LanguageCase &c = GetParam();
    LanguageGuard language(c.language);
    ModeGuard mode(false);
    const QString currency = QString::fromLatin1(c.currency);
    MoneyField field(currency);
    EXPECT_EQ(field.typeEach(u"123456"_s).last(), QString::fromUtf8(c.typed));
    // In cents mode only the digits and the sign matter for reading, so 1,234.56 and 1.234,56 both
    // come to 123456 cents.
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(field.edit.text()), 1234.56);
    EXPECT_EQ(CurrencyInputFormatter::format(currency, -1234.5), QString::fromUtf8(c.written));
}

// The language and currency together name the test, as in pt_BR_EUR; the pair has to be unique,
// since neither is so alone.
INSTANTIATE_TEST_SUITE_P(Languages, CurrencyInputFormatterLanguage,
    testing::Values(LanguageCase { "en_US", "USD", "1,234.56", "-1,234.50" },
        LanguageCase { "en_US", "EUR", "1,234.56", "-1,234.50" },
        LanguageCase { "en_US", "BRL", "1,234.56", "-1,234.50" },
        LanguageCase { "pt_BR", "USD", "1.234,56", "-1.234,50" },
        LanguageCase { "pt_BR", "EUR", "1.234,56", "-1.234,50" },
        LanguageCase { "pt_BR", "BRL", "1.234,56", "-1.234,50" },
        LanguageCase { "es_ES", "USD", "1.234,56", "-1.234,50" },
        LanguageCase { "es_ES", "EUR", "1.234,56", "-1.234,50" },
        LanguageCase { "es_ES", "BRL", "1.234,56", "-1.234,50" }),
    [](const auto &info) { return std::string(info.param.language) + "_" + info.param.currency; });

TEST(CurrencyInputFormatterTyping, NegativeOnlyWhenAllowed)
{
    ModeGuard mode(false);
    MoneyField refusing(u"USD"_s);
    // A refused minus leaves the field empty and does not affect the digit after it. When allowed,
    // it stands alone until a digit comes, then gives -0.01.
    EXPECT_EQ(refusing.typeEach(u"-1"_s), QStringList({ u""_s, u"0.01"_s }));
    MoneyField allowing(u"USD"_s, true);
    EXPECT_EQ(allowing.typeEach(u"-1"_s), QStringList({ u"-"_s, u"-0.01"_s }));
}

// A filled amount keeps its groups while an edit leaves them whole, and reads as the amount.
TEST(CurrencyInputFormatterTyping, AsTypedKeepsAPrefilledAmountGrouped)
{
    ModeGuard mode(true);
    MoneyField field(u"USD"_s);
    field.edit.setText(CurrencyInputFormatter::format(u"USD"_s, 1234.5));
    EXPECT_EQ(field.edit.text(), u"1,234.50"_s);
    field.edit.end(false);
    QTest::keyClick(&field.edit, Qt::Key_Backspace);
    // Taking the last 0 off 1,234.50 leaves the group of three whole, so the comma stays.
    EXPECT_EQ(field.edit.text(), u"1,234.5"_s);
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(field.edit.text()), 1234.5);
}

// An edit that breaks a group drops the groups, the cursor staying after what was typed.
TEST(CurrencyInputFormatterTyping, AsTypedEditInsideAPrefilledAmountKeepsTheCursor)
{
    LanguageGuard language("pt_BR");
    ModeGuard mode(true);
    const CurrencyInputFormatter formatter(u"BRL"_s);
    // Each pair is a text and its cursor, before and after the edit. A 9 typed after the 1 gives
    // 19.234,50, still well grouped, so text and cursor stay as they are.
    EXPECT_EQ(formatter.formatEditUpdate({ u"1.234,50"_s, 1 }, { u"19.234,50"_s, 2 }),
        (TextEditValue { u"19.234,50"_s, 2 }));
    // Here the 9 lands inside the group and makes it four digits long, so the point is dropped. It
    // stood before the cursor, which moves from 4 to 3 to stay behind the 9.
    EXPECT_EQ(formatter.formatEditUpdate({ u"1.234,50"_s, 3 }, { u"1.2934,50"_s, 4 }),
        (TextEditValue { u"12934,50"_s, 3 }));
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(u"19.234,50"_s), 19234.5);
}

struct EditCase {
    const char *name;
    bool wholeUnit;
    QString currency;
    const char *language; // the user's
    bool allowNegative;
    QString typed;
    QString kept;
};

class CurrencyEditTest : public testing::TestWithParam<EditCase> { };

TEST_P(CurrencyEditTest, KeepsTheFilteredText)
{
    const EditCase &c = GetParam();
    LanguageGuard language(c.language);
    ModeGuard mode(c.wholeUnit);
    const CurrencyInputFormatter formatter(c.currency, c.allowNegative);
    // The old value is empty, so the whole text arrives in a single edit, as if pasted, with the
    // cursor at its end.
    const TextEditValue kept = formatter.formatEditUpdate({}, TextEditValue::atEnd(c.typed));
    EXPECT_EQ(kept.text, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Edits, CurrencyEditTest,
    testing::Values(
        EditCase { "centsDeleteLast", false, u"USD"_s, "en_US", false, u"12.3"_s, u"1.23"_s },
        EditCase { "centsLettersOnly", false, u"USD"_s, "en_US", false, u"abc"_s, u""_s },
        EditCase { "centsMinusAnywhere", false, u"USD"_s, "en_US", true, u"12-5"_s, u"-1.25"_s },
        EditCase { "centsUnknownCurrencyIsDollar", false, u"XYZ"_s, "en_US", false, u"123456"_s,
            u"1,234.56"_s },
        EditCase { "typedCommaBecomesPoint", true, u"USD"_s, "en_US", false, u"25,5"_s, u"25.5"_s },
        EditCase {
            "typedThirdDecimalDropped", true, u"USD"_s, "en_US", false, u"25.555"_s, u"25.55"_s },
        EditCase {
            "typedSecondSeparatorDropped", true, u"USD"_s, "en_US", false, u"2.5.1"_s, u"2.51"_s },
        EditCase { "typedPointBecomesComma", true, u"EUR"_s, "pt_BR", false, u"25.5"_s, u"25,5"_s },
        EditCase { "typedEurosInEnglishKeepThePoint", true, u"EUR"_s, "en_US", false, u"25,5"_s,
            u"25.5"_s },
        EditCase { "typedLeadingMinusAllowed", true, u"USD"_s, "en_US", true, u"-25"_s, u"-25"_s },
        EditCase { "typedLeadingMinusRefused", true, u"USD"_s, "en_US", false, u"-25"_s, u"25"_s },
        EditCase { "typedInnerMinusDropped", true, u"USD"_s, "en_US", true, u"2-5"_s, u"25"_s },
        EditCase {
            "typedPrefilledDollars", true, u"USD"_s, "en_US", false, u"1,234.501"_s, u"1234.50"_s },
        EditCase {
            "typedPrefilledReais", true, u"BRL"_s, "pt_BR", false, u"1.234,509"_s, u"1234,50"_s },
        EditCase { "typedGroupAfterDecimalIsNoGroup", true, u"USD"_s, "en_US", false, u"1.2,3"_s,
            u"1.23"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct ParseCase {
    const char *name;
    bool wholeUnit;
    QString text;
    double amount;
};

class CurrencyParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(CurrencyParseTest, ReadsTheAmount)
{
    const ParseCase &c = GetParam();
    ModeGuard mode(c.wholeUnit);
    // No currency or language is passed, so as typed the text alone has to tell groups from
    // decimals.
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(c.text), c.amount);
}

// As typed, a lone separator followed by exactly three digits marks a group, so 1.234 is 1234
// while 1.2345 and 1,50 keep their decimals. With both kinds present the last one is the decimal
// separator. Empty or unreadable text gives 0 and no error.
INSTANTIATE_TEST_SUITE_P(Texts, CurrencyParseTest,
    testing::Values(ParseCase { "centsDigits", false, u"1234"_s, 12.34 },
        ParseCase { "centsFormatted", false, u"1,234.56"_s, 1234.56 },
        ParseCase { "centsMinus", false, u"-5"_s, -0.05 },
        ParseCase { "centsEmpty", false, u""_s, 0 },
        ParseCase { "centsReadsWholeTextAsCents", false, u"25"_s, 0.25 },
        ParseCase { "typedWhole", true, u"25"_s, 25 },
        ParseCase { "typedPoint", true, u"1.5"_s, 1.5 },
        ParseCase { "typedComma", true, u"1,50"_s, 1.5 },
        ParseCase { "typedThousandsPoint", true, u"1.234"_s, 1234 },
        ParseCase { "typedFourDecimals", true, u"1.2345"_s, 1.2345 },
        ParseCase { "typedBothSeparators", true, u"1.234,56"_s, 1234.56 },
        ParseCase { "typedManyGroups", true, u"12.345.678"_s, 12345678 },
        ParseCase { "typedPrefilled", true, u"1,234.50"_s, 1234.5 },
        ParseCase { "typedMinus", true, u"-7,5"_s, -7.5 },
        ParseCase { "typedUnreadable", true, u"abc"_s, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// A unit price typed as written takes up to four decimals; cents-first still reads the digits
// typed as cents.
TEST(CurrencyInputFormatterTyping, AUnitPriceTakesFourDecimalsAsTyped)
{
    constexpr int kDecimals = CurrencyInputFormatter::kUnitPriceDecimals;
    {
        // The inner block ends this guard before the next one is made; its destructor sets the
        // mode to true, which would otherwise undo the false set below.
        ModeGuard mode(true);
        MoneyField field(u"USD"_s, true, kDecimals);
        // The fifth decimal is refused as it is typed, so the 7 is lost and the 6 is not rounded
        // up.
        EXPECT_EQ(field.typeEach(u"-12.34567"_s).last(), u"-12.3456"_s);
        EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(field.edit.text(), kDecimals), -12.3456);
    }
    ModeGuard mode(false);
    MoneyField field(u"USD"_s, true, kDecimals);
    EXPECT_EQ(field.typeEach(u"1234"_s).last(), u"12.34"_s);
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(field.edit.text(), kDecimals), 12.34);
}

struct UnitPriceCase {
    const char *name;
    bool wholeUnit;
    const char *language;
    double stored;
    QString shown;
    // Differs from stored only when the price has more than four decimals: 3.71619 is shown as
    // 3.7162 and reads back as that.
    double readBack;
};

class UnitPriceText : public testing::TestWithParam<UnitPriceCase> { };

// A stored unit price shows with every decimal it has up to four and reads back as stored, in
// either mode: a price of a fraction of a cent saved again unchanged keeps its line's total.
TEST_P(UnitPriceText, ShowsAndReadsBackTheStoredPrice)
{
    const UnitPriceCase &c = GetParam();
    LanguageGuard language(c.language);
    ModeGuard mode(c.wholeUnit);
    constexpr int kDecimals = CurrencyInputFormatter::kUnitPriceDecimals;
    const QString text = CurrencyInputFormatter::format(u"USD"_s, c.stored, kDecimals);
    EXPECT_EQ(text, c.shown);
    // The decimals must be passed here too. With four allowed, 10.015 is read as ten and a
    // fraction, although as typed with the default two a point before three digits marks a group.
    // In cents mode the three decimals are respected as well, and not taken as 10015 cents.
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(text, kDecimals), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Prices, UnitPriceText,
    testing::Values(
        UnitPriceCase { "centsFirstSubCent", false, "en_US", 10.015, u"10.015"_s, 10.015 },
        UnitPriceCase { "typedSubCent", true, "en_US", 10.015, u"10.015"_s, 10.015 },
        UnitPriceCase {
            "groupedFourDecimals", false, "en_US", 1234.5678, u"1,234.5678"_s, 1234.5678 },
        UnitPriceCase { "wholeCentsKeepTwo", false, "en_US", 45, u"45.00"_s, 45 },
        UnitPriceCase { "creditOfThousandths", true, "en_US", -0.125, u"-0.125"_s, -0.125 },
        UnitPriceCase { "beyondFourRounded", false, "en_US", 3.71619, u"3.7162"_s, 3.7162 },
        UnitPriceCase { "portuguese", false, "pt_BR", -1234.5678, u"-1.234,5678"_s, -1234.5678 },
        UnitPriceCase { "portugueseTyped", true, "pt_BR", 0.125, u"0,125"_s, 0.125 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CurrencyInputFormatterFormat, WritesTwoDecimalsGrouped)
{
    EXPECT_EQ(CurrencyInputFormatter::format(u"USD"_s, 1234567.891), u"1,234,567.89"_s);
    // Made after the first check because it changes the language for the rest of the test.
    LanguageGuard language("pt_BR");
    EXPECT_EQ(CurrencyInputFormatter::format(u"BRL"_s, -1234.5), u"-1.234,50"_s);
}

} // namespace currencyinputformattertest
