/*
 * Sets up a plain text label that can be selected by mouse or keyboard, optionally capped in
 * height.
 */
#include "presentation/common/widgets/labels/copyable_text.h"

#include <QFontMetrics>

CopyableText::CopyableText(
    const QString &text, std::optional<QFont> font, std::optional<int> maxLines, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    if (font)
        setFont(*font);
    if (maxLines) {
        setWordWrap(*maxLines > 1);
        // Must come after setFont, whose line spacing it uses: 3 lines of 16 cap the height at 48.
        setMaximumHeight(fontMetrics().lineSpacing() * *maxLines);
    }
}
