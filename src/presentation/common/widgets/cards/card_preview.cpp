/*
 * Draws a payment card by hand in one paint pass: background, chip, brand mark, number, then
 * captions with their values. The strings given to the widget are kept as typed, and brand,
 * placeholders and shortened texts are derived only while painting. Positions are fixed pixel
 * distances from the card's padded edges, while the card itself scales with the widget up to a
 * maximum width. Colours come from shared constants and captions from the translations, so neither
 * is spelled out here.
 */
#include "presentation/common/widgets/cards/card_preview.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAspect = 1.586;
constexpr int kCardPreviewMaxWidth = 380;
constexpr qreal kPreviewRadius = 16;
constexpr int kCardPadding = 20;

// The background runs from `from` at the top left to `to` at the bottom right; `mark` is the short
// text in the upper right corner.
struct BrandLook {
    QColor from;
    QColor to;
    QString mark;
};

// Pairs with `detectCardBrand`: a brand added there also needs a branch here, or it falls through
// to the neutral colours and no mark.
BrandLook lookOf(const QString &brand)
{
    if (brand == u"visa")
        return { argb(partnercolors::kVisaStart), argb(partnercolors::kVisaEnd), u"VISA"_s };
    if (brand == u"mastercard")
        return { argb(partnercolors::kMastercardStart), argb(partnercolors::kMastercardEnd),
            u"MC"_s };
    if (brand == u"amex")
        return { argb(partnercolors::kAmexStart), argb(partnercolors::kAmexEnd), u"AMEX"_s };
    if (brand == u"discover")
        return { argb(partnercolors::kDiscoverStart), argb(partnercolors::kDiscoverEnd),
            u"DISC"_s };
    return { argb(partnercolors::kOtherCardStart), argb(partnercolors::kOtherCardEnd), QString() };
}

// Works on its own copy of the font, so the caller's base font can be reused for the next text.
// Sizes are in pixels because the text boxes in `paintEvent` are too.
QFont cardFont(QFont font, qreal pixels, int weight, qreal spacing = 0)
{
    font.setPixelSize(qRound(pixels));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

} // namespace

// The prefixes do not overlap, so the order of the checks does not affect the result. Two digits
// settle most brands: "55" is "mastercard" and "65" is "discover", but "60" stays "unknown" until
// "6011" is complete.
QString detectCardBrand(const QString &cardNumber)
{
    // Static, so the patterns are built once and not at each repaint, which calls this function.
    static const QRegularExpression blanks(u"\\s"_s);
    static const QRegularExpression mastercard(u"^5[1-5]"_s);
    static const QRegularExpression mastercard2(u"^2[2-7]"_s);
    QString digits = cardNumber;
    digits.remove(blanks);
    if (digits.startsWith(u'4'))
        return u"visa"_s;
    if (mastercard.match(digits).hasMatch() || mastercard2.match(digits).hasMatch())
        return u"mastercard"_s;
    if (digits.startsWith(u"34"_s) || digits.startsWith(u"37"_s))
        return u"amex"_s;
    if (digits.startsWith(u"6011"_s) || digits.startsWith(u"65"_s) || digits.startsWith(u"644"_s))
        return u"discover"_s;
    return u"unknown"_s;
}

// Each half has its own placeholder: month "07" with no year gives "07/YY", and no month with year
// "2031" gives "MM/31".
QString cardExpiryText(const QString &month, const QString &year)
{
    const QString shownMonth = month.isEmpty() ? u"MM"_s : month;
    const QString shownYear = year.isEmpty() ? u"YY"_s : year.right(2);
    return shownMonth + u'/' + shownYear;
}

CardPreview::CardPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"cardPreview"_s);
    setMaximumWidth(kCardPreviewMaxWidth);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardPreview::setCard(const QString &cardNumber, const QString &holderName,
    const QString &expiryMonth, const QString &expiryYear)
{
    _number = cardNumber;
    _holder = holderName;
    _month = expiryMonth;
    _year = expiryYear;
    update();
}

// Widths above the maximum count as 380, so the height never goes past 240; a width of 300 gives
// 189.
int CardPreview::heightForWidth(int width) const
{
    return qRound(std::min(width, kCardPreviewMaxWidth) / kAspect);
}

