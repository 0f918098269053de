#include "presentation/features/settings/company/portal/portal_color_field.h"

#include "core/theme/theme_presets.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PortalColorField::PortalColorField(const QString &label, QWidget *parent)
    : QWidget(parent)
    , _label(new QLabel(label))
    , _box(new ui::Card(ui::Card::Variant::Outlined))
    , _hex(new QLabel)
{
    const ui::Theme &theme = ui::theme();
    _label->setFont(theme.font(theme.text.labelMedium));
    _box->setClickable(true);
    QFont mono(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    _hex->setFont(mono);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    _swatch = new ColorSwatchTile(QColor(), false, 32);
    _swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(_swatch);
    row->addWidget(_hex, 1);
    row->addWidget(new IconView(u"palette"_s, 20, theme.colors.onSurfaceVariant));
    _box->contentLayout()->addLayout(row);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(_label);
    column->addWidget(_box);
    connect(_box, &ui::Card::clicked, this, &PortalColorField::clicked);
}

void PortalColorField::setColor(const QColor &color)
{
    auto *swatch = new ColorSwatchTile(color, false, 32);
    swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    _swatch->parentWidget()->layout()->replaceWidget(_swatch, swatch);
    delete _swatch;
    _swatch = swatch;
    _hex->setText(colorToHex(color));
}

void PortalColorField::setLabel(const QString &label)
{
    _label->setText(label);
}
