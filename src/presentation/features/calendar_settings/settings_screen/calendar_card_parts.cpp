/*
 * Builds the small text and row widgets that the cards share; both come back without a parent, so
 * the caller has to place them in a layout.
 */
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace calendarcards {

QLabel *explanation(const QString &text)
{
    auto *label = new QLabel(text);
    // Keeps text that looks like markup from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

QWidget *rowWithEnd(const QString &title, const QString &subtitle, QWidget *end)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *tile = new ui::ListTile(title, subtitle, row);
    tile->setSubtitleLines(4);
    tile->setTitleLines(2);
    // Only the control at the end acts.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The tile takes all spare width, which pushes `end` to the edge at its own size.
    line->addWidget(tile, 1);
    line->addWidget(end, 0, Qt::AlignVCenter);
    return row;
}

} // namespace calendarcards
