/*
 * Pins down what sanitizeHtml keeps, rewrites and drops, and which addresses isOpenableLink
 * accepts. One table compares exact output for small inputs. Larger hostile documents come from
 * the test support code, and their cleaned form is searched by leftovers(), a plain text search
 * that does not rely on the sanitizer's own parsing. A further group cleans a template, fills its
 * placeholder and cleans the result again, because an address can only be judged once its value is
 * known.
 */
#include "presentation/common/html/html_sanitizer.h"

#include "support/hostile_html.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace htmlsanitizertest {

// One row of the table below, filled by position, so the order of the fields matters. The name
// becomes part of the test's name: it must be unique in the table and hold only letters, digits
// and underscores.
struct SanitizeCase {
    const char *name;
    QString input;
    QString expected;
};

class SanitizeHtml : public testing::TestWithParam<SanitizeCase> { };

TEST_P(SanitizeHtml, KeepsWhatIsSafeAndDropsTheRest)
{
    EXPECT_EQ(sanitizeHtml(GetParam().input), GetParam().expected);
}

// Refused elements go in two ways: script, iframe and object take their content with them, while
// form, button and unknown elements such as o:p leave their text behind. A refused address costs a
// link only its href, but costs a picture the whole tag. Nesting is repaired as well: in
// <b><i>x</b>y</i> the </b> first closes the open i, giving <b><i>x</i></b>y, and the late </i>
// then matches nothing and goes.
INSTANTIATE_TEST_SUITE_P(Cases, SanitizeHtml,
    testing::Values(
        SanitizeCase { "plainFormattingStays", u"<p>Hi <b>Ana</b>, <i>see</i> below</p>"_s,
            u"<p>Hi <b>Ana</b>, <i>see</i> below</p>"_s },
        SanitizeCase { "scriptGoesWithItsText", u"a<script>alert(1)</script>b"_s, u"ab"_s },
        SanitizeCase { "upperCaseScript", u"a<SCRIPT src=x>alert(1)</ScRiPt >b"_s, u"ab"_s },
        SanitizeCase { "unterminatedScriptTakesTheRest", u"a<script>alert(1)"_s, u"a"_s },
        SanitizeCase { "scriptInsideSvg", u"<svg><script>x()</script></svg>ok"_s, u"ok"_s },
        SanitizeCase { "eventAttributes",
            u"<p onclick=\"x()\" ONMOUSEOVER='y()' onload=z() class=\"k\">t</p>"_s,
            u"<p class=\"k\">t</p>"_s },
        SanitizeCase { "httpsLinkStays", u"<a href=\"https://a.example/x?y=1&amp;z=2\">l</a>"_s,
            u"<a href=\"https://a.example/x?y=1&amp;z=2\">l</a>"_s },
        SanitizeCase { "mailtoLinkStays", u"<a href='mailto:o@a.example'>m</a>"_s,
            u"<a href=\"mailto:o@a.example\">m</a>"_s },
        SanitizeCase {
            "javascriptLinkLosesItsAddress", u"<a href=\"javascript:x()\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase { "encodedJavascriptLink",
            u"<a href=\"&#106;ava&#x73;cript&colon;x()\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase {
            "javascriptSplitByATab", u"<a href=\"java\tscript:x()\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase { "fileLink", u"<a href=\"file:///etc/passwd\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase { "relativeLink", u"<a href=\"../secret\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase { "localPictureGoes", u"a<img src=\"/home/a/p.png\" alt=\"p\">b"_s, u"ab"_s },
        SanitizeCase { "dataPictureGoes", u"<img src=\"data:image/png;base64,AAAA\">"_s, u""_s },
        SanitizeCase { "remotePictureKeepsItsSource", u"<img src=\"https://a.example/p.png\" />"_s,
            u"<img src=\"https://a.example/p.png\" />"_s },
        SanitizeCase { "formControlsGoTheirTextStays",
            u"<form action=\"https://e.example\"><input name=p><button>Go</button></form>"_s,
            u"Go"_s },
        SanitizeCase { "framesAndObjects",
            u"<iframe src=\"https://e.example\">x</iframe><object>y</object><embed src=z>ok"_s,
            u"ok"_s },
        SanitizeCase { "commentsGo", u"a<!-- <script>x()</script> -->b"_s, u"ab"_s },
        SanitizeCase { "styleThatFetches",
            u"<p style=\"background:url(https://e.example/t.png)\">t</p>"_s, u"<p>t</p>"_s },
        SanitizeCase {
            "styleWithExpression", u"<p style=\"width:expression(x())\">t</p>"_s, u"<p>t</p>"_s },
        SanitizeCase { "plainStyleStays", u"<p style=\"color:#333\">t</p>"_s,
            u"<p style=\"color:#333\">t</p>"_s },
        SanitizeCase { "quoteInsideValueIsEscaped", u"<p title='a\"b'>t</p>"_s,
            u"<p title=\"a&quot;b\">t</p>"_s },
        SanitizeCase { "lessThanWithoutATag", u"1 < 2 and <3"_s, u"1 &lt; 2 and &lt;3"_s },
        SanitizeCase {
            "tagHiddenInATagLeavesNoResidue", u"<p>a</p><scr<script>ipt>steal()"_s, u"<p>a</p>"_s },
        SanitizeCase { "hiddenTagWithInnerScript",
            u"<scr<script>x</script>ipt>steal()</script><p>Safe</p>"_s, u"<p>Safe</p>"_s },
        SanitizeCase { "hiddenTagEndsAtItsParentsEnd", u"<div>a<scri<script>pt>steal()</div>b"_s,
            u"<div>a</div>b"_s },
        SanitizeCase {
            "tagHiddenAsAnAttribute", u"<div <script>steal()</script><p>ok</p>"_s, u"<p>ok</p>"_s },
        SanitizeCase {
            "doubledLessThanStaysText", u"<<script>x</script>b>steal()"_s, u"&lt;b&gt;steal()"_s },
        SanitizeCase { "escapedTagStaysText", u"&lt;script&gt;x()&lt;/script&gt;"_s,
            u"&lt;script&gt;x()&lt;/script&gt;"_s },
        SanitizeCase { "greaterThanInTextIsEscaped", u"<p>a > b</p>"_s, u"<p>a &gt; b</p>"_s },
        SanitizeCase { "unknownElementGivesWayToItsText", u"<o:p>Hi</o:p> <blink>there</blink>"_s,
            u"Hi there"_s },
        SanitizeCase { "strayEndTagsGo", u"a</script></div></p>b"_s, u"ab"_s },
        SanitizeCase { "unclosedElementsAreClosed", u"<p><b>bold"_s, u"<p><b>bold</b></p>"_s },
        SanitizeCase { "misnestedTagsAreBalanced", u"<b><i>x</b>y</i>"_s, u"<b><i>x</i></b>y"_s },
        SanitizeCase { "placeholderLinkStays", u"<a href=\"{{portal_link}}\">Portal</a>"_s,
            u"<a href=\"{{portal_link}}\">Portal</a>"_s },
        SanitizeCase { "placeholderPictureStays", u"<img src=\" {{company_logo_url}}\" />"_s,
            u"<img src=\" {{company_logo_url}}\" />"_s },
        // Blanks inside the braces make no variable: nothing fills it, so it is no address.
        SanitizeCase { "bracesWithBlanksAreNoPlaceholder",
            u"<a href=\"{{ portal_link }}\">Portal</a>"_s, u"<a>Portal</a>"_s },
        SanitizeCase { "placeholderInsideAnAddressStays",
            u"<a href=\"https://p.example/q/{{quote_id}}\">q</a>"_s,
            u"<a href=\"https://p.example/q/{{quote_id}}\">q</a>"_s },
        SanitizeCase { "schemeBeforeAPlaceholderIsJudged",
            u"<a href=\"javascript:{{code}}\">l</a>"_s, u"<a>l</a>"_s },
        SanitizeCase { "bracesThatAreNoPlaceholder", u"<a href=\"{{}}javascript:x()\">l</a>"_s,
            u"<a>l</a>"_s },
        SanitizeCase {
            "placeholderPictureOutsideAnImage", u"<p src=\"{{logo_url}}\">t</p>"_s, u"<p>t</p>"_s },
        SanitizeCase { "styleRulesThatCloseEarlyGo", u"<style>p{}</style ><p>t</p>"_s,
            u"<style>p{}</style><p>t</p>"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Every kind of leftover that would mean a script, a handler, a load or a form got through.
QStringList leftovers(const QString &html)
{
    QStringList found;
    // Lowered once, so that the needles and the pattern below need only lower case. A needle added
    // with a capital letter would never match.
    const QString lower = html.toLower();
    // A plain search that does not tell markup from visible text: a page whose text merely says
    // "data:" would be reported too.
    for (const QString &needle : { u"<script"_s, u"javascript:"_s, u"vbscript:"_s, u"data:"_s,
             u"file:"_s, u"<form"_s, u"<input"_s, u"<button"_s, u"<iframe"_s, u"<object"_s,
             u"<embed"_s, u"<meta"_s, u"<base"_s, u"url("_s, u"expression"_s, u"@import"_s }) {
        if (lower.contains(needle))
            found << needle;
    }
    // Looks for a blank, "on", letters and "=" after a "<" with no ">" between them. So <p
    // onclick="x()"> matches, while <p>on = 1 does not, because the ">" ends the tag first. Being
    // static, the pattern is built once for all calls.
    static const QRegularExpression handler(uR"(<[^>]*\son[a-z]+\s*=)"_s);
    if (handler.match(lower).hasMatch())
        found << u"event attribute"_s;
    // The tests here hand /tmp/local-picture.png to the hostile page, so "/tmp/" in the output
    // means that the address of a local picture survived.
    if (lower.contains(u"/tmp/"_s))
        found << u"local path"_s;
    return found;
}

TEST(SanitizeHostileHtml, LeavesNothingThatRunsOrLoadsAndKeepsTheSafeLinks)
{
    // No picture is created at this path; the test depends only on its text, which leftovers()
    // looks for.
    const QString clean = sanitizeHtml(testsupport::hostileHtml(u"/tmp/local-picture.png"_s));

    EXPECT_EQ(leftovers(clean), QStringList());
    // An empty result would also pass the check for leftovers, so these lines prove that the
    // harmless links and the text around them are still there.
    EXPECT_TRUE(clean.contains(u"href=\"https://shop.example/quote/42\""_s));
    EXPECT_TRUE(clean.contains(u"href=\"http://shop.example/plain\""_s));
    EXPECT_TRUE(clean.contains(u"href=\"mailto:office@shop.example\""_s));
    EXPECT_TRUE(clean.contains(u"Dear client,"_s));
    EXPECT_TRUE(clean.contains(u"Regards,"_s));
}

TEST(SanitizeHostileHtml, OutputIsStableWhenCleanedAgain)
{
    const QString clean = sanitizeHtml(testsupport::hostileHtml(u"/tmp/local-picture.png"_s));

    // A second pass must find nothing to change. It would fail if "&lt;" were escaped again into
    // "&amp;lt;", or if removing one tag had joined the pieces around it into a new one.
    EXPECT_EQ(sanitizeHtml(clean), clean);
    // leftovers() does not look for this text, so it is checked apart.
    EXPECT_FALSE(clean.contains(u"steal()"_s));
}

TEST(SanitizeHostileHtml, HugeInputIsCleanedInLinearTime)
{
    const QString huge = testsupport::hugeHostileHtml(8 * 1024 * 1024);
    QElapsedTimer timer;
    // Started after the input is built, so only the cleaning is measured.
    timer.start();
    const QString clean = sanitizeHtml(huge);

    // The limit is ten seconds of wall clock time. It is loose enough for a slow machine, yet work
    // that grows with the square of an input this large would run far past it. The time is read
    // before leftovers() makes its own passes over the result.
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(leftovers(clean), QStringList());
    // Escaping makes text longer, a lone "<" becoming the four characters of "&lt;". For this
    // input, what is removed must at least make up for that.
    EXPECT_LE(clean.size(), huge.size());
}

struct FilledLinkCase {
    const char *name;
    // Put into the HTML as it stands, without escaping, so it may hold character references.
    QString value;
    // One answer for both uses of the value, the link's href and the picture's src.
    bool kept;
};

class FilledPlaceholder : public testing::TestWithParam<FilledLinkCase> { };

// A placeholder kept in an address is judged again by what fills it.
TEST_P(FilledPlaceholder, IsJudgedByItsValue)
{
    // This first pass must leave {{portal_link}} in both places, otherwise the replacement below
    // would find nothing to fill and the kept cases would fail.
    const QString cleanTemplate = sanitizeHtml(
        u"<p><a href=\"{{portal_link}}\">Portal</a><img src=\"{{portal_link}}\" /></p>"_s);
    QString filled = cleanTemplate;
    // Replaces each occurrence, so the link and the picture get the same value. With
    // "&#106;avascript:alert(1)" the attribute reads as "javascript:alert(1)" once the reference
    // is decoded, and the second pass has to see through that.
    filled.replace(u"{{portal_link}}"_s, GetParam().value);

    const QString clean = sanitizeHtml(filled);

    EXPECT_EQ(clean.contains(u"href="_s), GetParam().kept) << clean.toStdString();
    EXPECT_EQ(clean.contains(u"<img"_s), GetParam().kept) << clean.toStdString();
    // The text of the link stays whether or not its address does.
    EXPECT_TRUE(clean.contains(u">Portal</a>"_s));
}

INSTANTIATE_TEST_SUITE_P(Values, FilledPlaceholder,
    testing::Values(FilledLinkCase { "https", u"https://portal.shop.example/c/42"_s, true },
        FilledLinkCase { "javascript", u"javascript:alert(1)"_s, false },
        FilledLinkCase { "encodedJavascript", u"&#106;avascript:alert(1)"_s, false },
        FilledLinkCase { "file", u"file:///etc/passwd"_s, false },
        FilledLinkCase { "anotherPlaceholderLeftEmpty", u""_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OpenableLinks, OnlyHttpAndHttpsWithAHost)
{
    const QList<std::pair<QString, bool>> cases { { u"https://a.example/x"_s, true },
        { u"HTTP://a.example"_s, true }, { u"mailto:o@a.example"_s, false },
        { u"javascript:alert(1)"_s, false }, { u"file:///etc/passwd"_s, false },
        { u"ftp://a.example"_s, false }, { u"https:///nohost"_s, false }, { u""_s, false } };
    for (const auto &[url, openable] : cases)
        EXPECT_EQ(isOpenableLink(QUrl(url)), openable) << url.toStdString();
}

} // namespace htmlsanitizertest
