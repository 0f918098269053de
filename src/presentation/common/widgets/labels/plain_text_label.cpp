/*
 * Builds a word-wrapping QLabel in the theme's font as it is at the call; without a parent, the
 * caller owns it.
 */
#include "presentation/common/widgets/labels/plain_text_label.h"

#include "ui/theme.h"

#include <QLabel>

QLabel *plainTextLabel(QWidget *parent, const char *name, const ui::TextStyle &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
