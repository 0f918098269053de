#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/common/html/url_preview_widget.h"

#include "l10n/app_localizations.h"

#include "support/hostile_html.h"
#include "support/text_contrast.h"

#include "ui/theme_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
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
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path());
    }
    [[nodiscard]] QString path() const { return _dir.filePath(u"secret.png"_s); }

private:
    QTemporaryDir _dir;
};

// The centre of the first occurrence of `text` in the browser's viewport.
QPoint textCentre(QTextBrowser *browser, const QString &text)
{
    QTextCursor found = browser->document()->find(
        text, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    return browser->cursorRect(middle).center();
}

class HtmlPreviewTest : public testing::Test {
protected:
    HtmlPreviewTest()
        : preview(l10n, testsupport::hostileHtml(picture.path()))
    {
        preview.setLinkOpener([this](const QUrl &url) { opened << url.toString(); });
        preview.resize(700, 1400);
        preview.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }

    AppLocalizations l10n { u"en"_s, u"US"_s };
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
        ASSERT_FALSE(at.isNull()) << label.toStdString();
        QTest::mouseClick(preview.browser()->viewport(), Qt::LeftButton, {}, at);
    }

    EXPECT_EQ(opened,
        QStringList({ u"https://shop.example/quote/42"_s, u"http://shop.example/plain"_s }));
    EXPECT_TRUE(preview.browser()->source().isEmpty());
    EXPECT_TRUE(preview.browser()->toPlainText().contains(u"Dear client,"_s));
}

TEST_F(HtmlPreviewTest, NoLocalOrRemoteResourceIsRead)
{
    QTextBrowser *browser = preview.browser();
    for (const QUrl &url :
        { QUrl::fromLocalFile(picture.path()), QUrl(u"https://tracker.example/pixel.gif"_s) }) {
        EXPECT_FALSE(browser->document()->resource(QTextDocument::ImageResource, url).isValid())
            << url.toString().toStdString();
    }
    EXPECT_FALSE(browser->document()->toHtml().contains(picture.path()));
}

class HtmlPreviewOnPaper : public testing::TestWithParam<bool> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// E-mails are white paper in both themes: their links must stay readable on it, and nothing of
// a tag hidden inside another tag may show as text.
TEST_P(HtmlPreviewOnPaper, LinksAreReadableOnWhiteAndNoTagResidueShows)
{
    ui::applyTheme(GetParam() ? ui::Theme::dark() : ui::Theme::light());
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    HtmlPreviewWidget preview(l10n, testsupport::hostileHtml(u"/tmp/none.png"_s));
    preview.resize(700, 1400);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    const QString text = preview.browser()->toPlainText();
    EXPECT_FALSE(text.contains(u"ipt>"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"steal()"_s)) << text.toStdString();
    for (const QString &link : { u"Safe https"_s, u"Write us"_s }) {
        QTextCursor found = preview.browser()->document()->find(link);
        ASSERT_FALSE(found.isNull()) << link.toStdString();
        const QColor colour = found.charFormat().foreground().color();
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
    for (const auto &[url, shown] : cases) {
        const UrlPreviewWidget preview(l10n, url);
        EXPECT_EQ(preview.url(), shown) << url.toStdString();
    }
}

class HtmlEditorTest : public testing::Test {
protected:
    void open(const QString &initialHtml)
    {
        editor = std::make_unique<HtmlEditorWidget>(l10n,
            HtmlEditorWidget::Args { .initialHtml = initialHtml,
                .onChanged = [this](const QString &html) { changes << html; } });
        editor->resize(600, 400);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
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
    int expectedCaret;
};

class InsertVariable : public HtmlEditorTest, public testing::WithParamInterface<VariableCase> { };

TEST_P(InsertVariable, ReplacesTheSelectionAndLeavesTheCaretAfterTheBraces)
{
    const VariableCase &c = GetParam();
    open(u"<p>Dear friend</p>"_s);
    select(c.selectionStart, c.selectionEnd);

    editor->insertVariable(u"client_name"_s);

    EXPECT_EQ(editor->textEdit()->toPlainText(), c.expectedText);
    EXPECT_EQ(editor->textEdit()->textCursor().position(), c.expectedCaret);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), editor->getHtml());
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertVariable,
    testing::Values(VariableCase { "caretInTheMiddle", 5, 5, u"Dear {{client_name}}friend"_s, 20 },
        VariableCase { "selectedWord", 5, 11, u"Dear {{client_name}}"_s, 20 },
        VariableCase { "caretAtTheEnd", 11, 11, u"Dear friend{{client_name}}"_s, 26 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HtmlEditorTest, EmptinessIgnoresBlanksAndLineBreaks)
{
    open({});
    const QList<std::pair<QString, bool>> cases { { u""_s, true },
        { u"<p>  </p><p><br></p>\n\t"_s, true }, { u"<p>&nbsp;</p>"_s, true },
        { u"<p>x</p>"_s, false } };
    for (const auto &[html, empty] : cases) {
        editor->setHtml(html);
        EXPECT_EQ(editor->isEmpty(), empty) << html.toStdString();
    }
}

TEST_F(HtmlEditorTest, HostileHtmlSetOrPastedLosesScriptsHandlersAndUnsafeLinks)
{
    const LocalPicture picture;
    open({});
    editor->setHtml(testsupport::hostileHtml(picture.path()));
    const QString set = editor->getHtml();

    editor->setHtml({});
    auto *mime = new QMimeData;
    mime->setHtml(testsupport::hostileHtml(picture.path()));
    QApplication::clipboard()->setMimeData(mime);
    editor->textEdit()->setFocus();
    QTest::keyClick(editor->textEdit(), Qt::Key_V, Qt::ControlModifier);
    const QString pasted = editor->getHtml();

    for (const QString &html : { set, pasted }) {
        EXPECT_TRUE(html.contains(u"href=\"https://shop.example/quote/42\""_s));
        for (const QString &bad : { u"javascript:"_s, u"vbscript:"_s, u"file:"_s, u"data:"_s,
                 picture.path(), u"onclick"_s, u"onerror"_s }) {
            EXPECT_FALSE(html.contains(bad, Qt::CaseInsensitive)) << bad.toStdString();
        }
    }
    EXPECT_FALSE(
        editor->textEdit()
            ->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture.path()))
            .isValid());
}

TEST_F(HtmlEditorTest, TypingAndTheToolbarReportTheWholeHtml)
{
    open({});
    editor->textEdit()->setFocus();
    QTest::keyClicks(editor->textEdit(), u"Hello world"_s);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), editor->getHtml());
    EXPECT_FALSE(editor->getHtml().contains(u"<html"_s));

    select(6, 11);
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_bold"_s), Qt::LeftButton);
    EXPECT_TRUE(changes.last().contains(u"font-weight:700;\">world</span>"_s))
        << changes.last().toStdString();

    select(0, 5);
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_italic"_s), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QWidget *>(u"format_list_bulleted"_s), Qt::LeftButton);
    EXPECT_TRUE(changes.last().contains(u"font-style:italic;\">Hello</span>"_s));
    EXPECT_TRUE(changes.last().contains(u"<ul"_s));

    QTest::mouseClick(editor->findChild<QWidget *>(u"format_list_bulleted"_s), Qt::LeftButton);
    EXPECT_FALSE(editor->getHtml().contains(u"<ul"_s));
}

} // namespace htmlviewstest
