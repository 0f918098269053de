/*
 * Pins down the HTML snippet that a company pastes into its website to show the quote widget. The
 * tests start from values with just a company id, change a few of them, and compare the generated
 * text: whole for the defaults, and cut down to the optional attribute lines for the table of
 * changes. Others check that text values are escaped inside their attributes and how a colour is
 * written.
 */
#include "presentation/features/company/screens/widget/quote_widget_embed_code.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace quotewidgetembedtest {

// The snippet's script address is built on this origin, followed by /widget/quote.js.
const QString kOrigin = u"https://torvanel.test"_s;

// Sets the company id alone; theme, language, colour, padding and radius come from the struct's
// own defaults.
QuoteWidgetEmbedValues defaults()
{
    return { .companyId = u"42"_s };
}

TEST(QuoteWidgetEmbedCode, TheDefaultStateHasFourAttributesClosedAfterTheColour)
{
    // Line breaks and indentation count in this comparison. The tag closes right after the colour,
    // since no optional line is due.
    EXPECT_EQ(buildQuoteWidgetEmbedCode(defaults(), kOrigin),
        u"<!-- Torvanel Quote Widget -->\n"
        "<div id=\"tv-quote-widget\"\n"
        "     data-company-id=\"42\"\n"
        "     data-theme=\"auto\"\n"
        "     data-lang=\"en\"\n"
        "     data-color=\"#22384F\">\n"
        "</div>\n"
        "<script src=\"https://torvanel.test/widget/quote.js\" async></script>\n"
        "<!-- End Torvanel Quote Widget -->"_s);
}

TEST(QuoteWidgetEmbedCode, WithoutACompanyTheSnippetIsEmpty)
{
    // No company means no snippet at all, rather than one with an empty id.
    EXPECT_TRUE(buildQuoteWidgetEmbedCode(std::nullopt, kOrigin).isEmpty());
}

struct OptionalLineCase {
    const char *name;
    testsupport::CaseCall<void(QuoteWidgetEmbedValues &)> change;
    QString expectedLines; // the attribute lines after the colour's, "" for none
};

class QuoteWidgetOptionalLines : public testing::TestWithParam<OptionalLineCase> { };

TEST_P(QuoteWidgetOptionalLines, AppearInTheirOrderOnlyWhenSet)
{
    QuoteWidgetEmbedValues values = defaults();
    GetParam().change(values);
    const QString snippet = buildQuoteWidgetEmbedCode(values, kOrigin);
    // 20 is the length of data-color="#22384F" with its quotes, so start points just behind the
    // colour attribute.
    const qsizetype start = snippet.indexOf(u"data-color=\"#22384F\""_s) + 20;
    // Finds the bracket that closes the opening div tag. With no optional lines it directly
    // follows the colour, so end equals start and the cut is empty.
    const qsizetype end = snippet.indexOf(u">\n</div>"_s);
    // indexOf() gives -1 when the text is not found; stopping here keeps a negative length out of
    // mid(), which would return the whole rest.
    ASSERT_GE(end, start);
    EXPECT_EQ(snippet.mid(start, end - start), GetParam().expectedLines);
}

