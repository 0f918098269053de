/*
 * Lays out one figure as labels inside a widget that behaves like a button. The callback given at
 * construction runs on a left click released inside the tile or on Return, Enter or Space. Hover
 * and focus only affect the background, which paintEvent() draws beneath the labels. Texts come in
 * through setTexts(), and value() reads the shown one back.
 */
#include "presentation/features/dashboard/kpi/kpi_figure_tile.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFigureIconSize = 18;
// An icon of 18 centred in a box of 30 leaves 6 pixels of tint on each side.
constexpr int kFigureIconBox = 30;

QLabel *mutedLabel(QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *label = new QLabel(parent);
    label->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

// onTap must hold a callable: it is invoked without a check, and an empty std::function throws
// when called.
KpiFigureTile::KpiFigureTile(
    const QString &icon, const QColor &accent, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
    , _caption(mutedLabel(this))
    , _value(new QLabel(this))
    , _label(mutedLabel(this))
{
    const ui::Theme &theme = ui::theme();
    // A plain QWidget takes no focus by default, and without it keyPressEvent() would not be
    // reached by tabbing to the tile.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    column->setSpacing(theme.spacing.xs);
    auto *top = new QHBoxLayout;
    auto *badge = new QLabel(this);
    badge->setFixedSize(kFigureIconBox, kFigureIconBox);
    badge->setAlignment(Qt::AlignCenter);
    keepAccentIcon(badge, icon, kFigureIconSize, accent);
    // A label doesn't paint its palette's window colour unless this is on, so the tint below would
    // not show.
    badge->setAutoFillBackground(true);
    QPalette tint = badge->palette();
    tint.setColor(QPalette::Window, ui::withAlpha(accent, 0.15));
    badge->setPalette(tint);
    top->addWidget(badge);
    top->addStretch(1);
    _caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(_caption);
    column->addLayout(top);
    QFont bold = theme.font(theme.text.titleLarge);
    bold.setBold(true);
    _value->setFont(bold);
    _value->setObjectName(u"kpiFigureValue"_s);
    // Keeps a value that contains markup characters from being read as rich text.
    _value->setTextFormat(Qt::PlainText);
    // A figure in several currencies goes on over lines between them rather than being cut:
    // each amount keeps its own blanks unbroken.
    _value->setWordWrap(true);
    // The text's own width is left out of the layout's sums, so a long value wraps inside the tile
    // instead of widening it.
    _value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(_value);
    column->addWidget(_label);
}

// The tooltip repeats the value in full. Screen readers get label and value as one name, such as
// "Open quotes: 4"; the caption is not part of it.
void KpiFigureTile::setTexts(const QString &label, const QString &value, const QString &caption)
{
    _label->setText(label);
    _value->setText(value);
    _value->setToolTip(value);
    _caption->setText(caption);
    setAccessibleName(label + u": "_s + value);
}

QString KpiFigureTile::value() const
{
    return _value->text();
}

void KpiFigureTile::mouseReleaseEvent(QMouseEvent *event)
{
    // The button is released on the tile that was pressed even if the pointer has left it, so the
    // check of the position lets a user drag away to cancel. The tile must outlive the callback,
    // because the base class still handles the event afterwards.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

void KpiFigureTile::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main key and Key_Enter the keypad's. A handled key stops here, while the
    // base class would ignore it and let it travel on to the parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        _onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KpiFigureTile::paintEvent(QPaintEvent *)
{
    // At rest nothing is drawn and the parent's background shows. Focus outweighs hover: with
    // both, the overlay has an alpha of 0.10, not 0.06.
    if (!_hovered && !hasFocus())
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(theme.colors.onSurface, hasFocus() ? 0.10 : 0.06));
    painter.drawRoundedRect(rect(), 8, 8);
}

void KpiFigureTile::enterEvent(QEnterEvent *event)
{
    // The flag alone changes nothing on screen, so update() asks for the repaint; for focus,
    // QWidget's own handlers do that.
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void KpiFigureTile::leaveEvent(QEvent *event)
{
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}
