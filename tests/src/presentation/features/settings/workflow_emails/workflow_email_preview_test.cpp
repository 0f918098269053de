/*
 * Checks the text functions behind the e-mail preview by calling them directly, with no widget and
 * no backend. A variable name becomes a sample value, the variables of a body are replaced by such
 * samples, a paragraph made of one link becomes a button, and a body is set into the company's
 * frame. Every suite takes its input and expected text from a table of cases. The frame suite
 * builds on the others: its expected texts hold the samples and the buttons that the suites before
 * it check one at a time.
 */
#include "data/labels/workflow_email_samples.h"
#include "presentation/features/settings/workflow_emails/workflow_email_preview.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Qt::StringLiterals;

namespace workflowemailpreviewtest {

// The variable name is both the input and the text printed on a failure. It is widened with
// fromLatin1, so a name added here must stay within Latin-1.
struct SampleCase {
    const char *name;
    QString sample;
};

class SampleValues : public testing::TestWithParam<SampleCase> { };

// The rules are tried in order, so a name that two rules fit takes the earlier one.
TEST_P(SampleValues, TheFirstRuleThatFitsTheNameGivesItsSample)
{
    EXPECT_EQ(
        workflowemailpreview::sampleValue(QString::fromLatin1(GetParam().name)), GetParam().sample)
        << GetParam().name;
}

// Read from the tested code, so a change of the sample person needs no change here. The other
// samples are written out and have to be changed together with the rules.
const QString kFullName = workflowemailpreview::kSampleFullName.toString();
// Expected for both review_link and portal_url. company_website expects the address without the
// path, so it must be caught by a different rule.
const QString kPortal = u"https://torvanel.com/portal"_s;

// Many of these names contain "name", yet project_name, stage_name and company_name each have a
// sample of their own and only the rest, such as sales_rep_name, fall to the full name. Matching
// ignores case, as Project_Name shows. A name that fits no rule comes back in square brackets with
// its case kept: Quote_Status gives [Quote_Status].
INSTANTIATE_TEST_SUITE_P(Rules, SampleValues,
    testing::Values(SampleCase { "client_first_name", u"Maria"_s },
        SampleCase { "first_name", u"Maria"_s }, SampleCase { "client_name", kFullName },
        SampleCase { "user_name", kFullName }, SampleCase { "project_name", u"Kitchen Remodel"_s },
        SampleCase { "Project_Name", u"Kitchen Remodel"_s },
        SampleCase { "project_number", u"PRJ-2026-1001"_s },
        SampleCase { "quote_number", u"Q-2026-0107"_s },
        SampleCase { "invoice_number", u"INV-2026-0042"_s },
        SampleCase { "contract_number", u"CTR-2026-0012"_s },
        SampleCase { "contract_title", u"Kitchen Cabinets Contract"_s },
        SampleCase { "stage_name", u"In Production"_s },
        SampleCase { "payment_amount", u"$1,250.00"_s },
        SampleCase { "quote_total", u"$1,250.00"_s }, SampleCase { "balance_due", u"$1,250.00"_s },
        SampleCase { "due_date", u"Feb 22, 2026"_s },
        SampleCase { "updated_at", u"Feb 22, 2026"_s },
        SampleCase { "appointment_time", u"10:30 AM"_s },
        SampleCase { "company_email", u"maria.oliveira@example.com"_s },
        SampleCase { "company_phone", u"(555) 123-4567"_s },
        SampleCase { "company_website", u"https://torvanel.com"_s },
        SampleCase { "review_link", kPortal }, SampleCase { "portal_url", kPortal },
        SampleCase { "company_name", u"Your Company"_s },
        SampleCase { "sales_rep_name", kFullName },
        SampleCase { "job_location", u"123 Main St, Boston, MA"_s },
        SampleCase { "site_address", u"123 Main St, Boston, MA"_s },
        SampleCase { "door_material", u"Shaker — White"_s },
        SampleCase { "kitchen_shape", u"L-Shape"_s },
        SampleCase { "custom_message", u"I need new cabinets for my kitchen."_s },
        SampleCase { "current_year", u"2026"_s },
        // "user_name" and "current_year" must be the whole name; "username" falls to "name".
        SampleCase { "username", kFullName },
        SampleCase { "current_year_end", u"[current_year_end]"_s },
        SampleCase { "quote_status", u"[quote_status]"_s },
        SampleCase { "Quote_Status", u"[Quote_Status]"_s }));

// Shared by two suites: html goes in, and the whole result must equal expected, so text around the
// replaced part has to come through unchanged too.
struct TextCase {
    const char *name;
    QString html;
    QString expected;
};

class VariableSamples : public testing::TestWithParam<TextCase> { };

TEST_P(VariableSamples, OnlyABareNameBetweenDoubleBracesIsReplaced)
{
    EXPECT_EQ(
        workflowemailpreview::replaceVariablesWithSamples(GetParam().html), GetParam().expected);
}

// Blanks inside the braces, a dot in the name or no name at all leave the text as it stands. A
// bare name without a sample is still replaced: {{quote_status}} becomes [quote_status].
INSTANTIATE_TEST_SUITE_P(Texts, VariableSamples,
    testing::Values(
        TextCase { "Bare", u"<p>Hi {{client_name}}</p>"_s, u"<p>Hi "_s + kFullName + u"</p>"_s },
        TextCase { "BlanksInside", u"Hi {{ client_name }}"_s, u"Hi {{ client_name }}"_s },
        TextCase { "TwoAndUnknown", u"{{project_name}} / {{quote_status}}!"_s,
            u"Kitchen Remodel / [quote_status]!"_s },
        TextCase { "Dotted", u"{{client.name}} {{}}"_s, u"{{client.name}} {{}}"_s }));

// The markup is spelled out in full, so a change of a style or of the order of attributes in the
// tested code must be repeated here. It begins with the same table attributes as the body of the
// AlreadyStyled case.
const QString kButtonStart
    = u"<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"margin: 16px 0;\"><tr><td style=\"background-color: #586F7D; border-radius: 6px; text-align: center;\"><a href=\""_s;
const QString kButtonMiddle
    = u"\" style=\"display: inline-block; padding: 12px 28px; color: #ffffff; text-decoration: none; font-weight: 600; font-size: 16px;\">"_s;
const QString kButtonEnd = u"</a></td></tr></table>"_s;

// Puts the two things taken from a link into the fixed markup, both unescaped: href between double
// quotes, inner between the link's tags.
QString button(const QString &href, const QString &inner)
{
    return kButtonStart + href + kButtonMiddle + inner + kButtonEnd;
}

class ActionLinks : public testing::TestWithParam<TextCase> { };

TEST_P(ActionLinks, APargraphOfOneLinkBecomesAButton)
{
    EXPECT_EQ(workflowemailpreview::stylizeActionLinks(GetParam().html), GetParam().expected);
}

// Tags match in either case, with single or double quotes and with line breaks inside the link; a
// class on the paragraph or a target after the address is dropped. Text beside the link, or
// another attribute before href, leaves the paragraph alone.
INSTANTIATE_TEST_SUITE_P(Bodies, ActionLinks,
    testing::Values(TextCase { "LonelyLink", u"<p><a href=\"https://x.test/q\">View</a></p>"_s,
                        button(u"https://x.test/q"_s, u"View"_s) },
        TextCase { "SingleQuotesUpperCaseAndBlanks",
            u"<P class=\"c\">\n  <A HREF='{{quote_link}}' target=\"_blank\"><b>Open</b>\nit</A> </P>"_s,
            button(u"{{quote_link}}"_s, u"<b>Open</b>\nit"_s) },
        TextCase { "TextBesideTheLink", u"<p>See <a href=\"https://x.test\">here</a></p>"_s,
            u"<p>See <a href=\"https://x.test\">here</a></p>"_s },
        TextCase { "HrefNotFirst", u"<p><a class=\"b\" href=\"https://x.test\">Go</a></p>"_s,
            u"<p><a class=\"b\" href=\"https://x.test\">Go</a></p>"_s },
        TextCase { "TwoParagraphs",
            u"<p>Hi</p><p><a href=\"a\">One</a></p><p><a href=\"b\">Two</a></p>"_s,
            u"<p>Hi</p>"_s + button(u"a"_s, u"One"_s) + button(u"b"_s, u"Two"_s) },
        // One button anywhere says the body was styled already: its other links stay.
        TextCase { "AlreadyStyled",
            u"<table cellpadding=\"0\" cellspacing=\"0\"></table><p><a href=\"a\">One</a></p>"_s,
            u"<table cellpadding=\"0\" cellspacing=\"0\"></table><p><a href=\"a\">One</a></p>"_s }));

struct FrameCase {
    const char *name;
    // No value means that there is no frame. A frame may also be present but lack the mark; both
    // cases end in the plain document.
    std::optional<QString> wrapper;
    bool samples;
    QString body;
    // Empty: the plain template document.
    QString expected;
};

class EmailFrame : public testing::TestWithParam<FrameCase> { };

TEST_P(EmailFrame, TheBodyStandsInEveryMarkedPlaceOfTheCompanysFrame)
{
    const QString result
        = workflowemailpreview::wrapEmail(GetParam().body, GetParam().wrapper, GetParam().samples);
    // The plain document is checked in parts only. The second check spells out the body text, so a
    // case with an empty expected must use exactly that body and leave samples off.
    if (GetParam().expected.isEmpty()) {
        EXPECT_TRUE(result.startsWith(u"<!DOCTYPE html>"_s)) << result.toStdString();
        EXPECT_TRUE(result.contains(u"<body><p>Hi {{client_name}}</p></body>"_s))
            << result.toStdString();
    } else {
        EXPECT_EQ(result, GetParam().expected);
    }
}

// With samples on, {{client_name}} is filled; with samples off it stays as written. Links turn
// into buttons even then, as MarkedTwice shows, where each of the two marks receives the whole
// styled body.
INSTANTIATE_TEST_SUITE_P(Wrappers, EmailFrame,
    testing::Values(
        FrameCase { "Framed", u"<header>Oak</header>__EMAIL_BODY_PLACEHOLDER__<footer/>"_s, true,
            u"<p>Hi {{client_name}}</p>"_s,
            u"<header>Oak</header><p>Hi "_s + kFullName + u"</p><footer/>"_s },
        FrameCase { "MarkedTwice", u"[__EMAIL_BODY_PLACEHOLDER__|__EMAIL_BODY_PLACEHOLDER__]"_s,
            false, u"<p><a href=\"a\">Go</a></p>"_s,
            u"["_s + button(u"a"_s, u"Go"_s) + u"|"_s + button(u"a"_s, u"Go"_s) + u"]"_s },
        FrameCase { "NoFrame", std::nullopt, false, u"<p>Hi {{client_name}}</p>"_s, {} },
        FrameCase {
            "FrameWithoutMark", u"<div>Oak</div>"_s, false, u"<p>Hi {{client_name}}</p>"_s, {} }));

} // namespace workflowemailpreviewtest
