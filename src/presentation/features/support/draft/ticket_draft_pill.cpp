/*
 * Draws the floating bar of a kept draft: an icon, a label, a count of files and two buttons. Its
 * owner feeds it through setContent, and it answers with two signals, openRequested from the open
 * button or a click on the bar itself, and captureRequested from the capture button. It holds no
 * files and does not place itself; it just takes the size its content needs. The buttons paint
 * their own ground, icon and text, with sizeHint and paintEvent working from the same measures.
 */
#include "presentation/features/support/draft/ticket_draft_pill.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace ticketdraftpill {
namespace {

// The three radii are base values that pass through scaled() before drawing, while the icon sizes
// are used as they are.
constexpr qreal kBarRadius = 28;
constexpr qreal kBadgeRadius = 10;
constexpr qreal kActionRadius = 16;
constexpr int kLeadIconSize = 18;
constexpr int kActionIconSize = 14;

// The bar keeps the brand's deep navy in both themes: it floats over pages of either.
QColor barColour()
{
    return TvColors::light()[u"primary-press"];
}

QColor white()
{
    return argb(fixedcolors::kWhite);
}

// The radius is circular, so the width of one corner stands for all four.
qreal scaled(qreal radius)
{
    return scaledRadius(CornerRadii::circular(radius)).topLeft.width();
}

QFont pixelFont(const QFont &base, int pixels, int weight)
{
    QFont font(base);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The count of files on a blue rounded ground.
class Badge : public QLabel {
public:
    explicit Badge(QWidget *parent)
        : QLabel(parent)
    {
        // The font and the margins together set the label's size hint, and with it the size of the
        // ground painted behind the number.
        setFont(pixelFont(font(), 11, QFont::Bold));
        setAlignment(Qt::AlignCenter);
        setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs, ui::theme().spacing.sm,
            ui::theme().spacing.xxs);
        setTextColor(this, white());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(argb(fixedcolors::kBlue500));
        const qreal radius = scaled(kBadgeRadius);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        // The ground's painter must end before QLabel paints, as a widget can have just one active
        // painter at a time. The text then lands on top of the ground.
        painter.end();
        QLabel::paintEvent(event);
    }
};

} // namespace
} // namespace ticketdraftpill

TicketDraftPillAction::TicketDraftPillAction(bool highlighted, QWidget *parent)
    : QAbstractButton(parent)
    , _highlighted(highlighted)
{
    setFont(ticketdraftpill::pixelFont(font(), 11, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
}

void TicketDraftPillAction::setContent(const QString &iconName, const QString &text)
{
    _iconName = iconName;
    setText(text);
    // The width follows the text, so the layout has to ask for sizeHint again; update() alone
    // would repaint at the old size.
    updateGeometry();
    update();
}

// Across: padding, icon, gap, text, padding. The height takes the taller of icon and text. Change
// this together with paintEvent, which sets the icon and the text at the same distances.
QSize TicketDraftPillAction::sizeHint() const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetrics metrics(font());
    return { spacing.md + ticketdraftpill::kActionIconSize + spacing.xs
            + metrics.horizontalAdvance(text()) + spacing.md,
        qMax(ticketdraftpill::kActionIconSize, metrics.height()) + 2 * spacing.xs + spacing.xxs };
}

void TicketDraftPillAction::paintEvent(QPaintEvent *)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The highlighted button keeps one solid colour; the other is a faint white that grows
    // stronger under the mouse.
    painter.setBrush(_highlighted
            ? argb(fixedcolors::kBlue500)
            : ui::withAlpha(ticketdraftpill::white(), underMouse() ? 0.2 : 0.12));
    const qreal radius = ticketdraftpill::scaled(ticketdraftpill::kActionRadius);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // Dividing by 2.0 keeps the half pixel: a height of 23 puts the 14 pixel icon at 4.5.
    const QRectF icon(spacing.md, (height() - ticketdraftpill::kActionIconSize) / 2.0,
        ticketdraftpill::kActionIconSize, ticketdraftpill::kActionIconSize);
    ui::paintIcon(painter, icon, _iconName, ticketdraftpill::white());
    painter.setPen(ticketdraftpill::white());
    painter.setFont(font());
    painter.drawText(QRectF(icon.right() + spacing.xs, 0, width() - icon.right(), height()),
        Qt::AlignLeft | Qt::AlignVCenter, text());
}

