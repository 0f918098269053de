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

namespace {

constexpr double kSmallTextContrast = 5.0;

} // namespace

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
    // The item asks for the figure's whole width, so a flow gives it its full size where there
    // is room; the figure still shrinks to any narrower width it is given.
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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
        // Kept with the theme: a label coloured once keeps the colour of the theme it was
        // made in, unreadable once the theme turns. The small text is drawn soft at its
        // edges, so its colour keeps a margin above the least contrast.
        keepTextColor(sublabel, [] {
            const ui::Theme &now = ui::theme();
            return ReadableColor::readableOn(
                now.colors.outline, now.colors.surfaceContainerLow, kSmallTextContrast);
        });
        column->addWidget(sublabel);
    }
}
