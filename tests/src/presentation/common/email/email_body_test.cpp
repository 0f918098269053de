/*
 * Checks how an email body is combined with a branded design, how client details fill
 * placeholders, and how the widgets for editing, previewing and choosing templates behave. The
 * first tests call plain string functions. The widget tests put a design or template list into the
 * fixture's container, build the widget inside a shown window and read its state back. Text typed
 * in the editor reaches the preview after a pause, so some checks wait for it, while a body given
 * through setBody is previewed at once.
 */
#include "presentation/common/email/email_body_area.h"
#include "presentation/common/email/email_body_wrapping.h"
#include "presentation/common/email/email_editor_desk.h"
#include "presentation/common/email/email_template_row.h"
#include "presentation/common/email/email_wrapper_provider.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/templates/workflow_email_template_provider.h"

#include "l10n/localization_scope.h"

#include "state/container.h"

#include "support/hostile_html.h"
#include "support/wait.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace emailbodytest {

// A design in the backend's shape: a 600-wide card whose first row is the header and last row
// the footer, and a legal table outside it.
const QString kDesign
    = u"<html><head><title>d</title></head><body><table width=\"600\"><tr><td>LOGO</td></tr>"
      "<tr><td>__EMAIL_BODY_PLACEHOLDER__</td></tr><tr><td>SOCIAL</td></tr></table>"
      "<table style=\"margin-top: 20px\"><tr><td>LEGAL</td></tr></table></body></html>"_s;

// The email is fixed; the two phone numbers vary so that the placeholder tests can see which one
// is used.
Client client(const QString &name, std::optional<QString> phone, std::optional<QString> second)
{
    Client c;
    c.id = u"c1"_s;
    c.name = name;
    c.email = u"ana@client.example"_s;
    c.phone = std::move(phone);
    c.phone2 = std::move(second);
    return c;
}

TEST(EmailBodyWrapping, TheBodyGoesWhereTheDesignMarksIt)
{
    const QString bare = u"<html><body><p>Hi</p></body></html>"_s;
    // Without a design, or with one that lacks the marker, the body gets a bare html document
    // instead, so it is never lost. When the marker occurs twice, both places receive the body.
    const QList<std::tuple<const char *, std::optional<QString>, QString>> cases {
        { "no design", std::nullopt, bare },
        { "empty design", QString(), bare },
        { "design without marker", u"<html><body>Card</body></html>"_s, bare },
        { "marker twice", u"A __EMAIL_BODY_PLACEHOLDER__ B __EMAIL_BODY_PLACEHOLDER__"_s,
            u"A <p>Hi</p> B <p>Hi</p>"_s },
    };
    for (const auto &[name, wrapper, whole] : cases)
        EXPECT_EQ(wrapEmailBody(wrapper, u"<p>Hi</p>"_s), whole) << name;
}

TEST(EmailBodyWrapping, StripsShowTheDesignWithoutTheBody)
{
    // A design that is missing or has no marker gives no strip at all, rather than an empty one.
    EXPECT_FALSE(emailBrandingStrip(std::nullopt, true));
    EXPECT_FALSE(emailBrandingStrip(u"<html><body>Card</body></html>"_s, false));
    const QString header = *emailBrandingStrip(kDesign, true);
    const QString footer = *emailBrandingStrip(kDesign, false);
    for (const QString &strip : { header, footer }) {
        EXPECT_FALSE(strip.contains(kEmailBodyMarker));
        // The style goes inside the head, before its end.
        EXPECT_LT(strip.indexOf(u"id=\"compose-strip\""_s), strip.indexOf(u"</head>"_s));
        // Both strips keep the rows on either side of the marker; which of them shows is left to
        // the injected style, such as the footer's tr:not(:last-child) rule.
        EXPECT_TRUE(strip.contains(u"LOGO"_s) && strip.contains(u"SOCIAL"_s));
    }
    EXPECT_TRUE(header.contains(u"compose-strip-header"_s));
    EXPECT_FALSE(header.contains(u"compose-strip-footer"_s));
    EXPECT_TRUE(footer.contains(u"tr:not(:last-child)"_s));
    // This design has no head, so the style goes to the very front. Both markers are taken out,
    // which leaves just the "|" that stood between them.
    const QString twice
        = *emailBrandingStrip(u"__EMAIL_BODY_PLACEHOLDER__|__EMAIL_BODY_PLACEHOLDER__"_s, true);
    EXPECT_TRUE(twice.startsWith(u"<style id=\"compose-strip\">"_s));
    EXPECT_TRUE(twice.endsWith(u"</style>\n|"_s));
}

TEST(EmailBodyWrapping, HeadStyleIsPutBeforeTheFirstHeadEnd)
{
    // With two heads the first alone gets the style; with none, the style is put before the whole
    // text.
    EXPECT_EQ(
        injectHeadCss(u"<head></head><head></head>"_s, u"S"_s), u"<head>S</head><head></head>"_s);
    EXPECT_EQ(injectHeadCss(u"<body>x</body>"_s, u"S"_s), u"S<body>x</body>"_s);
}

