/*
 * Paints a list row and works out how tall it must be when its title or subtitle wraps. The
 * setters store a value and request a repaint, plus a new layout pass where the size may change.
 * titleLines() and subtitleLines() break the text at the width textWidth() leaves, and
 * heightForWidth() and paintEvent() both use them, so the measured height and the painted lines
 * agree. The horizontal sums in textWidth() are repeated as steps in paintEvent(), so a change to
 * one needs the same change in the other.
 */
#include "ui/list_tile.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace ui {
namespace {
// Also the least room a leading widget is given, see leadingWidth().
constexpr int kTileIconSize = 24;

// `text` wrapped at `width` over at most `most` lines, the last cut with an ellipsis.
QStringList wrappedTileLines(const QString &text, const QFont &font, int width, int most)
{
    // No lines at all rather than one empty line, so an empty subtitle adds no height.
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(font);
    if (most == 1)
        return { metrics.elidedText(text, Qt::ElideRight, width) };
    QTextLayout layout(text, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop for text
    // shorter than the limit.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just what would wrap onto it, so
        // the ellipsis appears exactly when something is cut. With `most` 2 and text that needs
        // three lines, line one is kept whole and lines two and three are joined and elided.
        if (lines.size() == most - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}
} // namespace

ListTile::ListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : StateButton(parent)
    , _subtitle(subtitle)
{
    setText(title);
    // One line each of title and subtitle needs no more than the hinted height; followWrapping()
    // loosens this once either may wrap.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ListTile::setLeadingIcon(const QString &name)
{
    _leading = name;
    update();
}

void ListTile::setLeadingWidget(QWidget *widget)
{
    // The tile owns the widget, so the previous one goes here. Passing null leaves none, and
    // paintEvent() then draws the leading icon again.
    delete _leadingWidget;
    _leadingWidget = widget;
    if (widget) {
        // setParent() hides a widget, hence the show() below.
        widget->setParent(this);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->show();
    }
    placeLeadingWidget();
    update();
}

void ListTile::setLeadingControl(QWidget *widget)
{
    // Has to come first, because setLeadingWidget() makes the widget transparent to the mouse and
    // the next step takes that back.
    setLeadingWidget(widget);
    if (widget)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

int ListTile::leadingWidth() const
{
    // A widget narrower than an icon still holds 24 px, so titles line up with those of icon
    // tiles; a 40 px avatar takes 40.
    if (_leadingWidget)
        return std::max(kTileIconSize, _leadingWidget->width());
    return _leading.isEmpty() ? 0 : kTileIconSize;
}

void ListTile::resizeEvent(QResizeEvent *event)
{
    StateButton::resizeEvent(event);
    // The widget is centred on the tile's height, so it has to follow each resize.
    placeLeadingWidget();
}

void ListTile::placeLeadingWidget()
{
    if (!_leadingWidget)
        return;
    const QRect area = rect().marginsRemoved(theme().components.listTile.padding);
    _leadingWidget->move(area.left(), area.center().y() - _leadingWidget->height() / 2);
}

void ListTile::setTrailingIcon(const QString &name)
{
    _trailingIcon = name;
    update();
}

void ListTile::setTrailingText(const QString &text)
{
    _trailingText = text;
    update();
}

void ListTile::setSubtitle(const QString &subtitle)
{
    _subtitle = subtitle;
    // Gaining or losing a subtitle changes the hinted height by 16.
    updateGeometry();
    update();
}

void ListTile::setSelected(bool selected)
{
    _selected = selected;
    update();
}

void ListTile::setContentColor(const QColor &color)
{
    _contentColor = color;
    update();
}

QColor ListTile::subtitleColor() const
{
    const Theme &t = theme();
    // Being disabled outranks a colour set by setSubtitleColor().
    if (!isEnabled())
        return t.components.listTile.subtitle.value_or(
            withAlpha(t.colors.onSurface, kDisabledContentOpacity));
    if (_subtitleColor.isValid())
        return _subtitleColor;
    return t.components.listTile.subtitle.value_or(t.colors.onSurfaceVariant);
}

void ListTile::setSubtitleColor(const QColor &color)
{
    _subtitleColor = color;
    update();
}

void ListTile::setSubtitleLines(int lines)
{
    // wrappedTileLines() counts up to `most` - 1, so a limit of 0 would never be reached and the
    // text would wrap without end or ellipsis.
    _subtitleLines = std::max(1, lines);
    followWrapping();
}

void ListTile::setTitleLines(int lines)
{
    _titleLines = std::max(1, lines);
    followWrapping();
}

void ListTile::followWrapping()
{
    // Setting both limits back to 1 restores the fixed height.
    const bool wraps = hasHeightForWidth();
    QSizePolicy policy(QSizePolicy::Expanding, wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QColor ListTile::titleColor() const
{
    // The first match wins: disabled, selected, the colour set by setContentColor(), then the
    // theme. Selection comes before the set colour because the text then stands on the selected
    // background.
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    if (_selected)
        return t.colors.onSecondaryContainer;
    if (_contentColor.isValid())
        return _contentColor;
    return t.components.listTile.title.value_or(t.colors.onSurface);
}

QFont ListTile::subtitleFont() const
{
    const Theme &t = theme();
    QFont font = t.font(t.text.bodyMedium);
    font.setPixelSize(t.components.listTile.subtitleSize);
    return font;
}

int ListTile::textWidth(int width) const
{
    const Theme &t = theme();
    const ListTileTheme &l = t.components.listTile;
    // With paddings of 16, a 360 px tile showing a leading and a trailing icon leaves 360 - 32 -
    // 40 - 40 = 248 px.
    int text = width - l.padding.left() - l.padding.right();
    if (leadingWidth() > 0)
        text -= leadingWidth() + 16;
    if (!_trailingIcon.isEmpty())
        text -= kTileIconSize + 16;
    if (!_trailingText.isEmpty())
        text -= QFontMetrics(t.font(t.text.labelSmall)).horizontalAdvance(_trailingText) + 16;
    // A tile narrower than its fixed parts would otherwise give a negative width.
    return std::max(0, text);
}

QStringList ListTile::subtitleLines(int width) const
{
    return wrappedTileLines(_subtitle, subtitleFont(), textWidth(width), _subtitleLines);
}

QStringList ListTile::titleLines(int width) const
{
    const Theme &t = theme();
    return wrappedTileLines(text(), t.font(t.text.bodyLarge), textWidth(width), _titleLines);
}

QSize ListTile::sizeHint() const
{
    const Theme &t = theme();
    const ListTileTheme &l = t.components.listTile;
    const int height = _subtitle.isEmpty() ? l.minHeight : l.minHeight + 16;
    const QFontMetrics metrics(t.font(t.text.bodyLarge));
    return { l.padding.left() + kTileIconSize + 16 + metrics.horizontalAdvance(text())
            + l.padding.right(),
        height };
}

bool ListTile::hasHeightForWidth() const
{
    return _subtitleLines > 1 || _titleLines > 1;
}

int ListTile::heightForWidth(int width) const
{
    const Theme &t = theme();
    // sizeHint() already counts the first line of each text, so only further ones add height:
    // three subtitle lines add two. An empty text has no lines, and the lower bound keeps it from
    // subtracting one.
    const int extraSubtitle = std::max(0, int(subtitleLines(width).size()) - 1);
    const int extraTitle = std::max(0, int(titleLines(width).size()) - 1);
    return sizeHint().height() + extraSubtitle * QFontMetrics(subtitleFont()).height()
        + extraTitle * QFontMetrics(t.font(t.text.bodyLarge)).height();
}

void ListTile::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const ListTileTheme &l = t.components.listTile;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRect(rect());
    // The background goes first, then the hover and press layer, then the contents, so that
    // neither covers the text.
    if (_selected)
        painter.fillPath(path, l.selectedBackground.value_or(t.colors.secondaryContainer));
    const QColor title = titleColor();
    paintStateLayer(painter, path, t.colors.onSurface, stateOpacity());
    const QColor muted = isEnabled() ? t.colors.onSurfaceVariant
                                     : withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    const QRect area = rect().marginsRemoved(l.padding);
    int left = area.left();
    int right = area.right();
    // A leading widget is a child that paints itself; here it only takes up room.
    if (!_leading.isEmpty() && !_leadingWidget)
        paintIcon(painter,
            QRectF(left, area.center().y() - kTileIconSize / 2.0, kTileIconSize, kTileIconSize),
            _leading, _selected || _contentColor.isValid() ? title : l.icon.value_or(muted));
    if (leadingWidth() > 0)
        left += leadingWidth() + 16;
    if (!_trailingIcon.isEmpty()) {
        paintIcon(painter,
            QRectF(right - kTileIconSize, area.center().y() - kTileIconSize / 2.0, kTileIconSize,
                kTileIconSize),
            _trailingIcon, muted);
        right -= kTileIconSize + 16;
    }
    // `right` has already moved past a trailing icon, so the text lands to its left.
    if (!_trailingText.isEmpty()) {
        painter.setFont(t.font(t.text.labelSmall));
        painter.setPen(muted);
        const int w = QFontMetrics(painter.font()).horizontalAdvance(_trailingText);
        painter.drawText(QRect(right - w, area.top(), w, area.height()),
            Qt::AlignVCenter | Qt::AlignRight, _trailingText);
        right -= w + 16;
    }
    const QFont titleFont = t.font(t.text.bodyLarge);
    const QFontMetrics titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(title);
    const QRect textArea(left, area.top(), right - left, area.height());
    QStringList titles = titleLines(width());
    // An empty title still holds its line.
    if (titles.isEmpty())
        titles.append(QString());
    const QFont small = subtitleFont();
    const QFontMetrics subtitleMetrics(small);
    const QStringList lines = subtitleLines(width());
    // Title and subtitle are centred as one block: a 24 px title over two 20 px lines is 64 px
    // high and starts 32 px above the middle.
    const int total
        = titleMetrics.height() * int(titles.size()) + subtitleMetrics.height() * int(lines.size());
    int lineTop = textArea.center().y() - total / 2;
    for (const QString &titleLine : titles) {
        painter.drawText(QRect(left, lineTop, textArea.width(), titleMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, titleLine);
        lineTop += titleMetrics.height();
    }
    painter.setFont(small);
    painter.setPen(subtitleColor());
    for (const QString &subtitleLine : lines) {
        painter.drawText(QRect(left, lineTop, textArea.width(), subtitleMetrics.height()),
            Qt::AlignLeft, subtitleLine);
        lineTop += subtitleMetrics.height();
    }
    // The ring is inset by 3 px because painting is clipped at the widget's edge.
    if (focusVisible())
        paintFocusRing(painter, QRectF(rect()).adjusted(3, 3, -3, -3), 4, t);
}

} // namespace ui
