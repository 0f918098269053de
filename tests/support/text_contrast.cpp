#include "support/text_contrast.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace testsupport {
namespace {

constexpr double kNormalText = 4.5;
constexpr double kLargeText = 3.0;
constexpr double kIconContrast = 3.0;
constexpr int kLargestIcon = 48;
// How far (in RGB units) a rendered pixel may lie from a text colour and still be that colour.
constexpr int kSameInk = 40;

// The linear light of each value of an sRGB channel, worked out once: the checks read it for
// every pixel of every widget they look at.
const std::array<double, 256> &linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values {};
        for (int value = 0; value < 256; ++value) {
            const double c = value / 255.0;
            values[value] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double luminance(QRgb color)
{
    const std::array<double, 256> &channel = linearChannels();
    return 0.2126 * channel[qRed(color)] + 0.7152 * channel[qGreen(color)]
        + 0.0722 * channel[qBlue(color)];
}

double ratioOfLuminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

// The part of the widget that is on screen, in window coordinates: clipped by every parent.
QRect visibleRect(const QWidget *widget, const QWidget *window)
{
    QRect rect(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        rect &= QRect(parent->mapTo(window, QPoint()), parent->size());
    return rect & window->rect();
}

// The band of the widget, in window coordinates, that its text takes: a widget taller than its
// text (a title beside taller buttons, a button) holds it where its alignment says, the middle
// unless told otherwise.
QRect textBand(const QWidget *widget, const QWidget *window)
{
    const QRect inner = widget->contentsRect();
    int height = widget->fontMetrics().height();
    Qt::Alignment alignment = Qt::AlignVCenter;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QMargins margins = label->contentsMargins();
        const int wanted = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                      : label->sizeHint().height();
        height = std::max(height, wanted - margins.top() - margins.bottom());
        alignment = label->alignment();
    }
    height = std::min(height, inner.height());
    int top = inner.top() + (inner.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        top = inner.top();
    else if (alignment & Qt::AlignBottom)
        top = inner.top() + inner.height() - height;
    return { widget->mapTo(window, QPoint(inner.left(), top)), QSize(inner.width(), height) };
}

// Whether the visible part of the text's band is too low to hold a whole line of it, or the
// visible part too narrow to hold a few of its letters: a text cut by the edge of a scrolled view
// cannot be judged from the sliver left on screen, nor from the empty part of its widget beside it.
bool cutByAnEdge(const QWidget *widget, const QRect &rect, const QWidget *window)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect band = textBand(widget, window);
    return (band & rect).height() < std::min(band.height(), metrics.height())
        || rect.width() < std::min(widget->width(), 3 * metrics.averageCharWidth());
}

// Whether another widget stacked above (a bottom bar, a sheet) hides the middle of `rect`, the
// widget's visible part: the picture there is not the widget's.
bool coveredByAnother(const QWidget *widget, const QRect &rect, QWidget *window)
{
    const QWidget *top = window->childAt(rect.center());
    if (!top || top == widget)
        return false;
    return !widget->isAncestorOf(top) && !top->isAncestorOf(widget);
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The colours that rich text names for some of its words (a link, a span): the widget's own
// colour is not among them, since the style may paint with another one.
QList<QRgb> namedInksOf(const QWidget *widget, const QString &text)
{
    QList<QRgb> inks;
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || !isRichText(label))
        return inks;
    QTextDocument document;
    document.setHtml(text);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            std::optional<QRgb> ink;
            if (format.foreground().style() != Qt::NoBrush)
                ink = format.foreground().color().rgb();
            else if (format.isAnchor())
                ink = widget->palette().color(QPalette::Link).rgb();
            if (ink && !inks.contains(*ink))
                inks.append(*ink);
        }
    }
    return inks;
}

QRgb mostPainted(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            const int count = ++counts[pixel];
            if (count > bestCount) {
                bestCount = count;
                best = pixel;
            }
        }
    }
    return best;
}