// A line appears when a value differs from its default, not when it is non-zero: radius 16 adds
// nothing, but 0 is written. Padding 32.4 comes out as 32.
INSTANTIATE_TEST_SUITE_P(Lines, QuoteWidgetOptionalLines,
    testing::Values(OptionalLineCase { "default_padding_and_radius_add_nothing",
                        [](QuoteWidgetEmbedValues &v) {
                            v.padding = 24;
                            v.borderRadius = 16;
                        },
                        u""_s },
        OptionalLineCase { "padding_as_whole_number",
            [](QuoteWidgetEmbedValues &v) { v.padding = 32.4; }, u"\n     data-padding=\"32\""_s },
        OptionalLineCase { "radius_zero", [](QuoteWidgetEmbedValues &v) { v.borderRadius = 0; },
            u"\n     data-border-radius=\"0\""_s },
        OptionalLineCase { "notify_without_responsible_adds_nothing",
            [](QuoteWidgetEmbedValues &v) { v.notifyByEmail = true; }, u""_s },
        OptionalLineCase { "responsible_without_notify_adds_nothing",
            [](QuoteWidgetEmbedValues &v) { v.responsibleUserId = u"15"_s; }, u""_s },
        OptionalLineCase { "notify_with_responsible",
            [](QuoteWidgetEmbedValues &v) {
                // Both settings are needed for the line; the two cases above show that one alone
                // adds nothing. The attribute carries the user's id.
                v.notifyByEmail = true;
                v.responsibleUserId = u"15"_s;
            },
            u"\n     data-notify-email=\"15\""_s },
        OptionalLineCase { "font_keeps_its_space",
            [](QuoteWidgetEmbedValues &v) { v.fontFamily = u"Playfair Display"_s; },
            u"\n     data-font=\"Playfair Display\""_s },
        OptionalLineCase { "every_line_in_fixed_order",
            [](QuoteWidgetEmbedValues &v) {
                // The values are assigned in the reverse of the expected order, so the output
                // order must come from the builder.
                v.borderRadius = 8;
                v.padding = 12;
                v.hideHeader = true;
                v.notifyByEmail = true;
                v.responsibleUserId = u"7"_s;
                v.fontFamily = u"Lato"_s;
                v.kanbanStageId = u"s1"_s;
            },
            u"\n     data-stage-id=\"s1\"\n     data-font=\"Lato\"\n     data-notify-email=\"7\""
            "\n     data-hide-header=\"true\"\n     data-padding=\"12\""
            "\n     data-border-radius=\"8\""_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct HostileCase {
    const char *name;
    QString value;
    QString escaped;
};

class QuoteWidgetHostileValues : public testing::TestWithParam<HostileCase> { };

// A value from the backend or the user must stay inside its attribute: it may not close the
// quote, open a tag or start an entity of its own.
TEST_P(QuoteWidgetHostileValues, AreEscapedInEveryAttribute)
{
    QuoteWidgetEmbedValues values = defaults();
    values.companyId = GetParam().value;
    values.theme = GetParam().value;
    values.language = GetParam().value;
    values.kanbanStageId = GetParam().value;
    values.fontFamily = GetParam().value;
    // Without the notice switched on, the responsible user's line is left out and its check below
    // would fail.
    values.notifyByEmail = true;
    values.responsibleUserId = GetParam().value;
    const QString snippet = buildQuoteWidgetEmbedCode(values, kOrigin);
    for (const char *name : { "data-company-id", "data-theme", "data-lang", "data-stage-id",
             "data-font", "data-notify-email" }) {
        // Looks for the name together with the complete quoted value, so a half-escaped or
        // shortened value does not match.
        EXPECT_TRUE(
            snippet.contains(u"%1=\"%2\""_s.arg(QString::fromLatin1(name), GetParam().escaped)))
            << name << "\n"
            << snippet.toStdString();
    }
    EXPECT_FALSE(snippet.contains(u"<script>"_s));
    // Every attribute contributes an opening and a closing quote; an odd total would mean that one
    // was left unpaired.
    EXPECT_EQ(snippet.count(u'"') % 2, 0);
}

// An ampersand that already belongs to an entity is escaped again: "&amp;" becomes "&amp;amp;",
// which a browser shows as the text originally typed. The quotes show that escapes are not
// themselves escaped: &quot; stays &quot;.
INSTANTIATE_TEST_SUITE_P(Values, QuoteWidgetHostileValues,
    testing::Values(
        HostileCase { "double_quote", u"a\" onload=\"x"_s, u"a&quot; onload=&quot;x"_s },
        HostileCase { "single_quote", u"o'neil"_s, u"o&#39;neil"_s },
        HostileCase { "script_tag", u"\"><script>alert(1)</script>"_s,
            u"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"_s },
        HostileCase { "ampersand", u"Smith & Sons &amp;"_s, u"Smith &amp; Sons &amp;amp;"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct ColorCase {
    QColor color;
    const char *text;
};

class QuoteWidgetColorText : public testing::TestWithParam<ColorCase> { };

TEST_P(QuoteWidgetColorText, IsHashAndSixUpperCaseDigitsWithoutAlpha)
{
    EXPECT_EQ(embedColorText(GetParam().color), QString::fromLatin1(GetParam().text));
}

// The third colour has an alpha of 0x40 that must not appear, and the last needs a leading zero
// and capitals: 0x0a is written 0A.
INSTANTIATE_TEST_SUITE_P(Colors, QuoteWidgetColorText,
    testing::Values(ColorCase { QColor(0x22, 0x38, 0x4F), "#22384F" },
        ColorCase { QColor(Qt::black), "#000000" },
        ColorCase { QColor(0x25, 0x63, 0xEB, 0x40), "#2563EB" },
        ColorCase { QColor(0x0a, 0x0b, 0x0c), "#0A0B0C" }));

} // namespace quotewidgetembedtest