TEST(EmailPlaceholders, ClientDetailsFillExactPlaceholdersOnly)
{
    const QString text
        = u"{{client_name}}|{{client_first_name}}|{{client_email}}|{{client_phone}}"_s;
    // The first name is the text before the first space: "Ana Maria Silva" gives "Ana", "Cher"
    // stays whole, and " Ana" gives an empty string because nothing precedes its space. The phone
    // falls back to the second number when the first is missing, so Cher gets 555-2, and stays
    // empty when neither has text.
    const QList<std::tuple<Client, QString>> cases {
        { client(u"Ana Maria Silva"_s, u"555-1"_s, u"555-2"_s),
            u"Ana Maria Silva|Ana|ana@client.example|555-1"_s },
        { client(u"Cher"_s, std::nullopt, u"555-2"_s), u"Cher|Cher|ana@client.example|555-2"_s },
        { client(u" Ana"_s, u""_s, std::nullopt), u" Ana||ana@client.example|"_s },
    };
    for (const auto &[who, filled] : cases)
        EXPECT_EQ(fillClientPlaceholders(text, who, PlaceholderText::plain), filled);
    // Inner spaces, other capitals and unknown names do not match, and such text stays as written.
    const QString untouched = u"{{ client_name }} {{Client_Name}} {{client_city}}"_s;
    EXPECT_EQ(fillClientPlaceholders(untouched, client(u"Ana"_s, {}, {}), PlaceholderText::plain),
        untouched);
    // Without a client the placeholders remain in the text instead of being blanked.
    EXPECT_EQ(fillClientPlaceholders(text, std::nullopt, PlaceholderText::html), text);
}

TEST(EmailPlaceholders, ClientValuesAreEscapedInHtmlAndPlainInTheSubject)
{
    // The same name is used in both modes. In html its angle brackets and ampersand become
    // entities, so it shows as text; in plain mode it stays as it is, since a subject would show
    // the entities literally.
    const Client hostile = client(u"<img src=x onerror=alert(1)> & Co"_s, {}, {});
    EXPECT_EQ(fillClientPlaceholders(u"<p>{{client_name}}</p>"_s, hostile, PlaceholderText::html),
        u"<p>&lt;img src=x onerror=alert(1)&gt; &amp; Co</p>"_s);
    EXPECT_EQ(fillClientPlaceholders(u"For {{client_name}}"_s, hostile, PlaceholderText::plain),
        u"For <img src=x onerror=alert(1)> & Co"_s);
}

class EmailBodyTest : public testing::Test {
protected:
    EmailBodyArea *open(std::optional<QString> wrapper)
    {
        // No design is stored as an empty string, which wrapEmailBody treats like a missing one.
        // The override is set before the area is built from the container.
        container.overrideWithValue(emailWrapperProvider, wrapper.value_or(QString()));
        window.resize(1200, 700);
        auto *layout = new QVBoxLayout(&window);
        auto *area = new EmailBodyArea(container, &window);
        layout->addWidget(area);
        window.show();
        return area;
    }

    // Declared before the scope, which takes its address; members are constructed in this order.
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
};

TEST_F(EmailBodyTest, PreviewFollowsTypingOnceItPauses)
{
    EmailBodyArea *area = open(std::nullopt);
    EXPECT_TRUE(area->previewHtml().isEmpty());
    EXPECT_TRUE(area->desk()->headerStrip()->isHidden());
    area->editor()->setHtml(u"<p>First words</p>"_s);
    EXPECT_TRUE(area->bodyHtml().contains(u"First words"_s));
    // The body already has the new text while the preview is still empty: typing does not refresh
    // it immediately, and the wait below gives the delayed update time to come.
    EXPECT_TRUE(area->previewHtml().isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([area] { return !area->previewHtml().isEmpty(); }));
    EXPECT_TRUE(area->previewHtml().startsWith(u"<html><body>"_s));
    EXPECT_TRUE(area->preview()->browser()->toPlainText().contains(u"First words"_s));
}

TEST_F(EmailBodyTest, ADesignFramesTheEditorAndWrapsThePreview)
{
    EmailBodyArea *area = open(kDesign);
    EXPECT_FALSE(area->desk()->headerStrip()->isHidden());
    EXPECT_FALSE(area->desk()->footerStrip()->isHidden());
    // With this attribute Qt delivers mouse events as if the strip were not there.
    EXPECT_TRUE(area->desk()->headerStrip()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The preview is checked straight after this call, without a wait. The body must land in the
    // cell that held the marker, and the legal table outside the card must be kept.
    area->setBody(u"<p>Hello there</p>"_s);
    EXPECT_TRUE(area->previewHtml().contains(u"<td><p>Hello there</p></td>"_s));
    EXPECT_TRUE(area->previewHtml().contains(u"LEGAL"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [area] { return area->editor()->getHtml().contains(u"Hello there"_s); }));
}

TEST_F(EmailBodyTest, AHostileBodyIsPreviewedSafely)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(u"secret.png"_s);
    EmailBodyArea *area = open(kDesign);
    area->setBody(testsupport::hostileHtml(picture));
    const QString shown = area->preview()->browser()->toHtml();
    // An https link has to survive; otherwise the checks below would also pass on an empty
    // preview.
    EXPECT_TRUE(shown.contains(u"Safe https"_s));
    for (const QString &bad : { u"javascript:"_s, u"vbscript:"_s, u"<script"_s, picture })
        EXPECT_FALSE(shown.contains(bad, Qt::CaseInsensitive)) << bad.toStdString();
}

