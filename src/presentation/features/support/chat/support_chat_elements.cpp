/*
 * Builds the small widgets that the chat's views are put together from. Only `card` accepts a
 * parent; the others get none here, so the caller must place them in a layout or parent them. Icon
 * labels and cards take their colours when made, while the avatar reads the theme each time it
 * paints.
 */
#include "presentation/features/support/chat/support_chat_elements.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>

namespace supportchatelements {

namespace {

class RoundAvatar : public QWidget {
public:
    RoundAvatar(const QString &icon, int radius)
        : _icon(icon)
        , _radius(radius)
    {
        // The square turns the ellipse into a circle. A radius of 14 gives a 28-pixel widget with
        // a 14-pixel icon drawn (28 - 14) / 2 = 7 pixels in.
        setFixedSize(2 * radius, 2 * radius);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(theme.colors.primary, 0.15));
        painter.drawEllipse(rect());
        const int size = _radius;
        const QPixmap pixmap = ui::icon(_icon, theme.colors.primary, size).pixmap(size, size);
        painter.drawPixmap((width() - size) / 2, (height() - size) / 2, pixmap);
    }

private:
    QString _icon;
    int _radius;
};

} // namespace

QLabel *label(const QString &text, const ui::TextStyle &style, const QColor &color)
{
    QLabel *shown = styledLabel(text, style);
    // Set outright because a QLabel otherwise guesses the format and would render text that looks
    // like markup.
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    setTextColor(shown, color);
    return shown;
}

QLabel *iconLabel(const QString &name, const QColor &color, int size)
{
    auto *shown = new QLabel;
    shown->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    shown->setFixedSize(size, size);
    return shown;
}

ui::SurfaceFrame *card(const QColor &border, QWidget *parent)
{
    auto *frame = new ui::SurfaceFrame(parent);
    frame->setColors(ui::theme().colors.surface, border);
    frame->setRadius(ui::theme().spacing.md);
    return frame;
}

QWidget *avatar(const QString &name, int radius)
{
    return new RoundAvatar(name, radius);
}

} // namespace supportchatelements
