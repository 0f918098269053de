#include "presentation/common/widgets/cards/stat_item.h"

#include "presentation/common/widgets/colors/warm_status_color.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/utils/readable_color.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StatItem::StatItem(StatItemOptions options, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    const QColor color = readableWarmColor(
        options.color.isValid() ? options.color : theme.colors.primary, theme.brightness());
    if (options.layout == StatItemLayout::compact) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.xs);
        if (!options.icon.isEmpty())
            row->addWidget(new IconView(options.icon, 16, color));
        auto *value = new QLabel(options.value);
        value->setObjectName(u"statValue"_s);
        value->setTextFormat(Qt::PlainText);
        value->setFont(theme.font(theme.text.bodySmall.withWeight(600)));
        row->addWidget(value);
        return;
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *value = new FittedLabel(
        options.value, theme.font(theme.text.headlineSmall.withWeight(700)), color);
    value->setObjectName(u"statValue"_s);
    column->addWidget(value);
    auto *label = new QLabel(options.label);
    label->setObjectName(u"statLabel"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.font(theme.text.labelMedium));
    column->addWidget(label);
    if (!options.sublabel.isEmpty()) {
        auto *sublabel = new QLabel(options.sublabel);
        sublabel->setObjectName(u"statSublabel"_s);
        sublabel->setTextFormat(Qt::PlainText);
        sublabel->setFont(theme.font(theme.text.labelSmall));
        setTextColor(sublabel,
            ReadableColor::readableOn(theme.colors.outline, theme.colors.surfaceContainerLow));
        column->addWidget(sublabel);
    }
}
