/*
 * Shows a marked-up note as a read-only label whose text can be selected. setNote turns the note
 * into styled spans of rich text, and the height limit, which depends on the font, is worked out
 * again whenever the font changes.
 */
#include "presentation/common/html/note_text.h"

#include "template_text/qstring_text.h"

#include "core/utils/note_markup.h"

#include <QEvent>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace {

QString spanCss(const NoteStyle &style)
{
    QString css;
    if (style.bold)
        css += u"font-weight:700;"_s;
    if (style.italic)
        css += u"font-style:italic;"_s;
    if (style.background)
        css += u"background-color:%1;"_s.arg(style.background->name());
    if (style.foreground)
        css += u"color:%1;"_s.arg(style.foreground->name());
    return css;
}

} // namespace

NoteText::NoteText(const QString &text, std::optional<int> maxLines, QWidget *parent)
    : QLabel(parent)
    , _maxLines(maxLines)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setNote(text);
    applyMaxLines();
}

void NoteText::setNote(const QString &text)
{
    _note = text;
    setText(noteHtml(text));
}

QString NoteText::noteHtml(const QString &text)
{
    QString html = u"<span style=\"white-space:pre-wrap\">"_s;
    for (const NoteSpan &span : noteMarkupSpans(text)) {
        // Escaping comes before the line breaks; the other way round the "<br>" itself would be
        // escaped and shown as text.
        const QString escaped = templatetext::escapedHtml(span.text).replace(u'\n', u"<br>"_s);
        const QString css = spanCss(span.style);
        // The two-argument arg fills both places in one pass, so a "%1" typed in the note stays as
        // it is.
        html += css.isEmpty() ? escaped : u"<span style=\"%1\">%2</span>"_s.arg(css, escaped);
    }
    return html + u"</span>"_s;
}

void NoteText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyMaxLines();
}

void NoteText::applyMaxLines()
{
    // With a line spacing of 18, 3 lines and no margin the limit is 54 pixels. Without `_maxLines`
    // the height stays free.
    if (_maxLines)
        setMaximumHeight(QFontMetrics(font()).lineSpacing() * *_maxLines + 2 * margin());
}
