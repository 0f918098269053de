#include "ui/list_tile.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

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

QColor ListTile::titleColor() const
{
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    if (_selected)
        return t.colors.onSecondaryContainer;
    return t.components.listTile.title.value_or(t.colors.onSurface);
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
    if (!_leading.isEmpty()) {
        paintIcon(painter,
            QRectF(left, area.center().y() - kTileIconSize / 2.0, kTileIconSize, kTileIconSize),
            _leading, _selected ? title : l.icon.value_or(muted));
        left += kTileIconSize + 16;
    }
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
        QFont subtitleFont = t.font(t.text.bodyMedium);
        subtitleFont.setPixelSize(l.subtitleSize);
        const QFontMetrics subtitleMetrics(subtitleFont);
        const int total = titleMetrics.height() + subtitleMetrics.height();
        const int top = textArea.center().y() - total / 2;
        painter.drawText(QRect(left, top, textArea.width(), titleMetrics.height()), Qt::AlignLeft,
            titleMetrics.elidedText(text(), Qt::ElideRight, textArea.width()));
        painter.setFont(subtitleFont);
        painter.setPen(l.subtitle.value_or(muted));
        painter.drawText(
            QRect(left, top + titleMetrics.height(), textArea.width(), subtitleMetrics.height()),
            Qt::AlignLeft, subtitleMetrics.elidedText(_subtitle, Qt::ElideRight, textArea.width()));
    }
    if (focusVisible())
        paintFocusRing(painter, QRectF(rect()).adjusted(3, 3, -3, -3), 4, t);
}

} // namespace ui
