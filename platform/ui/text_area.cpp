/*
 * Puts a plain text editor into a `FieldFrame` and passes its changes on, refreshing the frame
 * before listeners hear of them.
 */
#include "ui/text_area.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace ui {

TextArea::TextArea(const QString &label, int lines, QWidget *parent)
    : FieldFrame(new QPlainTextEdit, parent)
    , _edit(findChild<QPlainTextEdit *>())
{
    _edit->setObjectName(u"textAreaEditor"_s);
    _edit->setFrameShape(QFrame::NoFrame);
    _edit->setStyleSheet(
        u"QPlainTextEdit { border: none; background: transparent; padding: 0px; }"_s);
    _edit->document()->setDocumentMargin(0);
    // Tab moves on to the next field instead of typing a tab character.
    _edit->setTabChangesFocus(true);
    _edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(_edit, &QPlainTextEdit::textChanged, this, [this] {
        refresh();
        emit textChanged(text());
    });
    setEditorLines(lines);
    setLabel(label);
}

QString TextArea::text() const
{
    return _edit->toPlainText();
}

void TextArea::setText(const QString &text)
{
    // This also fires the editor's `textChanged`, so text set by code refreshes the frame too.
    _edit->setPlainText(text);
}

bool TextArea::hasValue() const
{
    return !_edit->document()->isEmpty();
}

void TextArea::showHint(const QString &hint)
{
    _edit->setPlaceholderText(hint);
}

} // namespace ui
