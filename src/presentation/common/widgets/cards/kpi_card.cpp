/*
 * Shows one key figure in either of two arrangements, a column or a row with a larger icon. The
 * options are kept for the card's whole life, and the content is a single child widget that is
 * thrown away and built again from them when the form or the theme changes. Resizing decides the
 * form, and the card paints its own background and border beneath the content.
 */
#include "presentation/common/widgets/cards/kpi_card.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/readable_color.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowFormMinWidth = 200;

/// The icon on its tinted square.
class KpiIconBox : public QWidget {
public:
    KpiIconBox(const QString &icon, int size, int inner, const QColor &color, bool tinted)
        : _color(color)
        , _tinted(tinted)
    {
        auto *box = new QHBoxLayout(this);
        // Without a tint there is no square to fill, so the padding goes too and the box shrinks
        // to the icon itself.
        const int space = tinted ? inner : 0;
        box->setContentsMargins(space, space, space, space);
        box->addWidget(new IconView(icon, size, color));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!_tinted)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, 0.15));
        // All four corners are given the same radius, so reading one of them after scaling is
        // enough.
        const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
        painter.drawRoundedRect(rect(), radius, radius);
    }

private:
    QColor _color;
    bool _tinted;
};

QLabel *kpiText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Starts in column form because the final width is not known yet; the first resize switches to the
// row form if the options ask for it and there is room.
KpiCard::KpiCard(KpiCardOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    setAttribute(Qt::WA_StyledBackground, false);
    rebuild(false);
}

QWidget *KpiCard::iconBox(bool rowForm) const
{
    return new KpiIconBox(
        _options.icon, rowForm ? 20 : 16, rowForm ? 8 : 4, _options.color, _options.iconBackground);
}

void KpiCard::rebuild(bool rowForm)
{
    _rowForm = rowForm;
    const ui::Theme &theme = ui::theme();
    // The old content may still be in use further up the call stack, so it is deleted later.
    // Taking its parent away at once removes it from the layout, or both contents would share the
    // card until then.
    if (_content) {
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    _content = new QWidget(this);
    _content->setObjectName(rowForm ? u"kpiRowForm"_s : u"kpiColumnForm"_s);
    layout()->addWidget(_content);

    // The value and subtitle colours are adjusted for contrast against `surfaceContainerLow`, the
    // same colour `paintEvent` fills the card with. Changing one means changing the other.
    auto *value = new FittedLabel(_options.value, theme.font(theme.text.titleLarge.withWeight(700)),
        _options.colorValue
            ? ReadableColor::readableOn(_options.color, theme.colors.surfaceContainerLow)
            : theme.colors.onSurface);
    value->setObjectName(u"kpiValue"_s);
    auto *label = kpiText(_options.label, u"kpiLabel"_s);
    label->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(label);
    QLabel *subtitle = nullptr;
    // An empty subtitle gets no label at all, so the spacing above it is left out as well.
    if (!_options.subtitle.isEmpty()) {
        subtitle = kpiText(_options.subtitle, u"kpiSubtitle"_s);
        subtitle->setFont(theme.font(theme.text.labelSmall));
        setTextColor(
            subtitle, ReadableColor::readableOn(_options.color, theme.colors.surfaceContainerLow));
    }

    if (rowForm) {
        auto *row = new QHBoxLayout(_content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.md);
        row->addWidget(iconBox(true), 0, Qt::AlignVCenter);
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(value);
        column->addWidget(label);
        if (subtitle) {
            column->addSpacing(ui::theme().spacing.xs);
            column->addWidget(subtitle);
        }
        row->addLayout(column, 1);
        return;
    }
    label->setWordWrap(true);
    // Room for two wrapped lines and 2 spare pixels: a line spacing of 16 gives 34. A longer label
    // is cut there, so it cannot push the value down.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(ui::theme().spacing.sm);
    top->addWidget(iconBox(false), 0, Qt::AlignTop);
    top->addWidget(label, 1);
    column->addLayout(top);
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(value);
    if (subtitle) {
        column->addSpacing(ui::theme().spacing.xs);
        column->addWidget(subtitle);
    }
    // Takes up spare height, so the figures stay at the top when the card is made taller than it
    // needs, as in a grid row with a taller neighbour.
    column->addStretch();
}

void KpiCard::changeEvent(QEvent *event)
{
    // Fonts and colours are read from the theme while building, so a new theme needs new content;
    // the form stays as it is.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        rebuild(_rowForm);
    QWidget::changeEvent(event);
}

void KpiCard::resizeEvent(QResizeEvent *event)
{
    // A card with the column layout never leaves it. With the row layout, 199 wide still gives the
    // column and 200 the row. Rebuilding only on a change keeps ordinary resizing cheap.
    const bool rowForm = _options.layout == KpiCardLayout::row && width() >= kRowFormMinWidth;
    if (rowForm != _rowForm)
        rebuild(rowForm);
    QWidget::resizeEvent(event);
}

void KpiCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    // A pen 1 wide is centred on its path, so moving in by half a pixel keeps the whole border
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
