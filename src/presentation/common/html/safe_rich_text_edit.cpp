/*
 * Routes pasted and dropped HTML through the sanitiser before it reaches the document.
 */
#include "presentation/common/html/safe_rich_text_edit.h"

#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/html/safe_text_document.h"

#include <QMimeData>
#include <QTextCursor>

SafeRichTextEdit::SafeRichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SafeTextDocument(this));
    setAcceptRichText(true);
}

void SafeRichTextEdit::insertFromMimeData(const QMimeData *source)
{
    // HTML is tried first because data offering both forms would lose its formatting as plain
    // text.
    if (source->hasHtml()) {
        textCursor().insertHtml(sanitizeHtml(source->html()));
        ensureCursorVisible();
        return;
    }
    if (source->hasText())
        textCursor().insertText(source->text());
}