// The label, the count and the button texts stay empty until setContent is called, so that call
// belongs before the pill is shown.
TicketDraftPill::TicketDraftPill(QWidget *parent)
    : QWidget(parent)
    , _icon(new QLabel(this))
    , _label(new QLabel(this))
    , _badge(new ticketdraftpill::Badge(this))
    , _capture(new TicketDraftPillAction(false, this))
    , _open(new TicketDraftPillAction(true, this))
{
    setObjectName(u"ticketDraftPill"_s);
    _label->setObjectName(u"ticketDraftPillLabel"_s);
    _badge->setObjectName(u"ticketDraftPillBadge"_s);
    _capture->setObjectName(u"ticketDraftPillCapture"_s);
    _open->setObjectName(u"ticketDraftPillOpen"_s);
    setCursor(Qt::PointingHandCursor);

    _icon->setPixmap(
        ui::icon(u"support_agent"_s, ticketdraftpill::white(), ticketdraftpill::kLeadIconSize)
            .pixmap(ticketdraftpill::kLeadIconSize, ticketdraftpill::kLeadIconSize));
    _label->setFont(ticketdraftpill::pixelFont(font(), 13, QFont::DemiBold));
    setTextColor(_label, ticketdraftpill::white());

    const ui::Spacing &spacing = ui::theme().spacing;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(spacing.lg, spacing.sm, spacing.sm, spacing.sm);
    row->setSpacing(spacing.sm);
    row->addWidget(_icon);
    row->addWidget(_label);
    row->addWidget(_badge);
    row->addSpacing(spacing.xs);
    row->addWidget(_capture);
    row->addWidget(_open);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(spacing.lg);
    shadow->setOffset(0, spacing.xs);
    shadow->setColor(argb(fixedcolors::kBlack, 80));
    // The pill takes ownership of the effect; a widget holds one at a time, so setting another
    // would delete the shadow.
    setGraphicsEffect(shadow);

    connect(_open, &QAbstractButton::clicked, this, &TicketDraftPill::openRequested);
    // The button stays enabled during a capture, so clicks still arrive and are dropped here.
    connect(_capture, &QAbstractButton::clicked, this, [this] {
        if (!_capturing)
            emit captureRequested();
    });
}

// Sets the whole content at once and keeps `capturing` for the click check and for changeEvent.
// While capturing, the second button changes its icon, text and cursor.
void TicketDraftPill::setContent(const QString &label, int attachmentCount, bool capturing)
{
    const AppLocalizations l10n = pageTexts(this);
    _capturing = capturing;
    _label->setText(label);
    // Written even when the badge is hidden at zero, because changeEvent reads the count back from
    // this text.
    _badge->setText(QString::number(attachmentCount));
    _badge->setVisible(attachmentCount > 0);
    _capture->setContent(capturing ? u"hourglass_top"_s : u"screenshot_monitor"_s,
        capturing ? texts::capturing(l10n) : texts::captureAction(l10n));
    _capture->setCursor(capturing ? Qt::ArrowCursor : Qt::PointingHandCursor);
    _open->setContent(u"open_in_full"_s, texts::open(l10n));
    // Resizes from the top left corner, so whoever centres the pill has to place it again
    // afterwards.
    adjustSize();
}

void TicketDraftPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ticketdraftpill::barColour());
    // Half the height is the most a round end can use: at a height of 40, a radius of 28 is cut to
    // 20.
    const qreal radius = qMin(ticketdraftpill::scaled(ticketdraftpill::kBarRadius), height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

void TicketDraftPill::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes back here.
    event->accept();
}

// Opens on release, and only with the left button still over the pill, so dragging off before
// letting go cancels the click.
void TicketDraftPill::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit openRequested();
    QWidget::mouseReleaseEvent(event);
}

void TicketDraftPill::changeEvent(QEvent *event)
{
    // Feeds the current content back in, which fetches the button texts in the new language. The
    // label stays in the words it was given, as it comes from the caller.
    if (event->type() == QEvent::LocaleChange)
        setContent(_label->text(), _badge->text().toInt(), _capturing);
    QWidget::changeEvent(event);
}
