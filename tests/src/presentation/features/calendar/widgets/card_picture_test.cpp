#include "presentation/features/calendar/widgets/card_picture.h"

#include "l10n/app_localizations.h"

#include "support/image_difference.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace cardpicturetest {

// A white surface of 240 x 160 at the ratio, with the card painted on it at `at` (the painter
// first moved by `shift`) in `color`.
QImage paintedOn(CardPicture &card, QPointF shift, QPointF at, qreal ratio, const QColor &color)
{
    QImage image(QSize(240, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(shift);
    card.paint(painter, at, color);
    return image;
}

TEST(CardPicture, PaintsWhatItsFaceShowsWhereverItLandsAndInEachNewColour)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    ScheduledActivity activity;
    activity.id = u"a1"_s;
    activity.scheduledTime = u"09:00"_s;
    activity.durationMinutes = 90;
    activity.notes = u"Bring the ladder"_s;
    // Laid out elsewhere than it is painted, as the drag image is.
    const QRectF laidOut(3.4, 7.7, 120, 90);
    const calendarcard::CardFace face = calendarcard::faceOf(laidOut, activity, {}, l10n);
    const QColor red(0xC6, 0x28, 0x28);
    const QColor blue(0x15, 0x65, 0xC0);
    struct Case {
        const char *name;
        QPointF shift;
        QPointF at;
        qreal ratio;
        QList<QColor> colours;
    };
    const Case cases[] = {
        { "on whole pixels", {}, { 10, 20 }, 1, { red, red, red } },
        { "between pixels", {}, { 10.3, 20.6 }, 1, { red, red, red } },
        { "under a moved painter", { 5.5, -4.25 }, { 10.3, 20.6 }, 1, { red, red, red } },
        { "two device pixels a pixel", {}, { 10.3, 20.6 }, 2, { red, red, red } },
        { "a new colour after a picture", {}, { 10.3, 20.6 }, 1, { red, red, blue, blue, red } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CardPicture card(laidOut, face);
        for (qsizetype i = 0; i < c.colours.size(); ++i) {
            SCOPED_TRACE(i);
            const QColor colour = c.colours.at(i);
            // A card painted for the first time paints its face directly.
            CardPicture fresh(laidOut, face);
            const QImage expected = paintedOn(fresh, c.shift, c.at, c.ratio, colour);
            const QImage shown = paintedOn(card, c.shift, c.at, c.ratio, colour);
            QImage blank(expected.size(), expected.format());
            blank.fill(Qt::white);
            ASSERT_GT(testsupport::largestDifference(expected, blank), 100);
            // Edges blended twice may differ by rounding.
            EXPECT_LE(testsupport::largestDifference(expected, shown), 3);
        }
    }
}

} // namespace cardpicturetest
