#include "presentation/common/widgets/cards/subsection_header.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

SubsectionHeader::SubsectionHeader(SubsectionHeaderOptions options, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(options.padding);
    row->setSpacing(ui::theme().spacing.sm);
    // The icon follows the theme as the title does.
    if (!options.icon.isEmpty()) {
        const QColor accent = options.color;
        row->addWidget(IconView::themed(options.icon, options.iconSize, [accent] {
            return accent.isValid() ? readableAccent(accent) : ui::theme().colors.primary;
        }));
    }
    auto *title = new QLabel(options.title);
    title->setObjectName(u"subsectionTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setFont(
        options.font ? *options.font : theme.font(theme.text.titleSmall.withWeight(600)));
    // The theme's primary follows a change of theme; a colour of the caller's own is kept
    // readable on the theme in force.
    if (options.color.isValid())
        keepAccentText(title, options.color);
    else
        keepTextColor(title, [] { return ui::theme().colors.primary; });
    row->addWidget(title, options.scopeChip ? 1 : 0);
    if (options.scopeChip)
        row->addWidget(options.scopeChip);
    else
        row->addStretch(1);
}
