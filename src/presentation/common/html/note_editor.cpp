/*
 * Puts a format bar above a plain-text field that edits a document supplied by the caller. Field
 * and bar both work on that one document, so a mark set by the bar is ordinary text in it. The
 * length limit sits in the field's key and paste handlers, outside the path the bar writes
 * through. The constructor sets document and style before the height, because the height is
 * computed from both.
 */
#include "presentation/common/html/note_editor.h"

#include "presentation/common/html/note_format_bar.h"

#include "ui/theme.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A plain-text field whose typing and pasting stop at a number of characters.
class LimitedTextEdit final : public QPlainTextEdit {
public:
    LimitedTextEdit(std::optional<int> maxLength, QWidget *parent)
        : QPlainTextEdit(parent)
        , _maxLength(maxLength)
    { }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        // Keys such as Backspace or the arrows carry no printable text and pass even when the
        // field is full.
        const bool inserts = !typed.isEmpty() && typed.at(0).isPrint();
        if (inserts && room() < typed.size())
            return;
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!_maxLength || !source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        // The room is negative once marks have pushed the text past the limit, and QString::left
        // returns the whole string for a negative count, so it is raised to 0 first.
        insertPlainText(source->text().left(std::max<qsizetype>(0, room())));
    }

private:
    // Characters that may still come in, counting the selection a new text replaces.
    [[nodiscard]] qsizetype room() const
    {
        if (!_maxLength)
            return std::numeric_limits<qsizetype>::max();
        const QTextCursor cursor = textCursor();
        const qsizetype length = toPlainText().size();
        // With a limit of 10, a full field and 3 characters selected, 10 - 10 + 3 leaves room for
        // 3.
        return *_maxLength - length + (cursor.selectionEnd() - cursor.selectionStart());
    }

    std::optional<int> _maxLength;
};

} // namespace

// The options are moved into `_options`, so the body has to read the member and not the parameter.
NoteEditor::NoteEditor(
    QTextDocument *document, const AppLocalizations &l10n, Options options, QWidget *parent)
    : QWidget(parent)
    , _edit(new LimitedTextEdit(options.maxLength, this))
    , _options(std::move(options))
{
    _edit->setObjectName(u"noteEditorField"_s);
    // A plain-text field shows only documents laid out as plain text.
    if (!qobject_cast<QPlainTextDocumentLayout *>(document->documentLayout()))
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    _edit->setDocument(document);
    _edit->setPlaceholderText(_options.hint);
    _edit->setTabChangesFocus(true);
    if (_options.maxLines == 1)
        _edit->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *bar = new NoteFormatBar(_edit, l10n, this);
    bar->setObjectName(u"noteFormatBar"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    layout->addWidget(bar);
    layout->addWidget(_edit);
    applyStyle();
    applyLines();
}

void NoteEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing takes the focus; when the editor is hidden and shown again, the focus
    // stays where the user left it.
    if (_options.autofocus && !_focused) {
        _focused = true;
        _edit->setFocus(Qt::OtherFocusReason);
    }
}

void NoteEditor::applyLines()
{
    const int line = _edit->fontMetrics().lineSpacing();
    const int frame
        = 2 * (_edit->frameWidth() + static_cast<int>(_edit->document()->documentMargin()))
        + 2 * ui::theme().spacing.sm;
    // The upper limit is never below the lower one: with minLines 3 and maxLines 1 both come to
    // three lines, and with the defaults both come to one, which fixes the height.
    _edit->setMinimumHeight(line * _options.minLines.value_or(1) + frame);
    _edit->setMaximumHeight(
        line * std::max(_options.maxLines, _options.minLines.value_or(1)) + frame);
}

void NoteEditor::applyStyle()
{
    const ui::Theme &theme = ui::theme();
    _edit->setFont(theme.font(theme.text.bodyLarge));
    _edit->setStyleSheet(
        u"QPlainTextEdit { border: 1px solid %1; border-radius: 4px;"
        " padding: %2px; background: transparent; color: %3; }"
        " QPlainTextEdit:focus { border: 2px solid %4; }"_s.arg(theme.colors.outline.name())
            .arg(theme.spacing.sm)
            .arg(theme.colors.onSurface.name(), theme.colors.primary.name()));
    QPalette palette = _edit->palette();
    palette.setColor(QPalette::PlaceholderText, theme.colors.onSurfaceVariant);
    _edit->setPalette(palette);
}
