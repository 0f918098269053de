/*
 * Checks the name, icon and colour a line's type is shown with, in English, one case per row of
 * the table. Types are matched without regard to case, and several of them may share a look. A
 * type that isn't known gets the general icon, no colour of its own and its own text as the name.
 */
#include "presentation/features/quotes/quote_form/quote_line_types.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotelinetypestest {

struct LookCase {
    const char *name;
    const char *type;
    const char *shownAs;
    const char *icon;
    std::optional<QRgb> color; // none: the theme's primary colour
};

class QuoteLineTypeLooks : public testing::TestWithParam<LookCase> { };

TEST_P(QuoteLineTypeLooks, NameIconAndColourComeFromTheTypeInLowerCase)
{
    const LookCase &c = GetParam();
    const QuoteLineTypeLook look
        = quoteLineTypeLook(QString::fromLatin1(c.type), AppLocalizations(u"en"_s));
    EXPECT_EQ(look.name, QString::fromLatin1(c.shownAs));
    EXPECT_EQ(look.icon, QString::fromLatin1(c.icon));
    // Compared as optionals, so a look without a colour differs from one with any colour, black
    // included.
    EXPECT_EQ(look.color, c.color ? std::optional(QColor(*c.color)) : std::nullopt);
}

// "EDGE" and "appliance_edge" end in the same look. Lower case serves only the lookup:
// "Sconce_Light" is not found and comes back with its capitals.
INSTANTIATE_TEST_SUITE_P(Types, QuoteLineTypeLooks,
    testing::Values(
        LookCase { "material", "material", "Material", "layers", fixedcolors::kBlue500 },
        LookCase {
            "edgeInCapitals", "EDGE", "Edge Finish", "border_style", fixedcolors::kPurple500 },
        LookCase { "applianceEdge", "appliance_edge", "Edge Finish", "border_style",
            fixedcolors::kPurple500 },
        LookCase {
            "waterfallLabor", "Waterfall_Labor", "Waterfall", "waves", fixedcolors::kCyan500 },
        LookCase {
            "fabrication", "fabrication", "Manufacturer order", "inventory_2", std::nullopt },
        LookCase { "other", "other", "Other", "inventory_2", std::nullopt },
        LookCase {
            "unknownKeepsItsText", "Sconce_Light", "Sconce_Light", "inventory_2", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotelinetypestest
