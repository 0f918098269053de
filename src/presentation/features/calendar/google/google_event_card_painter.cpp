/*
 * Paints one Google event as a rounded card, from top to bottom: the start, a title of up to two
 * lines, then a faded icon and word if room is left. One text rectangle carries the progress: its
 * top moves down past each part, so the order of the steps makes the layout. The painter's state
 * is saved first and restored last, which keeps the caller's pen, font and clip.
 */
#include "presentation/features/calendar/google/google_event_card_painter.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "data/models/calendar/google_calendar_event.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_quick_view.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace googlecard {

namespace {

QFont sized(const QFont &base, int pixels, int weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

void paint(QPainter &painter, const QRectF &rect, const GoogleCalendarEvent &event,
    const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor blue = argb(partnercolors::kGoogleBlue);
    const QColor white = argb(fixedcolors::kWhite);
    const QRectF box = rect.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(blue, 0.5));
    painter.setBrush(ui::withAlpha(blue, 0.85));
    painter.drawRoundedRect(box, 4, 4);
    // Keeps the text of a short or narrow card from spilling over its neighbours.
    painter.setClipRect(box);
    const QFont base = theme.font(theme.text.labelSmall);
    QRectF text = box.adjusted(4, 3, -4, -3);
    painter.setPen(white);
    if (const auto start = event.startTime()) {
        painter.setFont(sized(base, 10, 700));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, *start);
        text.setTop(text.top() + 12);
    }
    const QFont title = sized(base, 10, 500);
    painter.setFont(title);
    const QFontMetricsF metrics(title);
    // Twice the width stands for two wrapped lines: at a width of 50 the title is cut to 100.
    const QString titleText = metrics.elidedText(event.title, Qt::ElideRight, text.width() * 2);
    painter.drawText(
        QRectF(text.topLeft(), QSizeF(text.width(), std::min(text.height(), metrics.height() * 2))),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, titleText);
    text.setTop(text.top() + metrics.height() * 2 + 1);
    if (text.height() >= 10) {
        const QColor faded = ui::withAlpha(white, 0.7);
        ui::paintIcon(painter, QRectF(text.left(), text.top() + 1, 8, 8), u"event"_s, faded);
        painter.setPen(faded);
        painter.setFont(sized(base, 10, 400));
        painter.drawText(text.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
            texts::calendarGoogleWord(l10n));
    }
    painter.restore();
}

} // namespace googlecard
