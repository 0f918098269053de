/*
 * Pins the behaviour of QuotePdfSettings: reading JSON, writing it back, comparing, hashing,
 * copying, and turning a colour text into a number. Reading and colours are table-driven: a row
 * holds the input and the expected outcome, and a short parameterised body runs it. The remaining
 * tests build their own settings and pass them through toJson, fromJson or copyWith, so no test
 * depends on another having run first.
 */
#include "data/models/quotes/quote_pdf_settings.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class QuotePdfSettingsRead : public testing::TestWithParam<ReadCase<QuotePdfSettings>> { };

TEST_P(QuotePdfSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Failing rows stop at the outcome, since a failed read leaves no record for a check to look at.
// CaseName() supplies the test names, which GoogleTest needs to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Json, QuotePdfSettingsRead,
    testing::Values(ReadCase<QuotePdfSettings> { "emptyIsTheDefault", "{}", Outcome::Value,
                        [](const QuotePdfSettings &s) {
                            // Equality alone would still hold if a default were changed by
                            // mistake, because both sides would change together. The literal
                            // values below catch that.
                            EXPECT_EQ(s, QuotePdfSettings {});
                            EXPECT_EQ(s.primaryColor, u"#586F7D"_s);
                            EXPECT_EQ(s.presetGroup, u"quote"_s);
                            EXPECT_FALSE(s.headerCustomTextFontSize);
                        } },
        ReadCase<QuotePdfSettings> { "sizesAndNulls",
            R"({"header_font_size":18.7,"logo_width":100,"show_logo":null,
                "show_signature":null})",
            Outcome::Value,
            [](const QuotePdfSettings &s) {
                // A fractional size is cut, not rounded: 18.7 gives 18.
                EXPECT_EQ(s.headerFontSize, 18);
                EXPECT_EQ(s.logoWidth, 100.0);
                // Null does not simply mean off: it gives true for show_logo but false for
                // show_signature.
                EXPECT_TRUE(s.showLogo);
                EXPECT_FALSE(s.showSignature);
            } },
        ReadCase<QuotePdfSettings> { "styleWithVisibleNull",
            R"({"element_styles":{"totals":{"visible":null}}})", Outcome::Value,
            [](const QuotePdfSettings &s) {
                // The "totals" entry stays in the map with a default style; a null inside it does
                // not drop it.
                EXPECT_EQ(s.elementStyles, (TextKeyMap<PdfElementStyle> { { u"totals"_s, {} } }));
            } },
        ReadCase<QuotePdfSettings> {
            "typeSizeAsText", R"({"header_font_size":"18"})", Outcome::Type },
        ReadCase<QuotePdfSettings> { "switchAsNumber", R"({"show_logo":1})", Outcome::Type },
        ReadCase<QuotePdfSettings> {
            "styleThatIsANumber", R"({"element_styles":{"totals":3}})", Outcome::Type },
        ReadCase<QuotePdfSettings> { "styleSizeAsText",
            R"({"element_styles":{"totals":{"font_size":"12"}}})", Outcome::Type },
        ReadCase<QuotePdfSettings> {
            "createdAtNoDate", R"({"created_at":"yesterday"})", Outcome::Format }),
    CaseName());

TEST(QuotePdfSettings, WritesSixtySevenKeysAndReadsBackEqual)
{
    const Json written = QuotePdfSettings {}.toJson();
    // An ASSERT, because the lines below dereference the first and last entries, which an empty
    // object does not have. A key added to or removed from toJson changes this count.
    ASSERT_EQ(written.size(), 67u);
    // ordered_json keeps insertion order, so the first and last keys reveal the order in which
    // toJson writes.
    EXPECT_EQ(written.begin().key(), "primary_color");
    EXPECT_EQ((--written.end()).key(), "updated_at");
    EXPECT_EQ(written["element_styles"], Json::object());
    // An unset title is written as an explicit null and not left out.
    EXPECT_EQ(written["header_title"], Json());
    EXPECT_EQ(written["logo_width"], Json(80.0));
    // The JSON library treats 80 and 80.0 as equal, so the number's kind needs its own check.
    EXPECT_TRUE(written["logo_width"].is_number_float());
    EXPECT_TRUE(written["header_font_size"].is_number_integer());
    EXPECT_EQ(QuotePdfSettings::fromJson(written), QuotePdfSettings {});

    // Values such as the colour, title and preset group differ from the defaults, so a field
    // forgotten in reading or writing cannot pass by falling back to its default.
    expectRoundTrip<QuotePdfSettings>(R"({"primary_color":"#000000","header_font_size":24,
        "margin_size":36.5,"page_format":"letter","show_logo":false,"header_title":"Proposal",
        "header_custom_text_font_size":9,"terms_text":"Net 30","element_styles":{
        "company_name":{"font_family":"times","font_size":14,"font_color":"#112233",
        "is_bold":true,"is_italic":false,"visible":true,"text_override":"ACME"},
        "footer":{"visible":false}},"preset_group":"agreement",
        "created_at":"2024-03-01T12:00:00.000Z","updated_at":null})");
}

