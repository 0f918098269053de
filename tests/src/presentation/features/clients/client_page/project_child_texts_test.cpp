/*
 * Pins the texts and colours that stand for a project's records: the name of a record, the wording
 * and colour of its status, and its amount when money is hidden. The helpers are called directly
 * with literal input, so the expected values show the rules.
 */
#include "presentation/features/clients/client_page/project_child_texts.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/quotes/quote.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectchildtextstest {

TEST(ProjectChildTexts, ARecordWithoutANumberIsNamedByTheStartOfItsId)
{
    // An empty number counts as missing. The id is cut to eight characters, so abcdef123456 gives
    // #abcdef12, and a shorter id is used whole.
    EXPECT_EQ(projectchild::numberOrShortId(u"Q-0042"_s, u"abcdef123456"_s), u"Q-0042"_s);
    EXPECT_EQ(projectchild::numberOrShortId(std::nullopt, u"abcdef123456"_s), u"#abcdef12"_s);
    EXPECT_EQ(projectchild::numberOrShortId(u""_s, u"abc"_s), u"#abc"_s);
}

TEST(ProjectChildTexts, StatusesReadInCapitalsWithoutSeparators)
{
    // The underscore is dropped and leaves no space, so the two words run together.
    EXPECT_EQ(projectchild::capitals(u"partially_paid"_s), u"PARTIALLYPAID"_s);
    EXPECT_EQ(projectchild::capitals(u"superseded"_s), u"SUPERSEDED"_s);
}

struct ContractCase {
    const char *status;
    const char *label;
    QRgb colour;
};

class ContractTiles : public testing::TestWithParam<ContractCase> { };

TEST_P(ContractTiles, CarryTheirStatus)
{
    const QString status = QString::fromLatin1(GetParam().status);
    EXPECT_EQ(projectchild::contractStatusLabel(status), QString::fromLatin1(GetParam().label));
    EXPECT_EQ(projectchild::contractColor(status), GetParam().colour);
}

// Expired and cancelled keep the status itself as their label, in lower case. Draft and cancelled
// share a grey, so colour alone doesn't tell them apart.
INSTANTIATE_TEST_SUITE_P(Statuses, ContractTiles,
    testing::Values(ContractCase { "draft", "Draft", fixedcolors::kGrey500 },
        ContractCase { "sent", "Sent", fixedcolors::kBlue500 },
        ContractCase { "viewed", "Viewed", fixedcolors::kBlue700 },
        ContractCase { "signed", "Signed", fixedcolors::kGreen500 },
        ContractCase { "expired", "expired", fixedcolors::kOrange500 },
        ContractCase { "cancelled", "cancelled", fixedcolors::kGrey500 }),
    [](const auto &info) { return std::string(info.param.status); });

TEST(ProjectChildTexts, QuoteColoursFollowTheirStatus)
{
    EXPECT_EQ(projectchild::quoteColor(QuoteStatus::Rejected), fixedcolors::kRed600);
    EXPECT_EQ(projectchild::quoteColor(QuoteStatus::Superseded), fixedcolors::kGrey500);
    EXPECT_EQ(projectchild::quoteColor(QuoteStatus::Accepted), fixedcolors::kGreen500);
}

TEST(ProjectChildTexts, HiddenMoneyReadsAsStarsWhateverTheAmount)
{
    const CurrencyFormatContext dollars = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    EXPECT_EQ(projectchild::amount(1234.5, false, dollars), u"***"_s);
    EXPECT_EQ(projectchild::amount(0, false, dollars), u"***"_s);
    EXPECT_EQ(projectchild::amount(1234.5, true, dollars), dollars.format(1234.5));
    // Rules out a formatter that itself gives stars, which the comparison above would let through.
    EXPECT_NE(projectchild::amount(1234.5, true, dollars), u"***"_s);
}

} // namespace projectchildtextstest
