#include "ui/list_tile.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace ui {
namespace {
constexpr int kTileIconSize = 24;
}

ListTile::ListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : StateButton(parent)
    , _subtitle(subtitle)
{
    setText(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ListTile::setLeadingIcon(const QString &name)
{
    _leading = name;
    update();
}

void ListTile::setLeadingWidget(QWidget *widget)
{
    delete _leadingWidget;
    _leadingWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->show();
    }
    placeLeadingWidget();
    update();
}

int ListTile::leadingWidth() const
{
    if (_leadingWidget)
        return std::max(kTileIconSize, _leadingWidget->width());
    return _leading.isEmpty() ? 0 : kTileIconSize;
}

void ListTile::resizeEvent(QResizeEvent *event)
{
    StateButton::resizeEvent(event);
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
    _subtitleLines = std::max(1, lines);
    // A wrapping subtitle takes the height its width needs, which a fixed height would cut.
    QSizePolicy policy(
        QSizePolicy::Expanding, _subtitleLines > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(_subtitleLines > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QColor ListTile::titleColor() const
{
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
    int text = width - l.padding.left() - l.padding.right();
    if (leadingWidth() > 0)
        text -= leadingWidth() + 16;
    if (!_trailingIcon.isEmpty())
        text -= kTileIconSize + 16;
    if (!_trailingText.isEmpty())
        text -= QFontMetrics(t.font(t.text.labelSmall)).horizontalAdvance(_trailingText) + 16;
    return std::max(0, text);
}

QStringList ListTile::subtitleLines(int width) const
{
    if (_subtitle.isEmpty())
        return {};
    const int available = textWidth(width);
    const QFontMetrics metrics(subtitleFont());
    if (_subtitleLines == 1)
        return { metrics.elidedText(_subtitle, Qt::ElideRight, available) };
    QTextLayout layout(_subtitle, subtitleFont());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(available);
        if (lines.size() == _subtitleLines - 1) {
            const QString rest = _subtitle.mid(line.textStart()).simplified();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, available));
            break;
        }
        lines.append(_subtitle.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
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
    return _subtitleLines > 1;
}

int ListTile::heightForWidth(int width) const
{
    const QStringList lines = subtitleLines(width);
    const int extraLines = std::max(0, int(lines.size()) - 1);
    return sizeHint().height() + extraLines * QFontMetrics(subtitleFont()).height();
}

void ListTile::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const ListTileTheme &l = t.components.listTile;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRect(rect());
    if (_selected)
        painter.fillPath(path, l.selectedBackground.value_or(t.colors.secondaryContainer));
    const QColor title = titleColor();
    paintStateLayer(painter, path, t.colors.onSurface, stateOpacity());
    const QColor muted = isEnabled() ? t.colors.onSurfaceVariant
                                     : withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    const QRect area = rect().marginsRemoved(l.padding);
    int left = area.left();
    int right = area.right();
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
    if (_subtitle.isEmpty()) {
        painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
            titleMetrics.elidedText(text(), Qt::ElideRight, textArea.width()));
    } else {
        const QFont small = subtitleFont();
        const QFontMetrics subtitleMetrics(small);
        const QStringList lines = subtitleLines(width());
        const int total = titleMetrics.height() + subtitleMetrics.height() * int(lines.size());
        const int top = textArea.center().y() - total / 2;
        painter.drawText(QRect(left, top, textArea.width(), titleMetrics.height()), Qt::AlignLeft,
            titleMetrics.elidedText(text(), Qt::ElideRight, textArea.width()));
        painter.setFont(small);
        painter.setPen(subtitleColor());
        int lineTop = top + titleMetrics.height();
        for (const QString &subtitleLine : lines) {
            painter.drawText(QRect(left, lineTop, textArea.width(), subtitleMetrics.height()),
                Qt::AlignLeft, subtitleLine);
            lineTop += subtitleMetrics.height();
        }
    }
    if (focusVisible())
        paintFocusRing(painter, QRectF(rect()).adjusted(3, 3, -3, -3), 4, t);
}

} // namespace ui
