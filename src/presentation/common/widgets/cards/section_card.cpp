/*
 * Lays an optional title row over a child widget and paints the rounded card with its accent bar
 * behind them. sectionCardColors() serves both sides: the constructor takes the title and icon
 * colours from it once, while paintEvent() asks it again at each paint for the bar. An invalid
 * colour means not set, and leaves the theme's colour in place or the bar out.
 */
#include "presentation/common/widgets/cards/section_card.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccentBarWidth = 4;

qreal sectionCardRadius()
{
    return scaledRadius(CornerRadii::circular(12)).topLeft.width();
}

} // namespace

SectionCardColors sectionCardColors(const SectionCardOptions &options)
{
    const ui::Theme &theme = ui::theme();
    // A title without its own colour takes the accent; when neither is set both stay invalid and
    // the callers fall back.
    QColor title = options.titleColor.isValid() ? options.titleColor : options.accentColor;
    QColor accent = options.accentColor;
    // Readable on the colour the card is painted in, its own or the theme's card colour.
    const QColor background = options.backgroundColor.isValid()
        ? colorOver(options.backgroundColor, theme.colors.surface)
        : theme.colors.surfaceContainerLow;
    // The title is held to 4.5 and the accent to 3.0, so the two can end up different even when
    // they start from one colour.
    if (title.isValid())
        title = ReadableColor::readableOn(title, background, 4.5);
    if (accent.isValid())
        accent = ReadableColor::readableOn(accent, background, 3.0);
    return { title, accent };
}

SectionCard::SectionCard(SectionCardOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    const SectionCardColors colors = sectionCardColors(_options);
    auto *column = new QVBoxLayout(this);
    QMargins padding = _options.padding;
    // Makes room for the painted bar: a left padding of 16 becomes 20, so the content keeps its
    // full distance from the bar.
    if (_options.accentColor.isValid())
        padding.setLeft(padding.left() + kAccentBarWidth);
    column->setContentsMargins(padding);
    column->setSpacing(0);
    // Icon, subtitle and trailing widget sit in the title row, so without a title none of them is
    // laid out.
    if (!_options.title.isEmpty()) {
        column->addWidget(titleRow(colors));
        column->addSpacing(ui::theme().spacing.md);
    }
    if (_options.child)
        column->addWidget(_options.child, _options.expand ? 1 : 0);
    // Takes up spare height so that the child is not spread over it; with expand the child takes
    // it instead.
    if (!_options.expand)
        column->addStretch();
}

void SectionCard::setTitle(const QString &title)
{
    _options.title = title;
    // A card built with an empty title has no label; the text is then only stored.
    if (_title)
        _title->setText(title);
}

QWidget *SectionCard::titleRow(const SectionCardColors &colors)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.sm);
    if (!_options.icon.isEmpty())
        line->addWidget(new IconView(_options.icon, 20,
                            colors.accent.isValid() ? colors.accent : theme.colors.primary),
            0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xs);
    auto *title = new QLabel(_options.title);
    _title = title;
    title->setObjectName(u"sectionCardTitle"_s);
    title->setTextFormat(Qt::PlainText);
    const ui::TextStyle base = _options.largeTitle ? theme.text.titleLarge : theme.text.titleMedium;
    title->setFont(theme.font(base.withWeight(_options.boldTitle ? 700 : 600)));
    if (colors.title.isValid())
        setTextColor(title, colors.title);
    texts->addWidget(title);
    if (!_options.subtitle.isEmpty()) {
        auto *subtitle = new QLabel(_options.subtitle);
        subtitle->setTextFormat(Qt::PlainText);
        subtitle->setWordWrap(true);
        subtitle->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(subtitle);
        texts->addWidget(subtitle);
    }
    line->addLayout(texts, 1);
    if (_options.trailing)
        line->addWidget(_options.trailing);
    return row;
}

void SectionCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), sectionCardRadius(), sectionCardRadius());
    // Clipping rounds the corners of the bar along with those of the card, as both are filled as
    // plain rectangles.
    painter.setClipPath(shape);
    // Has to match the background in sectionCardColors(), or the colours would be adjusted against
    // another colour than the one painted.
    const QColor background = _options.backgroundColor.isValid()
        ? colorOver(_options.backgroundColor, theme.colors.surface)
        : theme.colors.surfaceContainerLow;
    painter.fillRect(rect(), background);
    const SectionCardColors colors = sectionCardColors(_options);
    if (colors.accent.isValid())
        painter.fillRect(QRect(0, 0, kAccentBarWidth, height()), colors.accent);
}
