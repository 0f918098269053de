#include "ui/icons.h"

#include "ui/fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace ui {

void paintIcon(QPainter &painter, const QRectF &box, const QString &name, const QColor &color)
{
    if (name.isEmpty())
        return;
    const LoadedFonts &fonts = loadFonts();
    const qreal size = qMin(box.width(), box.height());
    painter.save();
    painter.setPen(color);
    if (fonts.iconFallback) {
        // Without the icon font a framed initial keeps the control recognisable.
        const QRectF frame(
            box.center().x() - size * 0.4, box.center().y() - size * 0.4, size * 0.8, size * 0.8);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(frame, size * 0.15, size * 0.15);
        QFont f = painter.font();
        f.setPixelSize(qMax(1, int(size * 0.5)));
        painter.setFont(f);
        painter.drawText(frame, Qt::AlignCenter, name.left(1).toUpper());
    } else {
        QFont f(fonts.icons);
        f.setPixelSize(qMax(1, int(size)));
        f.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(f);
        painter.drawText(box, Qt::AlignCenter, name);
    }
    painter.restore();
}

QIcon icon(const QString &name, const QColor &color, int size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintIcon(painter, QRectF(0, 0, size, size), name, color);
    painter.end();
    return QIcon(pixmap);
}

} // namespace ui
