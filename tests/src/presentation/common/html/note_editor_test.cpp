/*
 * Drives the note editor through its real widgets and checks the text that ends up in the caller's
 * QTextDocument. The button cases set a text and a selection, click one format button found by its
 * object name, then compare both the document and the new selection. Two more tests type past the
 * length limit and undo a format change. The render suite shows the editor above a NoteText in
 * several languages and both themes, checks focus, width and contrast, and saves a picture for
 * each width. The theme is shared by the whole process, so that suite puts the light one back
 * after each case.
 */
#include "presentation/common/html/note_editor.h"
#include "presentation/common/html/note_text.h"

#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace noteeditortest {

class NoteEditorFixture {
public:
    // The limit of 40 characters is what the typing test and the 40-digit bold case below are
    // measured against.
    NoteEditorFixture()
        : editor(&document, AppLocalizations(u"en"_s),
            { .hint = u"Write a note"_s, .minLines = 3, .maxLines = 6, .maxLength = 40 })
    {
        // The fixture never shows the editor, so its size is set by hand: 640 wide at the height
        // it asks for.
        editor.resize(640, editor.sizeHint().height());
    }

    // The anchor goes to start and the caret to end, so select(2, 6) on "a word b" covers "word".
    // Equal positions leave a bare caret with nothing selected.
    void select(qsizetype start, qsizetype end)
    {
        QTextCursor cursor = editor.textEdit()->textCursor();
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        // textCursor() hands out a copy; without setting it back the editor's own selection would
        // not move.
        editor.textEdit()->setTextCursor(cursor);
    }

    // A failed ASSERT leaves only this helper, so after a missing button the calling test still
    // runs its remaining checks.
    void press(const QString &button)
    {
        auto *found = editor.findChild<QAbstractButton *>(button);
        ASSERT_NE(found, nullptr) << button.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
    }

    [[nodiscard]] std::pair<int, int> selection() const
    {
        const QTextCursor cursor = editor.textEdit()->textCursor();
        return { cursor.selectionStart(), cursor.selectionEnd() };
    }

    // Declared before the editor, which is given its address: members are destroyed in reverse
    // order, so the document outlives the editor.
    QTextDocument document;
    NoteEditor editor;
};

// Start and end are positions in the text before the click; the expected selection is counted in
// the text after it, marks included.
struct BarCase {
    const char *name;
    QString text;
    qsizetype start;
    qsizetype end;
    const char16_t *button;
    QString expected;
    std::pair<int, int> selection;
};

class NoteFormatButtons : public testing::TestWithParam<BarCase> { };

TEST_P(NoteFormatButtons, EditTheCallersDocument)
{
    const BarCase &c = GetParam();
    NoteEditorFixture fixture;
    // Set before selecting, because replacing the whole text would not keep an earlier selection.
    fixture.document.setPlainText(c.text);
    fixture.select(c.start, c.end);
    fixture.press(QString::fromUtf16(c.button));
    EXPECT_EQ(fixture.document.toPlainText(), c.expected);
    EXPECT_EQ(fixture.selection(), c.selection);
}

