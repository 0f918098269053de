/*
 * Drives the HTML preview, the URL preview and the HTML editor as a user would, with real clicks,
 * keys and pastes on shown windows. The preview tests check that refused links do nothing, that
 * pictures are not fetched and that links stay readable in both themes. The editor tests follow
 * HTML from setHtml() into the rich or the source view and back out through getHtml() and the
 * change callback, which must agree after an edit. Links are recorded by a replaced opener, so no
 * browser starts.
 */
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/html/html_source_view.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/common/html/url_preview_widget.h"

#include "l10n/app_localizations.h"

#include "support/hostile_html.h"
#include "support/text_contrast.h"

#include "ui/theme_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace htmlviewstest {

// A real picture on disk that the views must never read.
class LocalPicture {
public:
    LocalPicture()
    {
        // The picture measures 8 by 8 so that, if it were ever loaded, its 64 pixels could not be
        // mistaken for the single point that stands for a missing picture.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path());
    }
    [[nodiscard]] QString path() const { return _dir.filePath(u"secret.png"_s); }

private:
    // Deletes the folder and the picture when the object goes, so the object must live as long as
    // the path is in use.
    QTemporaryDir _dir;
};

// The centre of the first occurrence of `text` in the browser's viewport.
QPoint textCentre(QTextBrowser *browser, const QString &text)
{
    // Whole words matter here: without that flag, a search for "Safe http" would stop at "Safe
    // https" and the wrong link would be clicked.
    QTextCursor found = browser->document()->find(
        text, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    // The default point is (0, 0), for which isNull() is true, so callers can tell that the text
    // was not found.
    if (found.isNull())
        return {};
    QTextCursor middle(browser->document());
    // A cursor in the middle of the match, for example at 15 for a match from 10 to 20, keeps the
    // click well inside the link.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // cursorRect() answers in viewport coordinates, so the click has to be sent to the viewport
    // and not to the browser itself.
    return browser->cursorRect(middle).center();
}

class HtmlPreviewTest : public testing::Test {
protected:
    HtmlPreviewTest()
        : preview(l10n, testsupport::hostileHtml(picture.path()))
    {
        // Takes the place of the real opener and writes down each address, in the order of the
        // clicks.
        preview.setLinkOpener([this](const QUrl &url) { opened << url.toString(); });
        // Tall, because textCentre() does not scroll: a link below the visible part would give a
        // point outside the viewport and the click would miss it.
        preview.resize(700, 1400);
        preview.show();
        // EXPECT rather than ASSERT, since a fatal assertion returns from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }

    AppLocalizations l10n { u"en"_s, u"US"_s };
    // Members are built in the order of declaration, so the texts and the picture must stay above
    // the preview, whose initializer uses both.
    LocalPicture picture;
    HtmlPreviewWidget preview;
    QStringList opened;
};

TEST_F(HtmlPreviewTest, OnlyHttpAndHttpsLinksOpenAndTheViewNeverNavigates)
{
    for (const QString &label : { u"Safe https"_s, u"Safe http"_s, u"Write us"_s, u"Script link"_s,
             u"Spaced script link"_s, u"Encoded script link"_s, u"Tabbed script link"_s,
             u"VB link"_s, u"Data link"_s, u"File link"_s }) {
        const QPoint at = textCentre(preview.browser(), label);
        // Without this stop, a label that is missing from the page would be clicked at the top
        // left corner, and a refused link would seem to pass.
        ASSERT_FALSE(at.isNull()) << label.toStdString();
        QTest::mouseClick(preview.browser()->viewport(), Qt::LeftButton, {}, at);
    }

    // Ten links are clicked and two may open. The exact list also catches a link that opens twice,
    // and "Write us" shows that a mailto link is kept as text to click but not opened.
    EXPECT_EQ(opened,
        QStringList({ u"https://shop.example/quote/42"_s, u"http://shop.example/plain"_s }));
    // A browser that had followed a link itself would now have a source, and the page's text would
    // be gone.
    EXPECT_TRUE(preview.browser()->source().isEmpty());
    EXPECT_TRUE(preview.browser()->toPlainText().contains(u"Dear client,"_s));
}

TEST_F(HtmlPreviewTest, NoLocalOrRemoteResourceIsRead)
{
    QTextBrowser *browser = preview.browser();
    for (const QUrl &url :
        { QUrl::fromLocalFile(picture.path()), QUrl(u"https://tracker.example/pixel.gif"_s) }) {
        // Nothing was read: at most the transparent point that stands for a missing picture.
        const QImage held
            = browser->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
        EXPECT_LE(held.width() * held.height(), 1) << url.toString().toStdString();
    }
    EXPECT_FALSE(browser->document()->toHtml().contains(picture.path()));
}

class HtmlPreviewOnPaper : public testing::TestWithParam<bool> {
protected:
    // Puts the light theme back, since the theme is shared by the whole application.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// E-mails are white paper in both themes: their links must stay readable on it, and nothing of
// a tag hidden inside another tag may show as text.
TEST_P(HtmlPreviewOnPaper, LinksAreReadableOnWhiteAndNoTagResidueShows)
{
    // Set before the preview is created, so that the view is built under the theme being tested.
    ui::applyTheme(GetParam() ? ui::Theme::dark() : ui::Theme::light());
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    HtmlPreviewWidget preview(l10n, testsupport::hostileHtml(u"/tmp/none.png"_s));
    preview.resize(700, 1400);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    const QString text = preview.browser()->toPlainText();
    // "ipt>" is what remains of "<scr<script>ipt>" when only the inner tag is taken out.
    EXPECT_FALSE(text.contains(u"ipt>"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"steal()"_s)) << text.toStdString();
    for (const QString &link : { u"Safe https"_s, u"Write us"_s }) {
        QTextCursor found = preview.browser()->document()->find(link);
        ASSERT_FALSE(found.isNull()) << link.toStdString();
        // For a cursor, charFormat() describes the character before its position. After find()
        // that is the last letter of the link, so the colour is the link's own.
        const QColor colour = found.charFormat().foreground().color();
        // A ratio of 4.5 is the WCAG AA minimum for normal text. It is measured against white in
        // both themes, because the page does not turn dark.
        EXPECT_GE(testsupport::contrastRatio(colour.rgb(), qRgb(255, 255, 255)), 4.5)
            << link.toStdString() << " " << colour.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, HtmlPreviewOnPaper, testing::Values(false, true),
    [](const auto &info) { return std::string(info.param ? "dark" : "light"); });

TEST(HtmlPreview, WaitsForHtmlAndKeepsThePageWhenTheHtmlGoesAway)
{
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    HtmlPreviewWidget preview(l10n, std::nullopt);
    EXPECT_TRUE(preview.isWaitingForHtml());

    preview.setHtml(u"<p>First</p>"_s);
    // Losing the HTML later is not the same as never having had any: the last page stays and the
    // waiting state does not return.
    preview.setHtml(std::nullopt);

    EXPECT_FALSE(preview.isWaitingForHtml());
    EXPECT_EQ(preview.browser()->toPlainText(), u"First"_s);
}

TEST(UrlPreview, ShowsOnlyHttpAndHttpsAddresses)
{
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    const QList<std::pair<QString, QString>> cases { { u"https://portal.shop.example/c/42"_s,
                                                         u"https://portal.shop.example/c/42"_s },
        { u"javascript:alert(1)"_s, u""_s }, { u"file:///etc/passwd"_s, u""_s } };
    // A new view for each address, so that no result can be left over from the case before. The
    // view takes the address in its constructor, and url() then tells which one it accepted.
    for (const auto &[url, shown] : cases) {
        const UrlPreviewWidget preview(l10n, url);
        EXPECT_EQ(preview.url(), shown) << url.toStdString();
    }
}

class HtmlEditorTest : public testing::Test {
protected:
    // Creates and shows the editor; each test calls it first, because the editor pointer is null
    // until then. The callback records each reported change, so the last entry is the newest HTML.
    void open(const QString &initialHtml)
    {
        editor = std::make_unique<HtmlEditorWidget>(l10n,
            HtmlEditorWidget::Args { .initialHtml = initialHtml,
                .onChanged = [this](const QString &html) { changes << html; } });
        editor->resize(600, 400);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    // Positions count the characters of the rich view's text, not of its HTML. The anchor goes to
    // the start and the caret to the end, and equal values give a bare caret.
    void select(int start, int end)
    {
        QTextCursor cursor = editor->textEdit()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor->textEdit()->setTextCursor(cursor);
    }

    AppLocalizations l10n { u"en"_s, u"US"_s };
    std::unique_ptr<HtmlEditorWidget> editor;
    QStringList changes;
};

struct VariableCase {
    const char *name;
    int selectionStart;
    int selectionEnd;
    QString expectedText;
    // Where the caret must stand afterwards: the start of the selection plus the length of the
    // inserted text, braces included.
    int expectedCaret;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one from HtmlEditorTest.
class InsertVariable : public HtmlEditorTest, public testing::WithParamInterface<VariableCase> { };

TEST_P(InsertVariable, ReplacesTheSelectionAndLeavesTheCaretAfterTheBraces)
{
    const VariableCase &c = GetParam();
    open(u"<p>Dear friend</p>"_s);
    select(c.selectionStart, c.selectionEnd);

    editor->insertVariable(u"client_name"_s);

    EXPECT_EQ(editor->textEdit()->toPlainText(), c.expectedText);
    EXPECT_EQ(editor->textEdit()->textCursor().position(), c.expectedCaret);
    // Stops here when nothing was reported, because last() must not be called on an empty list.
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), editor->getHtml());
}

// {{client_name}} is 15 characters long, so a caret or selection starting at 5 ends at 20, and one
// at the end of "Dear friend", at 11, ends at 26. The selected word is replaced rather than kept
// beside the variable.
INSTANTIATE_TEST_SUITE_P(Cases, InsertVariable,
    testing::Values(VariableCase { "caretInTheMiddle", 5, 5, u"Dear {{client_name}}friend"_s, 20 },
        VariableCase { "selectedWord", 5, 11, u"Dear {{client_name}}"_s, 20 },
        VariableCase { "caretAtTheEnd", 11, 11, u"Dear friend{{client_name}}"_s, 26 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HtmlEditorTest, EmptinessIgnoresBlanksAndLineBreaks)
{
    open({});
    // A non-breaking space counts as blank too, and so do paragraphs that hold only a line break.
    const QList<std::pair<QString, bool>> cases { { u""_s, true },
        { u"<p>  </p><p><br></p>\n\t"_s, true }, { u"<p>&nbsp;</p>"_s, true },
        { u"<p>x</p>"_s, false } };
    for (const auto &[html, empty] : cases) {
        editor->setHtml(html);
        EXPECT_EQ(editor->isEmpty(), empty) << html.toStdString();
    }
}

TEST_F(HtmlEditorTest, HostileHtmlOpensAsInertSourceAndPastedHtmlIsCleaned)
{
    const LocalPicture picture;
    const QString hostile = testsupport::hostileHtml(picture.path());
    open({});
    editor->setHtml(hostile);
    ASSERT_EQ(editor->view(), HtmlEditorWidget::View::source);
    // The source view keeps the hostile text unchanged, since it is only shown as characters. The
    // cleaning takes place in its preview.
    EXPECT_EQ(editor->getHtml(), hostile);
    // Taken now, before the next setHtml() replaces the content.
    const QString previewed = editor->sourceView()->preview()->browser()->toHtml();

    // Empty HTML brings the rich view back, which is the one that the paste below goes into.
    editor->setHtml({});
    ASSERT_EQ(editor->view(), HtmlEditorWidget::View::rich);
    auto *mime = new QMimeData;
    mime->setHtml(hostile);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    editor->textEdit()->setFocus();
    QTest::keyClick(editor->textEdit(), Qt::Key_V, Qt::ControlModifier);
    const QString pasted = editor->getHtml();

    // Shows that the paste really took place; an editor left empty would pass the search for bad
    // pieces below.
    EXPECT_TRUE(pasted.contains(u"href=\"https://shop.example/quote/42\""_s));
    for (const QString &html : { previewed, pasted }) {
        for (const QString &bad : { u"javascript:"_s, u"vbscript:"_s, u"file:"_s, u"data:"_s,
                 picture.path(), u"onclick"_s, u"onerror"_s }) {
            EXPECT_FALSE(html.contains(bad, Qt::CaseInsensitive)) << bad.toStdString();
        }
    }
    // Asks the editor for the file directly, without any HTML in between, so that a picture
    // reaching the document some other way is refused as well.
    EXPECT_FALSE(
        editor->textEdit()
            ->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture.path()))
            .isValid());
}

struct TemplateCase {
    const char *name;
    QString html;
    // The view that setHtml() must choose for this HTML.
    HtmlEditorWidget::View view;
    /// What must still be in the HTML after an edit.
    QStringList kept;
};

// Runs each template through two tests: one leaves it alone, the other types into it.
class TemplateRoundTrip : public HtmlEditorTest, public testing::WithParamInterface<TemplateCase> {
protected:
    // Adds a word at the end of the document, in whichever view holds it.
    void typeAtTheEnd()
    {
        // The two text widgets have different classes, so both sides are cast to QWidget to give
        // the expression one type.
        QWidget *text = editor->view() == HtmlEditorWidget::View::rich
            ? static_cast<QWidget *>(editor->textEdit())
            : static_cast<QWidget *>(editor->sourceView()->textEdit());
        text->setFocus();
        // Ctrl+End goes to the end of the document; End alone would stop at the end of the line.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, u" Regards"_s);
    }
};

TEST_P(TemplateRoundTrip, OpensInTheViewThatHoldsItAndSavesUneditedAsGiven)
{
    const TemplateCase &c = GetParam();
    open(c.html);

    EXPECT_EQ(editor->view(), c.view);
    // An unedited template must come back character for character, also from the rich view, whose
    // document would write the same content in other words.
    EXPECT_EQ(editor->getHtml(), c.html);
    // Opening a template is not an edit, so it must not be reported as a change.
    EXPECT_TRUE(changes.isEmpty());
    editor->setHtml(c.html);
    EXPECT_EQ(editor->getHtml(), c.html);
    // These checks make sense only here: the source view shows the HTML itself, and its preview
    // must have something to show.
    if (c.view == HtmlEditorWidget::View::source) {
        EXPECT_EQ(editor->sourceView()->textEdit()->toPlainText(), c.html);
        EXPECT_FALSE(editor->sourceView()->preview()->browser()->toPlainText().isEmpty());
    }
}

TEST_P(TemplateRoundTrip, AnEditKeepsThePlaceholdersAndWhatTheViewHolds)
{
    const TemplateCase &c = GetParam();
    open(c.html);

    typeAtTheEnd();

    ASSERT_FALSE(changes.isEmpty());
    // Each typed character may report a change, so only the last one holds the whole word.
    const QString saved = changes.last();
    EXPECT_EQ(saved, editor->getHtml());
    EXPECT_TRUE(saved.contains(u"Regards"_s)) << saved.toStdString();
    // Only pieces are searched for, since the rich view may write the HTML anew after an edit. For
    // the table that means "<table" and the placeholders, not the full tag with its attributes.
    for (const QString &piece : c.kept)
        EXPECT_TRUE(saved.contains(piece)) << piece.toStdString() << "\n" << saved.toStdString();
}

// The rich view takes a template only if it can hold all of it. A placeholder as the address of a
// link or picture is fine there, but {{logo_width}} as a width or {{brand_color}} in a style sends
// the template to the source view. So do comments, classes, style sheets, and borders or padding
// set by styles. A new kind of HTML that the rich view learns to hold would move its case from
// source to rich.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateRoundTrip,
    testing::Values(
        TemplateCase { "table",
            u"<table border=\"1\" cellpadding=\"6\"><tr><th>Item</th><th>Price</th></tr>"
            u"<tr><td>{{item_name}}</td><td align=\"right\">{{item_price}}</td></tr></table>"
            u"<p>Total: <b>{{total}}</b></p>"_s,
            HtmlEditorWidget::View::rich,
            { u"<table"_s, u"{{item_name}}"_s, u"{{item_price}}"_s, u"{{total}}"_s } },
        TemplateCase { "heldInlineStyles",
            u"<p style=\"color:#1a1a1a; font-size:14px\">Dear {{client_name}},</p>"
            u"<p style=\"text-align:center\"><span style=\"font-weight:bold\">Thanks</span></p>"_s,
            HtmlEditorWidget::View::rich,
            { u"{{client_name}}"_s, u"font-size:14px"_s, u"color:#1a1a1a"_s } },
        TemplateCase { "placeholdersInLinkAndPicture",
            u"<p><a href=\"{{portal_link}}\">Open your portal</a></p>"
            u"<p><img src=\"{{company_logo_url}}\" width=\"120\" /></p>"_s,
            HtmlEditorWidget::View::rich,
            { u"href=\"{{portal_link}}\""_s, u"src=\"{{company_logo_url}}\""_s } },
        TemplateCase { "stylesTheEditorDrops",
            u"<div style=\"border:1px solid #ddd; padding:16px; border-radius:8px\">"
            u"<p style=\"margin:0 0 12px\">Hello {{client_name}}</p></div>"_s,
            HtmlEditorWidget::View::source, { u"border-radius:8px"_s, u"{{client_name}}"_s } },
        TemplateCase { "tableWithStyles",
            u"<table style=\"border-collapse:collapse; width:100%\"><tr>"
            u"<td style=\"padding:8px; border-bottom:1px solid #eee\">{{item_name}}</td>"
            u"</tr></table>"_s,
            HtmlEditorWidget::View::source, { u"border-collapse:collapse"_s } },
        TemplateCase { "placeholderInAStyle",
            u"<p style=\"color: {{brand_color}}\">Hi {{client_name}}</p>"_s,
            HtmlEditorWidget::View::source, { u"color: {{brand_color}}"_s } },
        TemplateCase { "placeholderInAnAttribute",
            u"<p><img src=\"https://shop.example/logo.png\" width=\"{{logo_width}}\" /></p>"_s,
            HtmlEditorWidget::View::source, { u"width=\"{{logo_width}}\""_s } },
        TemplateCase { "comments",
            u"<!-- signature block: keep short --><p>Hi {{client_name}}</p>"_s,
            HtmlEditorWidget::View::source, { u"<!-- signature block: keep short -->"_s } },
        TemplateCase { "wholeDocumentWithAStyleSheet",
            u"<html><head><style>p { color: #333; }</style></head>"
            u"<body><p>Hi</p></body></html>"_s,
            HtmlEditorWidget::View::source, { u"<style>p { color: #333; }</style>"_s } },
        TemplateCase { "classes", u"<p class=\"lead\">Hi</p>"_s, HtmlEditorWidget::View::source,
            { u"class=\"lead\""_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HtmlEditorTest, TheSourceViewTakesVariablesAtTheCaretAndItsPreviewFollows)
{
    open(u"<!-- note --><p>Dear friend</p>"_s);
    ASSERT_EQ(editor->view(), HtmlEditorWidget::View::source);
    QPlainTextEdit *text = editor->sourceView()->textEdit();
    QTextCursor cursor = text->textCursor();
    // Positions in the source view count the markup as well: the comment is 13 characters, <p> is
    // 3 and "Dear " is 5, so the selection starts at 21 and ends at 27. After the insertion the
    // caret stands at 21 + 15 = 36.
    cursor.setPosition(QString(u"<!-- note --><p>Dear "_s).size());
    cursor.setPosition(QString(u"<!-- note --><p>Dear friend"_s).size(), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);

    editor->insertVariable(u"client_name"_s);

    EXPECT_EQ(editor->getHtml(), u"<!-- note --><p>Dear {{client_name}}</p>"_s);
    EXPECT_EQ(
        text->textCursor().position(), QString(u"<!-- note --><p>Dear {{client_name}}"_s).size());
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), editor->getHtml());
    // Read straight after the insertion, without waiting, so the preview has to follow within the
    // same call. The comment does not show in it.
    EXPECT_EQ(editor->sourceView()->preview()->browser()->toPlainText(), u"Dear {{client_name}}"_s);
    EXPECT_FALSE(editor->isEmpty());
}

TEST_F(HtmlEditorTest, TypingAndTheToolbarReportTheWholeHtml)
{
    open({});
    editor->textEdit()->setFocus();
    QTest::keyClicks(editor->textEdit(), u"Hello world"_s);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), editor->getHtml());
    // The editor reports a fragment, without the html element that a whole document would have.
    EXPECT_FALSE(editor->getHtml().contains(u"<html"_s));

    // Characters 6 to 11 are "world" in "Hello world".
    select(6, 11);
    // The toolbar buttons are found by their object names, so renaming a button breaks this test.
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_bold"_s), Qt::LeftButton);
    EXPECT_TRUE(changes.last().contains(u"font-weight:700;\">world</span>"_s))
        << changes.last().toStdString();

    select(0, 5);
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_italic"_s), Qt::LeftButton);
    // A list applies to the whole paragraph, even though only "Hello" is selected.
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_list_bulleted"_s), Qt::LeftButton);
    EXPECT_TRUE(changes.last().contains(u"font-style:italic;\">Hello</span>"_s));
    EXPECT_TRUE(changes.last().contains(u"<ul"_s));

    // The same button works as a switch: a second click takes the paragraph out of the list.
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_list_bulleted"_s), Qt::LeftButton);
    EXPECT_FALSE(editor->getHtml().contains(u"<ul"_s));
}

} // namespace htmlviewstest