TEST_F(EmailBodyTest, NarrowShowsOnePaneAndRenewsTheEditorFromTheBody)
{
    EmailBodyArea *area = open(std::nullopt);
    area->setNarrow(true);
    EXPECT_FALSE(area->desk()->isHidden());
    EXPECT_TRUE(area->preview()->parentWidget()->isHidden());
    area->editor()->setHtml(u"<p>Kept</p>"_s);
    // Kept for comparison alone: leaving the preview puts another editor in place, so this pointer
    // must not be used afterwards.
    HtmlEditorWidget *before = area->editor();
    area->setPreviewShown(true);
    EXPECT_TRUE(area->desk()->isHidden());
    EXPECT_FALSE(area->preview()->parentWidget()->isHidden());
    area->setPreviewShown(false);
    EXPECT_NE(area->editor(), before);
    // The text was set without waiting for the typing pause, yet the new editor has it.
    EXPECT_TRUE(area->editor()->getHtml().contains(u"Kept"_s));
}

TEST_F(EmailBodyTest, TheSheetFillsANarrowDeskAndIsCentredOnAWideOne)
{
    // The sheet is at most 600 wide and centred in whole pixels. At 900 the left edge is (900 -
    // 600) / 2 = 150; at 601 it is 1 / 2 = 0, although the sheet no longer fills the desk.
    const QList<std::tuple<int, bool, int>> cases { { 500, true, 0 }, { 600, true, 0 },
        { 601, false, 0 }, { 900, false, 150 } };
    EmailEditorDesk desk(AppLocalizations(u"en"_s), [](const QString &) {});
    desk.show();
    for (const auto &[width, fills, left] : cases) {
        desk.resize(width, 400);
        EXPECT_EQ(desk.sheetFillsWidth(), fills) << width;
        EXPECT_EQ(desk.sheet()->geometry(), QRect(left, 0, qMin(600, width), 400)) << width;
    }
}

// Builds a template row for a client whose name contains markup and records in applied what the
// row hands to its callback: template name, subject and body.
class EmailTemplateRowTest : public EmailBodyTest {
protected:
    WorkflowEmailTemplate made(const QString &name, bool active)
    {
        WorkflowEmailTemplate item;
        item.id = name;
        item.name = name;
        item.subject = u"Hi {{client_first_name}}"_s;
        item.bodyHtml = u"<p>Dear {{client_name}}</p>"_s;
        item.isActive = active;
        return item;
    }
    EmailTemplateRow *row(QList<WorkflowEmailTemplate> templates)
    {
        container.overrideWithValue(workflowEmailTemplateListProvider, std::move(templates));
        auto *made = new EmailTemplateRow(
            container, client(u"Ana <b>Silva</b>"_s, {}, {}),
            [this](
                const WorkflowEmailTemplate &chosen, const QString &subject, const QString &body) {
                applied.append({ chosen.name, subject, body });
            },
            &window);
        // Showing the window also shows its children, except those hidden explicitly, so isHidden
        // afterwards tells whether the row hid itself.
        window.show();
        return made;
    }
    QList<std::tuple<QString, QString, QString>> applied;
};

TEST_F(EmailTemplateRowTest, OffersActiveTemplatesAndAppliesThemFilled)
{
    // The inactive template is left out, so "Follow up", third in this list, sits at index 1 of
    // the box.
    EmailTemplateRow *shown
        = row({ made(u"Welcome"_s, true), made(u"Old"_s, false), made(u"Follow up"_s, true) });
    EXPECT_FALSE(shown->isHidden());
    QComboBox *choice = shown->choice();
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(1), u"Follow up"_s);
    EXPECT_EQ(choice->currentIndex(), -1);
    // Emitted by hand in place of a user's choice, and twice, because the same template must be
    // applicable again. For that the box goes back to index -1 after a choice, which also brings
    // its placeholder text back.
    emit choice->activated(1);
    emit choice->activated(1);
    ASSERT_EQ(applied.size(), 2);
    // The subject is filled as plain text and the body as html, so the markup in the client's name
    // appears escaped in the body.
    EXPECT_EQ(applied.at(0),
        std::make_tuple(
            u"Follow up"_s, u"Hi Ana"_s, u"<p>Dear Ana &lt;b&gt;Silva&lt;/b&gt;</p>"_s));
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_EQ(choice->placeholderText(), u"Use template…"_s);
}

TEST_F(EmailTemplateRowTest, TakesNoRoomWithoutAnActiveTemplate)
{
    EXPECT_TRUE(row({ made(u"Old"_s, false) })->isHidden());
}

} // namespace emailbodytest
