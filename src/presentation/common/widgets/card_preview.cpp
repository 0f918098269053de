/*
 * Paints a picture of a payment card from four stored strings, without child widgets. The first
 * digits of the number give a brand name, and that name gives the two background colours and the
 * mark in the corner. Setting a card only stores the strings and asks for a repaint, so the brand,
 * the placeholders and the font size of the number are worked out anew in each paint.
 */
#include "presentation/common/widgets/card_preview.h"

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

// Width divided by height: a card 380 wide is 380 / 1.586 = 239.6, rounded to 240 high.
constexpr qreal kAspect = 1.586;
constexpr int kCardPreviewMaxWidth = 380;
constexpr qreal kPreviewRadius = 16;
constexpr int kCardPadding = 20;

struct BrandLook {
    QColor from;
    QColor to;
    QString mark;
};

// The names compared here must match those `detectCardBrand` returns. Any other name, "unknown"
// included, gets the grey look with an empty mark, so nothing is drawn in the corner.
BrandLook lookOf(const QString &brand)
{
    if (brand == u"visa")
        return { QColor(0x1A, 0x1F, 0x71), QColor(0x2B, 0x4A, 0xBF), u"VISA"_s };
    if (brand == u"mastercard")
        return { QColor(0x1A, 0x1A, 0x2E), QColor(0x16, 0x21, 0x3E), u"MC"_s };
    if (brand == u"amex")
        return { QColor(0x00, 0x6F, 0xCF), QColor(0x00, 0x99, 0xEF), u"AMEX"_s };
    if (brand == u"discover")
        return { QColor(0xFF, 0x66, 0x00), QColor(0xFF, 0x99, 0x33), u"DISC"_s };
    return { QColor(0x2D, 0x34, 0x36), QColor(0x63, 0x6E, 0x72), QString() };
}

QFont cardFont(QFont font, qreal pixels, int weight, qreal spacing = 0)
{
    font.setPixelSize(qRound(pixels));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

} // namespace

// Looks at the leading digits only, without checking length or checksum, so a half-typed number
// already has a brand. Whitespace goes first, so "3 7" counts as "37" and gives "amex". An empty
// number gives "unknown".
QString detectCardBrand(const QString &cardNumber)
{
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

QString cardExpiryText(const QString &month, const QString &year)
{
    // "2028" becomes "28", while a year shorter than two characters stays as typed, because
    // `right` then returns the whole string.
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
    // Tells layouts that the height follows from the width, so the card keeps its proportions as
    // it narrows.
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
    // Only schedules a paint, so several calls in a row, as while typing, can end in one repaint.
    update();
}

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
    // The card sits at the top left and stops growing at 380 wide. When the widget is lower than
    // the proportions ask for, the card is cut to that height and its width stays.
    const QRectF card(0, 0, w, std::min<qreal>(height(), w / kAspect));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, look.from);
    gradient.setColorAt(1, look.to);
    QPainterPath shape;
    shape.addRoundedRect(card, kPreviewRadius, kPreviewRadius);
    painter.fillPath(shape, gradient);

    const QRectF inner = card.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    const QRectF chip(inner.left(), inner.top(), 40, 28);
    QLinearGradient gold(chip.topLeft(), chip.bottomRight());
    gold.setColorAt(0, QColor(0xD4, 0xAF, 0x37));
    gold.setColorAt(1, QColor(0xF5, 0xD0, 0x60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRoundedRect(chip, 4, 4);
    painter.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 0.5));
    painter.setBrush(Qt::NoBrush);
    // Centres a 28 by 18 outline in the 40 by 28 chip: half its size is taken off the centre,
    // leaving 6 at each side and 5 above and below.
    painter.drawRoundedRect(QRectF(0, 0, 28, 18).translated(chip.center() - QPointF(14, 9)), 3, 3);

    const QFont base = font();
    painter.setPen(Qt::white);
    QFont markFont = cardFont(base, 20, QFont::Bold, 2);
    markFont.setItalic(true);
    painter.setFont(markFont);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), chip.height()),
        Qt::AlignRight | Qt::AlignVCenter, look.mark);

    QFont numberFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    numberFont = cardFont(numberFont, 20, QFont::Medium, 2.5);
    const QString number = _number.isEmpty()
        ? u"\u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022"_s
        : _number;
    // Measured at 20 pixels first, then shrunk in proportion: a number 425 wide in a space of 340
    // gets 20 * 340 / 425 = 16. The floor of 8 also keeps the pixel size positive when the widget
    // is narrower than its padding.
    const qreal natural = QFontMetricsF(numberFont).horizontalAdvance(number);
    if (natural > inner.width())
        numberFont.setPixelSize(std::max(8, int(20 * inner.width() / natural)));
    painter.setFont(numberFont);
    painter.drawText(QRectF(inner.left(), card.center().y() - 14, inner.width(), 28),
        Qt::AlignLeft | Qt::AlignVCenter, number);

    // The caption line is 12 high and the value line starts 14 below its top, so the two do not
    // overlap.
    const qreal captionTop = inner.bottom() - 30;
    painter.setFont(cardFont(base, 9, QFont::Normal, 1));
    painter.setPen(QColor(255, 255, 255, 153));
    painter.drawText(QRectF(inner.left(), captionTop, inner.width() * 0.65, 12),
        Qt::AlignLeft | Qt::AlignVCenter, u"CARD HOLDER"_s);
    painter.drawText(QRectF(inner.left(), captionTop, inner.width(), 12),
        Qt::AlignRight | Qt::AlignVCenter, texts::cardExpires(l10n));
    painter.setPen(Qt::white);
    const QFont valueFont = cardFont(base, 13, QFont::Medium);
    painter.setFont(valueFont);
    // Upper case is applied before the text is elided, because capitals are wider and the measured
    // text must be the drawn one. Of an inner width of 340 the name gets 221, which leaves 119 for
    // the expiry at the right.
    const QString holder = _holder.isEmpty() ? texts::yourName(l10n) : _holder.toUpper();
    painter.drawText(QRectF(inner.left(), captionTop + 14, inner.width() * 0.65, 18),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(valueFont).elidedText(holder, Qt::ElideRight, int(inner.width() * 0.65)));
    painter.drawText(QRectF(inner.left(), captionTop + 14, inner.width(), 18),
        Qt::AlignRight | Qt::AlignVCenter, cardExpiryText(_month, _year));
}
