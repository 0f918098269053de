/*
 * Shows HTML source in a plain-text field beside a live preview. Each change of the text, typed or
 * set by code, arrives through textChanged, which feeds the whole text to the preview and then
 * reports an edit. The `_loading` flag is shared between that handler and setSource, so that
 * filling the view does not count as an edit.
 */
#include "presentation/common/html/html_source_view.h"

#include "presentation/common/html/html_preview_widget.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/html_template_source.h"

#include "ui/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPlainTextEdit *sourceText(QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(u"htmlSourceText"_s);
    text->setFrameShape(QFrame::NoFrame);
    text->setPlaceholderText(u"<p>Enter HTML content…</p>"_s);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont mono(u"monospace"_s);
    // The hint makes Qt look for a fixed-pitch font when no family called "monospace" is
    // installed.
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    text->setFont(mono);
    text->document()->setDocumentMargin(12);
    return text;
}

} // namespace

HtmlSourceView::HtmlSourceView(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _text(sourceText(this))
    , _preview(new HtmlPreviewWidget(l10n, QString(), this))
{
    const ui::Theme &theme = ui::theme();
    auto *note = new QLabel(texts::htmlSourceViewNote(l10n), this);
    note->setObjectName(u"htmlSourceNote"_s);
    note->setWordWrap(true);
    note->setFont(theme.font(theme.text.bodySmall));
    note->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    note->setStyleSheet(u"color: %1;"_s.arg(theme.colors.onSurfaceVariant.name()));
    _preview->setObjectName(u"htmlSourcePreview"_s);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(_text);
    split->addWidget(_preview);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(note);
    column->addWidget(split, 1);
    connect(_text, &QPlainTextEdit::textChanged, this, [this] {
        _preview->setHtml(_text->toPlainText());
        if (!_loading)
            emit edited();
    });
}

void HtmlSourceView::setSource(const QString &html)
{
    // setPlainText emits textChanged before it returns, so the flag has to be up around the call:
    // the preview still refreshes, but `edited` stays silent.
    _loading = true;
    _text->setPlainText(html);
    _loading = false;
}

QString HtmlSourceView::source() const
{
    return _text->toPlainText();
}

void HtmlSourceView::insertText(const QString &text)
{
    // textCursor returns a copy, so the field's own caret moves only with setTextCursor. The
    // insertion counts as an edit and emits `edited`.
    QTextCursor cursor = _text->textCursor();
    cursor.insertText(text);
    _text->setTextCursor(cursor);
}
