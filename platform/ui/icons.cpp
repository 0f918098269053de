#include "ui/icons.h"

#include "ui/typography/fonts.h"

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>

namespace ui {

namespace {

/// Names offered for an icon that the bundled font has no ligature for, each with the glyph
/// closest in look that it does have.
struct IconSubstitute {
    const char16_t *name;
    const char16_t *drawnAs;
};

constexpr IconSubstitute kIconSubstitutes[] {
    { u"forklift", u"agriculture" },
};

} // namespace

bool iconFontDraws(const QString &name)
{
    const LoadedFonts &fonts = loadFonts();
    if (fonts.iconFallback || name.isEmpty())
        return false;
    QFont font(fonts.icons);
    font.setPixelSize(24);
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs == 1;
}

QString drawableIconName(const QString &name)
{
    for (const IconSubstitute &substitute : kIconSubstitutes) {
        if (name == QStringView(substitute.name))
            return QString::fromUtf16(substitute.drawnAs);
    }
    // The bundled font is the filled set: an outlined variant draws as its filled glyph.
    constexpr QStringView kOutlined = u"_outlined";
    if (name.endsWith(kOutlined))
        return name.chopped(kOutlined.size());
    return name;
}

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
        painter.drawText(box, Qt::AlignCenter, drawableIconName(name));
    }
    painter.restore();
}

namespace {

/// A glyph painted afresh at each size asked for, up to the size it was made for. A QIcon made of
/// a pixmap keeps every pixmap it hands out in the application's pixmap cache under the key of
/// that pixmap; an icon painted for one widget is never asked for again once the widget is gone,
/// so its entries only pushed the useful ones out until the cache was full.
class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(QString name, QColor color, int deviceSize)
        : _name(std::move(name))
        , _color(std::move(color))
        , _deviceSize(deviceSize)
    { }

    QIconEngine *clone() const override { return new GlyphIconEngine(_name, _color, _deviceSize); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({ size.width(), size.height(), _deviceSize });
        return { side, side };
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize side = actualSize(size, mode, state);
        QPixmap pixmap(side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintIcon(painter, QRectF(QPointF(), QSizeF(side)), _name, _color);
        painter.end();
        if (mode == QIcon::Normal || QApplication::style() == nullptr)
            return pixmap;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    QString _name;
    QColor _color;
    int _deviceSize;
};

} // namespace

QIcon icon(const QString &name, const QColor &color, int size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(new GlyphIconEngine(name, color, qRound(size * ratio)));
}

} // namespace ui