TEST(QuotePdfSettings, StylesCompareDeeplyWhateverTheirOrder)
{
    const auto read
        = [](const char *text) { return QuotePdfSettings::fromJson(Json::parse(text)); };
    const auto a = read(R"({"element_styles":{"a":{"font_size":10},"b":{"is_bold":true}}})");
    const auto b = read(R"({"element_styles":{"b":{"is_bold":true},"a":{"font_size":10}}})");
    const auto c = read(R"({"element_styles":{"a":{"font_size":11},"b":{"is_bold":true}}})");
    EXPECT_EQ(a, b);
    // Equal settings must hash alike or hashed containers would lose them, so the hash may not
    // depend on the order of the styles.
    EXPECT_EQ(qHash(a), qHash(b));
    // The sole difference is a font size of 11 against 10 inside one style, which a shallow
    // comparison would miss.
    EXPECT_NE(a, c);
}

TEST(QuotePdfSettings, CopiesReplaceOnlyWhatIsGiven)
{
    const QuotePdfSettings settings;
    EXPECT_EQ(settings.copyWith([](QuotePdfSettings &) {}), settings);
    const auto titled
        = settings.copyWith([](QuotePdfSettings &s) { s.headerTitle = u"Estimate"_s; });
    EXPECT_EQ(titled.headerTitle, u"Estimate"_s);
    // Clearing the title must lead back to a record equal to the start, with no trace of the
    // earlier edit.
    EXPECT_EQ(titled.copyWith([](QuotePdfSettings &s) { s.headerTitle.reset(); }), settings);
}

struct PdfColourCase {
    const char *name;
    const char *color;
    std::optional<quint32> value; // none: a format failure
};

class QuotePdfSettingsHex : public testing::TestWithParam<PdfColourCase> { };

TEST_P(QuotePdfSettingsHex, GivesAnOpaqueColourOrAFormatFailure)
{
    const PdfColourCase &c = GetParam();
    // The last row holds digits outside ASCII, so the bytes have to be decoded as UTF-8.
    const QString color = QString::fromUtf8(c.color);
    if (c.value)
        EXPECT_EQ(QuotePdfSettings::hexToInt(color), *c.value);
    else
        EXPECT_EQ(outcomeOf([&] { QuotePdfSettings::hexToInt(color); }), Outcome::Format);
}

// The six digits fill the low 24 bits and FF goes on top: "#E0E0E0" gives 0xFFE0E0E0, with or
// without the hash sign and in either letter case. Eight digits are refused, as are a sign and
// digits of another script, which a lenient number parser might accept.
INSTANTIATE_TEST_SUITE_P(Colours, QuotePdfSettingsHex,
    testing::Values(PdfColourCase { "withHash", "#E0E0E0", 0xFFE0E0E0u },
        PdfColourCase { "withoutHash", "e0e0e0", 0xFFE0E0E0u },
        PdfColourCase { "defaultPrimary", "#586F7D", 0xFF586F7Du },
        PdfColourCase { "lettersBeyondF", "#GG0000", std::nullopt },
        PdfColourCase { "eightDigitsWouldPass32Bits", "#80E0E0E0", std::nullopt },
        PdfColourCase { "farBeyond64Bits", "#FFFFFFFFFFFFFFFFFFFF", std::nullopt },
        PdfColourCase { "sign", "#-1", std::nullopt },
        PdfColourCase { "otherScriptDigits", "#\u0661\u0662", std::nullopt }),
    CaseName());

} // namespace
