/*
 * Paints the sign-in buttons by hand: a pill-shaped background, the provider's mark and one line
 * of text. Size hints and painting share shownText and textFont, so the measured width is that of
 * the text drawn. The setters store their value and then refresh what depends on it, and enabling
 * goes through updateEnabled alone. Colours are looked up at each paint, so a repaint is enough to
 * follow the theme.
 */
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeight = 48;
constexpr int kMaxWidth = 480;
constexpr int kMarkSize = 20;

// An apple: a rounded body with a bite on the right and a leaf above.
void paintAppleMark(QPainter &painter, const QRectF &box, const QColor &color)
{
    // Every measure below, vertical ones too, is a fraction of the width, so the box must be
    // square. At 20 pixels the two halves of the body span 1.6 to 10.8 and 8.4 to 17.6 and overlap
    // in between.
    const qreal w = box.width();
    QPainterPath body;
    body.addEllipse(QRectF(box.left() + 0.08 * w, box.top() + 0.28 * w, 0.46 * w, 0.68 * w));
    body.addEllipse(QRectF(box.left() + 0.42 * w, box.top() + 0.28 * w, 0.46 * w, 0.68 * w));
    // With the default odd-even rule the overlap of the two ellipses would be left as a hole.
    body.setFillRule(Qt::WindingFill);
    QPainterPath bite;
    bite.addEllipse(QRectF(box.left() + 0.74 * w, box.top() + 0.36 * w, 0.3 * w, 0.3 * w));
    QPainterPath leaf;
    leaf.addEllipse(QRectF(box.left() + 0.46 * w, box.top() + 0.02 * w, 0.16 * w, 0.26 * w));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The halves are merged into one outline before the bite is cut from it.
    painter.drawPath(body.simplified().subtracted(bite));
    painter.drawPath(leaf);
}

} // namespace

// A ring open on the right, each quarter in its colour, and the blue bar.
void paintGoogleMark(QPainter &painter, const QRectF &box)
{
    const qreal unit = box.width() / 48.0;
    const qreal stroke = 9.5 * unit;
    // An arc's pen runs along the middle of its stroke, so the ring is drawn in by half a stroke
    // to keep its outer edge on the box. In a box of 20 the stroke is about 3.96 and the inset
    // about 1.98.
    const QRectF ring = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // Start and length of each arc in degrees, counter-clockwise from three o'clock. Each starts
    // where the one before ends: 40 to 150, 150 to 210, 210 to 310, 310 to 360, which leaves 0 to
    // 40 open.
    const std::pair<QColor, std::pair<int, int>> arcs[] { { argb(partnercolors::kGoogleRed),
                                                              { 40, 110 } },
        { argb(partnercolors::kGoogleYellow), { 150, 60 } },
        { argb(partnercolors::kGoogleGreen), { 210, 100 } },
        { argb(partnercolors::kGoogleBlue), { 310, 50 } } };
    for (const auto &[color, span] : arcs) {
        // Flat caps end each arc exactly at its angle; round or square ones would run into the
        // next colour and the gap.
        painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::FlatCap));
        // drawArc counts in sixteenths of a degree.
        painter.drawArc(ring, span.first * 16, span.second * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(argb(partnercolors::kGoogleBlue));
    // The bar runs from the centre to the right edge, centred on the height at which the blue arc
    // ends.
    painter.drawRect(
        QRectF(box.center().x(), box.center().y() - stroke / 2, box.width() / 2, stroke));
}

SocialSignInButton::SocialSignInButton(Args args, QWidget *parent)
    : ui::StateButton(parent)
    , _args(std::move(args))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaximumWidth(kMaxWidth);
    setLabel(_args.label);
    // _hasAction starts false, so a new button is disabled until setHasAction(true).
    updateEnabled();
}

GoogleSignInButton::GoogleSignInButton(const QString &label, QWidget *parent)
    : SocialSignInButton({ .provider = SocialProvider::google, .label = label }, parent)
{ }

void SocialSignInButton::setLabel(const QString &label)
{
    _args.label = label;
    setAccessibleName(label);
    // A compact button does not show its label, so the tooltip carries it; the accessible name is
    // the full label in both forms.
    setToolTip(_args.compact ? label : QString());
    // The size hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void SocialSignInButton::setLoading(bool loading)
{
    _loading = loading;
    updateEnabled();
}

void SocialSignInButton::setHasAction(bool hasAction)
{
    _hasAction = hasAction;
    updateEnabled();
}

void SocialSignInButton::updateEnabled()
{
    // Both flags are kept apart, so the setters may be called in any order, and the end of loading
    // does not enable a button without an action.
    setEnabled(_hasAction && !_loading);
}

QString SocialSignInButton::shownText() const
{
    if (!_args.compact)
        return _args.label;
    return _args.provider == SocialProvider::google ? u"Google"_s : u"Apple"_s;
}

SocialSignInButton::Colors SocialSignInButton::colors()
{
    // The values are matched to the fields of Colors by position: background, text, border, Apple
    // mark.
    if (ui::theme().isDark())
        return { argb(fixedcolors::kGrey900), argb(fixedcolors::kWhite),
            argb(fixedcolors::kGrey700), argb(fixedcolors::kWhite) };
    return { argb(fixedcolors::kWhite), argb(partnercolors::kGoogleButtonInk),
        argb(partnercolors::kGoogleButtonOutline), argb(fixedcolors::kBlack) };
}

QFont SocialSignInButton::textFont() const
{
    QFont font = ui::theme().font(ui::theme().text.labelLarge);
    font.setPixelSize(textPixelSize());
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.25);
    return font;
}

QSize SocialSignInButton::sizeHint() const
{
    // Must stay equal to `gap` in paintEvent, or the hint no longer fits what is drawn. Not
    // compact, a text 100 wide gives 24 + 20 + 12 + 100 + 2 = 158.
    const int inner = _args.compact ? 6 : 12;
    const int text = QFontMetrics(textFont()).horizontalAdvance(shownText());
    return { inner * 2 + kMarkSize + inner + text + 2, kHeight };
}

QSize SocialSignInButton::minimumSizeHint() const
{
    return sizeHint();
}

void SocialSignInButton::paintEvent(QPaintEvent *)
{
    const Colors palette = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.6);
    // The half-pixel inset puts the one-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = kHeight / 2.0;
    painter.setPen(QPen(palette.border, 1));
    painter.setBrush(palette.background);
    painter.drawPath(ui::roundedPath(box, radius));
    if (stateOpacity() > 0)
        painter.fillPath(ui::roundedPath(box, radius), ui::withAlpha(palette.text, stateOpacity()));

    const int gap = _args.compact ? 6 : 12;
    const QFont font = textFont();
    const QString text = shownText();
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const qreal contentWidth = kMarkSize + gap + textWidth;
    // Mark and text are centred as one block, but never closer to the left edge than the gap. At
    // width 300 with a text of 100 and a gap of 12 the block is 132 wide: the mark starts at 84
    // and the text at 116.
    const qreal left = std::max<qreal>(gap, (width() - contentWidth) / 2.0);
    const QRectF mark(left, (height() - kMarkSize) / 2.0, kMarkSize, kMarkSize);
    if (_args.provider == SocialProvider::google)
        paintGoogleMark(painter, mark);
    else
        paintAppleMark(painter, mark, palette.appleMark);
    painter.setFont(font);
    painter.setPen(palette.text);
    painter.drawText(QRectF(mark.right() + gap, 0, width() - mark.right() - gap, height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