// The expected selection takes in the marks as well as the word. Bold on "word" at 2 to 6 adds two
// asterisks on each side, so the selection becomes 2 to 10; swapping red for blue adds one letter,
// so 11 becomes 12. Italic on "**word**" takes one asterisk from each side and leaves bold's
// neighbour "*word*". The last case goes from 40 characters to 44, so the limit holds for typing
// and not for marks.
INSTANTIATE_TEST_SUITE_P(Buttons, NoteFormatButtons,
    testing::Values(BarCase { "boldWrapsTheWord", u"a word b"_s, 2, 6, u"noteBoldButton",
                        u"a **word** b"_s, { 2, 10 } },
        BarCase { "italicUnwrapsOneAsterisk", u"**word**"_s, 0, 8, u"noteItalicButton", u"*word*"_s,
            { 0, 6 } },
        BarCase {
            "redHighlight", u"hot"_s, 0, 3, u"noteHighlight_red", u"==red:hot=="_s, { 0, 11 } },
        BarCase { "blueReplacesRed", u"==red:hot=="_s, 0, 11, u"noteHighlight_blue",
            u"==blue:hot=="_s, { 0, 12 } },
        BarCase { "caretOnlyBoldChangesNothing", u"word"_s, 2, 2, u"noteBoldButton", u"word"_s,
            { 2, 2 } },
        BarCase { "caretOnlyHighlightChangesNothing", u"word"_s, 3, 3, u"noteHighlight_yellow",
            u"word"_s, { 3, 3 } },
        BarCase { "marksMayGoPastTheTypingLimit", u"0123456789012345678901234567890123456789"_s, 0,
            40, u"noteBoldButton", u"**0123456789012345678901234567890123456789**"_s, { 0, 44 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NoteEditorTyping, StopsAtTheMaximumLength)
{
    NoteEditorFixture fixture;
    fixture.document.setPlainText(u"0123456789012345678901234567890123456"_s);
    // The caret goes behind the 37 digits already there, so typing appends: "abc" fills the places
    // up to 40 and "def" is refused.
    fixture.editor.textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(fixture.editor.textEdit(), u"abcdef"_s);
    EXPECT_EQ(fixture.document.toPlainText(), u"0123456789012345678901234567890123456abc"_s);
}

TEST(NoteEditorTyping, TheFormatBarChangeIsOneUndoStep)
{
    NoteEditorFixture fixture;
    // Setting the plain text also resets the undo history, so the one step that undo() can take
    // back is the button's. Were the two pairs of asterisks separate steps, one undo would leave a
    // pair behind.
    fixture.document.setPlainText(u"a word b"_s);
    fixture.select(2, 6);
    fixture.press(u"noteBoldButton"_s);
    fixture.editor.textEdit()->undo();
    EXPECT_EQ(fixture.document.toPlainText(), u"a word b"_s);
}

struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
};

class NoteEditorRender : public testing::TestWithParam<RenderCase> {
protected:
    // Runs after a failed ASSERT too, so a dark case cannot leak its theme into later tests.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(NoteEditorRender, EditorAndNoteIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // The theme has to be in place before the widgets are built, since the palette and font below
    // are read from it.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    const QString note = u"**Measure** the *left* wall again, ==red:before Friday==.\n"
                         u"Client prefers ==green:oak== over ==blue:walnut==; ==pink:ask== "
                         u"about ==purple:handles== and ==the sink==."_s;

    QTextDocument document; // the caller's, outliving the editor
    document.setPlainText(note);
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    palette.setColor(QPalette::WindowText, ui::theme().colors.onSurface);
    page.setPalette(palette);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *editor = new NoteEditor(&document, l10n,
        { .hint = u"Note"_s, .minLines = 4, .maxLines = 6, .autofocus = true }, &page);
    layout->addWidget(editor);
    auto *shown = new NoteText(note, std::nullopt, &page);
    shown->setFont(ui::theme().font(ui::theme().text.bodyLarge));
    shown->setPalette(palette);
    layout->addWidget(shown);
    page.show();
    // Focus and the grabbed picture are looked at only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_TRUE(editor->textEdit()->hasFocus());
    for (const int width : { 1280, 500 }) {
        // heightForWidth() gives -1 when the layout's height does not depend on its width; the
        // size hint's height is used then.
        page.resize(width,
            page.heightForWidth(width) > 0 ? page.heightForWidth(width) : page.sizeHint().height());
        QApplication::processEvents();
        EXPECT_EQ(page.width(), width);
        // The note's highlights carry their own text colours on their own backgrounds, which the
        // label-wide check cannot tell apart, so the editor is checked alone and the note looked
        // at.
        shown->hide();
        // Lets the layout close the gap left by the hidden note before the texts are measured.
        QApplication::processEvents();
        const QStringList unreadable = testsupport::unreadableTexts(&page);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        shown->show();
        QApplication::processEvents();
        const QImage image = page.grab().toImage();
        const QString file = testsupport::renderFolder() + u"/note-editor-"_s
            + QString::fromLatin1(c.name) + u"-%1.png"_s.arg(width);
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, NoteEditorRender,
    testing::Values(RenderCase { "en-light", "en", false }, RenderCase { "en-dark", "en", true },
        RenderCase { "pt_BR-light", "pt", false }, RenderCase { "pt_BR-dark", "pt", true },
        RenderCase { "es-light", "es", false }, RenderCase { "es-dark", "es", true }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "en-light"
        // becomes "en_light" here, while the picture's file name keeps the hyphen.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace noteeditortest
