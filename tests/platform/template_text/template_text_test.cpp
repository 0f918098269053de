/*
 * Checks the {{name}} template grammar from three sides: filling a text, listing or finding its
 * variables, and escaping values for HTML. The filling cases run through one parameterised test
 * with shopValue as the source of values, while the other functions are called directly on literal
 * texts. The same rule shows up on each side: a name with blanks or a dot inside the braces is not
 * a variable.
 */
#include "template_text/template_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using templatetext::Into;

// Gives nullopt for a name it lacks, which is how the filling learns to leave that variable as
// written. The values hold markup, quotes and even a variable, so escaping and repeated filling
// would show in the result.
std::optional<std::string> shopValue(std::string_view name)
{
    // The transparent std::less<> lets find() take the string_view without building a std::string.
    static const std::map<std::string, std::string, std::less<>> values {
        { "client_first_name", "Ana" }, { "client_name", "Ana & Rui O'Neil" },
        { "quote_total", "R$ 1.250,00" }, { "project_name", "<b>Cozinha</b> {{client_name}}" }
    };
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

// One row of the table; name becomes part of the test's name, so it must be unique and use only
// letters, digits and underscores.
struct FillCase {
    const char *name;
    const char *text;
    Into into;
    const char *filled;
};

class TemplateFill : public testing::TestWithParam<FillCase> { };

TEST_P(TemplateFill, PutsEachValueInPlaceOnce)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(templatetext::filled(c.text, shopValue, c.into), c.filled);
}

// In "{{{client_first_name}}}" the inner two pairs of braces form the variable and the outermost
// ones stay as text, hence "{Ana}". Html escapes the values alone: the template's own <p> comes
// through untouched.
INSTANTIATE_TEST_SUITE_P(Grammar, TemplateFill,
    testing::Values(FillCase { "PlainText", "Olá {{client_first_name}}, {{quote_total}}",
                        Into::text, "Olá Ana, R$ 1.250,00" },
        FillCase { "HtmlEscapesTheValues", "<p>{{client_name}}</p>", Into::html,
            "<p>Ana &amp; Rui O&#39;Neil</p>" },
        FillCase { "AValueIsNotFilledAgain", "{{project_name}}", Into::text,
            "<b>Cozinha</b> {{client_name}}" },
        FillCase { "HtmlOfAValueThatLooksLikeAVariable", "{{project_name}}", Into::html,
            "&lt;b&gt;Cozinha&lt;/b&gt; {{client_name}}" },
        FillCase { "BlanksInsideTheBracesAreNoVariable", "{{ client_name }} {{client_name}}",
            Into::text, "{{ client_name }} Ana & Rui O'Neil" },
        FillCase { "ADottedNameIsNoVariable", "{{client.name}}", Into::text, "{{client.name}}" },
        FillCase { "AnUnknownNameStaysAsWritten", "{{quote_status}} {{Client_Name}}", Into::html,
            "{{quote_status}} {{Client_Name}}" },
        FillCase { "BracesAroundAVariable", "{{{client_first_name}}}", Into::text, "{Ana}" },
        FillCase { "AnOpenBraceWithoutItsClose", "{{client_first_name", Into::text,
            "{{client_first_name" },
        FillCase { "EmptyBraces", "{{}}", Into::text, "{{}}" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TemplateVariables, AreListedOnceInTheOrderOfUse)
{
    // The spaced "{{ client_name }}" does not count, so client_name is listed for its second
    // spelling; quote_link, met again in the attribute, is not repeated.
    EXPECT_EQ(templatetext::variablesIn(
                  "{{quote_link}} {{ client_name }} {{client_name}}<a href=\"{{quote_link}}\">"),
        (std::vector<std::string> { "quote_link", "client_name" }));
    EXPECT_TRUE(templatetext::variablesIn("{{ a }} {a} {{a.b}}").empty());
}

TEST(TemplateVariables, AreFoundWhereTheSanitiserLooks)
{
    // Blanks before the braces are skipped, unlike blanks inside them.
    EXPECT_TRUE(templatetext::startsWithVariable("  {{portal_link}}/x"));
    EXPECT_FALSE(templatetext::startsWithVariable("https://x/{{portal_link}}"));
    EXPECT_FALSE(templatetext::startsWithVariable("{{ portal_link }}"));
    EXPECT_TRUE(templatetext::containsVariable("https://x/{{portal_link}}"));
    EXPECT_FALSE(templatetext::containsVariable("color: {{ brand }}"));
}

TEST(HtmlEscape, TurnsMarkupAndBothQuotesIntoEntitiesAndKeepsUtf8)
{
    EXPECT_EQ(templatetext::escapeHtml("<a href='x'>\"São\" & João</a>"),
        "&lt;a href=&#39;x&#39;&gt;&quot;São&quot; &amp; João&lt;/a&gt;");
}

} // namespace
