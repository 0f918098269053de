/*
 * Builds a rounded chip from an optional icon and a label that shortens itself to the room it
 * gets. One base colour, given or taken from the theme, yields the faint fill, the outline and a
 * readable shade for text and icon. The fill and outline are worked out at each paint, while the
 * content shade is pushed into the children by applyColor, at construction and again on palette or
 * style changes.
 */
#include "presentation/common/widgets/info_chip.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

/// A label that shows its text on one line, cut with an ellipsis when it gets less room.
class InfoChipLabel : public QLabel {
public:
    explicit InfoChipLabel(QString text)
        : _full(std::move(text))
    {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setText(_full);
    }
    [[nodiscard]] QString fullText() const { return _full; }
    // A minimum width of zero lets a layout squeeze the label below its text, which is what makes
    // the ellipsis possible.
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
    QSize sizeHint() const override
    {
        // Measured on the full text, not the shown one: otherwise a label once cut would ask only
        // for its cut width and not grow back. The extra pixel guards against rounding that would
        // elide text that fits.
        return QSize(fontMetrics().horizontalAdvance(_full) + 1, QLabel::sizeHint().height());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Cuts from the full text each time, so widening the label brings hidden letters back.
        setText(fontMetrics().elidedText(_full, Qt::ElideRight, width()));
    }

private:
    QString _full;
};

} // namespace

InfoChip::InfoChip(InfoChipOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _label(new InfoChipLabel(_options.label))
{
    const ui::Theme &theme = ui::theme();
    const bool compact = _options.compact;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        compact ? ui::theme().spacing.xs + ui::theme().spacing.xxs : ui::theme().spacing.sm,
        compact ? ui::theme().spacing.xxs : ui::theme().spacing.xs,
        compact ? ui::theme().spacing.xs + ui::theme().spacing.xxs : ui::theme().spacing.sm,
        compact ? ui::theme().spacing.xxs : ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.xs);
    if (!_options.icon.isEmpty()) {
        // This colour is provisional; applyColor at the end of the constructor replaces it with
        // the readable shade.
        _icon = new IconView(_options.icon, compact ? 11 : 14, color(), this);
        row->addWidget(_icon);
    }
    _label->setObjectName(u"infoChipLabel"_s);
    ui::TextStyle compactStyle = theme.text.labelSmall.withWeight(600);
    compactStyle.size = 10;
    _label->setFont(theme.font(compact ? compactStyle : theme.text.bodySmall.withWeight(500)));
    // The label was made without a parent; adding it to the chip's layout makes it a child of the
    // chip. The stretch gives it the width the icon leaves.
    row->addWidget(_label, 1);
    // Maximum makes the size hint the upper limit, so the chip may shrink but does not stretch to
    // fill a row.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    applyColor();
}

InfoChip *InfoChip::salesperson(const QString &name, QWidget *parent)
{
    auto *chip = new InfoChip(
        { .label = name, .icon = u"badge"_s, .color = ui::theme().colors.primary }, parent);
    chip->setToolTip(texts::salesperson(pageTexts(parent)));
    return chip;
}

QString InfoChip::text() const
{
    return _options.label;
}

QColor InfoChip::color() const
{
    // An invalid colour means none was chosen, and the theme is then asked on every call.
    return _options.color.isValid() ? _options.color : ui::theme().colors.onSurfaceVariant;
}

void InfoChip::applyColor()
{
    // Text and icon stay readable on the chip's tint over the surface, with a little to spare
    // for the page grounds a shade away from the surface.
    const QColor tint = colorOver(ui::withAlpha(color(), 0.10), ui::theme().colors.surface);
    const QColor content = ReadableColor::readableOn(color(), tint, 4.8);
    setTextColor(_label, content);
    // A chip without an icon name has no icon view.
    if (_icon)
        _icon->setColor(content);
}

void InfoChip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyColor();
    QWidget::changeEvent(event);
}

void InfoChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(16)).topLeft.width();
    // Half the height is the largest useful corner: at a height of 20 a radius of 16 becomes 10
    // and the ends are half circles.
    const qreal corner = qMin(radius, height() / 2.0);
    painter.setPen(QPen(ui::withAlpha(color(), 0.30), 1));
    painter.setBrush(ui::withAlpha(color(), 0.10));
    // A pen 1 wide straddles its path, so the half-pixel inset keeps the whole outline inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}