// The pixel that stands out most from the background: the colour of a text written in one.
QRgb boldestInk(const QImage &image, const QRect &rect, QRgb background)
{
    QRgb boldest = background;
    double boldestRatio = 1.0;
    const double backgroundLuminance = luminance(background);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            const double ratio = ratioOfLuminances(luminance(pixel), backgroundLuminance);
            if (ratio > boldestRatio) {
                boldestRatio = ratio;
                boldest = pixel;
            }
        }
    }
    return boldest;
}

// The pixel written in a colour that rich text names; the background when none comes near it.
QRgb namedInk(const QImage &image, const QRect &rect, QRgb ink, QRgb background)
{
    QRgb nearest = background;
    int nearestDistance = kSameInk + 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            const int d = distance(pixel, ink);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = pixel;
            }
        }
    }
    return nearest;
}

bool isLarge(const QFont &font)
{
    const int pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.weight() >= QFont::Bold && pixels * 100 >= 1866);
}

bool isIconGlyph(const QFont &font)
{
    return font.family().contains(u"Material Icons"_s);
}

bool isIcon(const QWidget *widget)
{
    if (widget->property("decorative").toBool())
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QSize size = label->pixmap().deviceIndependentSize().toSize();
        return !label->pixmap().isNull() && size.width() <= kLargestIcon
            && size.height() <= kLargestIcon;
    }
    const QByteArray kind = widget->metaObject()->className();
    return (kind == "IconView" || kind == "ui::IconButton") && widget->width() <= kLargestIcon
        && widget->height() <= kLargestIcon;
}

// The widget's own name, or its kind within the nearest named view around it.
QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty())
            return name + u" in "_s + parent->objectName();
    }
    return name;
}

} // namespace

double contrastRatio(QRgb first, QRgb second)
{
    return ratioOfLuminances(luminance(first), luminance(second));
}

QStringList unreadableTexts(QWidget *window)
{
    finishAnimations(*window);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList unreadable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = textOf(widget);
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(window) || !widget->isEnabled()
            || isIconGlyph(widget->font()))
            continue;
        const QRect rect = visibleRect(widget, window);
        if (rect.isEmpty() || cutByAnEdge(widget, rect, window)
            || coveredByAnother(widget, rect, window))
            continue;
        const QRgb background = mostPainted(image, rect);
        const double needed = isLarge(widget->font()) ? kLargeText : kNormalText;
        QList<QRgb> written { boldestInk(image, rect, background) };
        for (const QRgb ink : namedInksOf(widget, text))
            written.append(namedInk(image, rect, ink, background));
        for (const QRgb ink : std::as_const(written)) {
            const double ratio = contrastRatio(ink, background);
            if (ratio + 0.005 < needed) {
                unreadable.append(
                    u"%1 \"%2\": %3:1 where %4:1 is needed"_s.arg(widget->objectName().isEmpty()
                            ? QString::fromLatin1(widget->metaObject()->className())
                            : widget->objectName(),
                        text.left(60), QString::number(ratio, 'f', 2), QString::number(needed)));
                break;
            }
        }
    }
    return unreadable;
}

QStringList unreadableIcons(QWidget *window)
{
    finishAnimations(*window);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList unreadable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isIcon(widget) || !widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        const QRect rect = visibleRect(widget, window);
        if (rect.width() < widget->width() || rect.height() < widget->height()
            || coveredByAnother(widget, rect, window))
            continue;
        const QRgb background = mostPainted(image, rect);
        const double ratio = contrastRatio(boldestInk(image, rect, background), background);
        if (ratio + 0.005 < kIconContrast) {
            unreadable.append(u"%1 (icon): %2:1 where %3:1 is needed"_s.arg(
                nameOf(widget), QString::number(ratio, 'f', 2), QString::number(kIconContrast)));
        }
    }
    return unreadable;
}

} // namespace testsupport
