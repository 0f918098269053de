/*
 * Checks the rules behind the document numbering form: the code shown as a preview, the project
 * prefix kept while typing, the check of a starting number, and the changes that are sent. They
 * are plain functions on text, numbers and JSON, so no window or backend is needed. Most run from
 * tables of cases, where the case name becomes the test name.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace documentnumberingrulestest {

using Json = nlohmann::ordered_json;

// The width is the least number of digits: shorter numbers get leading zeros, longer ones are not
// cut.
struct PreviewCase {
    const char *name;
    const char *prefix;
    int width;
    const char *typed;
    const char *shown;
};

class NumberPreview : public testing::TestWithParam<PreviewCase> { };

TEST_P(NumberPreview, GivesTheCodeTheStartingNumberPrints)
{
    const PreviewCase &c = GetParam();
    // The year is passed in, so the expected codes do not change with the calendar.
    EXPECT_EQ(documentNumberPreview(
                  QString::fromUtf8(c.prefix), 2027, c.width, QString::fromUtf8(c.typed)),
        QString::fromUtf8(c.shown));
}

// With width 5 the number 7 prints as 00007, with width 4 as 0007, and 123456 stays whole. Text
// that is no number previews as 1.
INSTANTIATE_TEST_SUITE_P(Kinds, NumberPreview,
    testing::Values(PreviewCase { "QuotesPadToFive", "Q-", 5, "7", "Q-2027-00007" },
        PreviewCase { "OrdersPadToFour", "O-", 4, "7", "O-2027-0007" },
        PreviewCase { "InvoicesPadToFour", "INV-", 4, "120", "INV-2027-0120" },
        PreviewCase { "PaymentsPadToFour", "PAY-", 4, "1", "PAY-2027-0001" },
        PreviewCase { "ALongerNumberIsShownWhole", "INV-", 4, "123456", "INV-2027-123456" },
        PreviewCase { "AnEmptyFieldPreviewsOne", "Q-", 5, "", "Q-2027-00001" },
        PreviewCase { "WordsPreviewOne", "O-", 4, "ten", "O-2027-0001" }),
    [](const auto &info) { return std::string(info.param.name); });

struct ProjectCase {
    const char *name;
    const char *prefix;
    const char *typed;
    const char *shown;
};

class ProjectPreview : public testing::TestWithParam<ProjectCase> { };

TEST_P(ProjectPreview, UpperCasesThePrefixWithoutDashes)
{
    const ProjectCase &c = GetParam();
    EXPECT_EQ(projectCodePreview(QString::fromUtf8(c.prefix), QString::fromUtf8(c.typed)),
        QString::fromUtf8(c.shown));
}

// Blanks around the prefix and dashes inside it are dropped before upper-casing, so p-r gives PR.
// The number is padded to five digits.
INSTANTIATE_TEST_SUITE_P(Prefixes, ProjectPreview,
    testing::Values(ProjectCase { "TypedInLowerCase", "prj1", "42", "PRJ1-00042" },
        ProjectCase { "DashesDropped", " p-r ", "3", "PR-00003" },
        ProjectCase { "EmptyIsP", "", "1", "P-00001" },
        ProjectCase { "NoNumberIsOne", "KIT", "", "KIT-00001" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectPrefix, KeepsLettersAndDigitsUpToTen)
{
    // The case is kept here; upper-casing is left to the preview.
    EXPECT_EQ(keptProjectPrefix(u"prj-1"_s), u"prj1"_s);
    // The space and the accented letter are both dropped, so only the o of the last syllable
    // remains.
    EXPECT_EQ(keptProjectPrefix(u"Cozinha São"_s), u"CozinhaSo"_s);
    EXPECT_EQ(keptProjectPrefix(u"ABCDEFGHIJKL"_s), u"ABCDEFGHIJ"_s);
}

struct StartCase {
    const char *name;
    const char *typed;
    // None means that the next number is not known, and then only the lower limit of one applies.
    std::optional<qint64> next;
    std::optional<QString> error;
};

class StartingNumber : public testing::TestWithParam<StartCase> { };

TEST_P(StartingNumber, IsAWholeNumberFromOneNotBelowTheNext)
{
    const AppLocalizations english(u"en"_s);
    const StartCase &c = GetParam();
    EXPECT_EQ(startingNumberError(english, QString::fromUtf8(c.typed), c.next), c.error);
}

// With 120 as the next number, 119 is refused and 120 itself is accepted. Zero is refused even
// when no next number is known.
INSTANTIATE_TEST_SUITE_P(Typed, StartingNumber,
    testing::Values(
        StartCase { "BelowTheNext", "119", 120, u"Cannot be less than current (120)"_s },
        StartCase { "TheNextItself", "120", 120, std::nullopt },
        StartCase { "Zero", "0", std::nullopt, u"Starting number"_s },
        StartCase { "EmptyIsRefused", "", 5, u"Starting number"_s },
        StartCase { "NoNextKnown", "3", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NumberingChanges, SendOnlyWhatChangedWithThePrefixAsTyped)
{
    const DocumentNumbering stored;
    DocumentNumbering typed = stored;
    EXPECT_TRUE(numberingChanges(stored, typed).empty());
    typed.invoiceStart = 500;
    typed.projectPrefix = u" prj1 "_s;
    // This JSON type keeps the order of its members and compares it too, so the invoice start must
    // come first. The prefix is sent without its blanks but still in lower case.
    EXPECT_EQ(numberingChanges(stored, typed),
        Json::parse(R"({"invoice_number_start":500,"project_code_prefix":"prj1"})"));
    // A prefix of blanks alone is not sent, while the changed invoice start still is.
    typed.projectPrefix = u"  "_s;
    EXPECT_EQ(numberingChanges(stored, typed), Json::parse(R"({"invoice_number_start":500})"));
}

TEST(NextNumbers, AMissingEntryOrMemberIsNone)
{
    // The order's number is text and the invoice entry is a list, so both read as none. The
    // project entry has no number but keeps its formatted code, as the two members are read
    // separately.
    const NextDocumentNumbers next = NextDocumentNumbers::fromJson(Json::parse(
        R"({"quote":{"next_number":120,"formatted":"Q-2027-00120"},"order":{"next_number":"3"},)"
        R"("invoice":[],"project":{"formatted":"P-00009"}})"));
    EXPECT_EQ(next.quote, (NextDocumentNumber { 120, u"Q-2027-00120"_s }));
    EXPECT_EQ(next.order, NextDocumentNumber {});
    EXPECT_EQ(next.invoice, NextDocumentNumber {});
    EXPECT_EQ(next.payment, NextDocumentNumber {});
    EXPECT_EQ(next.project, (NextDocumentNumber { std::nullopt, u"P-00009"_s }));
    // A null document gives the same result as one without entries.
    EXPECT_EQ(NextDocumentNumbers::fromJson(Json()), NextDocumentNumbers {});
}

} // namespace documentnumberingrulestest