QSize CardPreview::sizeHint() const
{
    return { kCardPreviewMaxWidth, heightForWidth(kCardPreviewMaxWidth) };
}

void CardPreview::paintEvent(QPaintEvent *)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const BrandLook look = lookOf(detectCardBrand(_number));
    const qreal w = std::min(width(), kCardPreviewMaxWidth);
    // Uses the same limit and proportions as `heightForWidth`; if they differed, the drawn card
    // would no longer fill the space the layout gives it.
    const QRectF card(0, 0, w, std::min<qreal>(height(), w / kAspect));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, look.from);
    gradient.setColorAt(1, look.to);
    QPainterPath shape;
    shape.addRoundedRect(card, kPreviewRadius, kPreviewRadius);
    painter.fillPath(shape, gradient);

    // Everything but the background is placed relative to this padded area, so a change of padding
    // moves it all together.
    const QRectF inner = card.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    const QRectF chip(inner.left(), inner.top(), 40, 28);
    QLinearGradient gold(chip.topLeft(), chip.bottomRight());
    gold.setColorAt(0, argb(partnercolors::kCardChipStart));
    gold.setColorAt(1, argb(partnercolors::kCardChipEnd));
    // The chip is filled without a pen, then the pen is set and the brush cleared so that the
    // second rectangle is an outline only.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRoundedRect(chip, 4, 4);
    painter.setPen(QPen(argb(partnercolors::kCardChipEdge), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, 28, 18).translated(chip.center() - QPointF(14, 9)), 3, 3);

    const QFont base = font();
    painter.setPen(argb(fixedcolors::kWhite));
    QFont markFont = cardFont(base, 20, QFont::Bold, 2);
    markFont.setItalic(true);
    painter.setFont(markFont);
    // Spans the full inner width but only the chip's height, which puts the mark at the right
    // edge, level with the middle of the chip.
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), chip.height()),
        Qt::AlignRight | Qt::AlignVCenter, look.mark);

    QFont numberFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    numberFont = cardFont(numberFont, 20, QFont::Medium, 2.5);
    const QString number = _number.isEmpty()
        ? u"\u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022"_s
        : _number;
    // The width has to be measured with the final weight and letter spacing, so the font is set up
    // before this. Only a number that is too wide is made smaller; a short one stays at 20.
    const qreal natural = QFontMetricsF(numberFont).horizontalAdvance(number);
    if (natural > inner.width())
        numberFont.setPixelSize(std::max(8, int(20 * inner.width() / natural)));
    painter.setFont(numberFont);
    painter.drawText(QRectF(inner.left(), card.center().y() - 14, inner.width(), 28),
        Qt::AlignLeft | Qt::AlignVCenter, number);

    const qreal captionTop = inner.bottom() - 30;
    painter.setFont(cardFont(base, 9, QFont::Normal, 1));
    painter.setPen(argb(fixedcolors::kWhite, 153));
    // The holder's column takes 65% of the width. The expiry is right-aligned over the full width
    // instead, so it ends at the inner edge whatever its length.
    painter.drawText(QRectF(inner.left(), captionTop, inner.width() * 0.65, 12),
        Qt::AlignLeft | Qt::AlignVCenter, texts::cardHolderCaption(l10n));
    painter.drawText(QRectF(inner.left(), captionTop, inner.width(), 12),
        Qt::AlignRight | Qt::AlignVCenter, texts::cardExpires(l10n));
    painter.setPen(argb(fixedcolors::kWhite));
    const QFont valueFont = cardFont(base, 13, QFont::Medium);
    painter.setFont(valueFont);
    // The placeholder keeps the case of its translation; only a typed name is put in capitals.
    const QString holder = _holder.isEmpty() ? texts::yourName(l10n) : _holder.toUpper();
    painter.drawText(QRectF(inner.left(), captionTop + 14, inner.width() * 0.65, 18),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(valueFont).elidedText(holder, Qt::ElideRight, int(inner.width() * 0.65)));
    painter.drawText(QRectF(inner.left(), captionTop + 14, inner.width(), 18),
        Qt::AlignRight | Qt::AlignVCenter, cardExpiryText(_month, _year));
}
