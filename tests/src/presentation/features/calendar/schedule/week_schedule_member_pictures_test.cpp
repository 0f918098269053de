#include "presentation/features/calendar/schedule/week_schedule_grid.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "ui/network_image_loader.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QImage>
#include <QUuid>

#include <gtest/gtest.h>

namespace weekschedulegridtest {

using namespace Qt::StringLiterals;

QByteArray redPng()
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

TEST(WeekScheduleGridMembers, APictureReplacesTheInitialsOnceItArrives)
{
    testsupport::ScriptedServer server;
    // Pictures are cached on disk by address, and a later run can listen on the same port: a
    // path of its own keeps an earlier run's picture from answering for this one.
    const QString picture = u"/fay-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
    server.script("GET", picture, testsupport::ScriptedReply::bytes(200, redPng(), "image/png"));
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.resize(900, 400);
    auto *grid = new WeekScheduleGrid(
        [](const ScheduledActivity &) { return ActivityCurrentState::Scheduled; }, &window);
    grid->resize(window.size());
    WeekScheduleGrid::Content content;
    ScheduleRow fay;
    fay.userId = 2;
    fay.memberId = u"2"_s;
    fay.name = u"Fay Ray"_s;
    fay.avatar = server.url(picture).toString();
    ScheduleRow ann;
    ann.userId = 3;
    ann.memberId = u"3"_s;
    ann.name = u"Ann Lee"_s;
    content.rows = { fay, ann };
    content.columns = scheduleDayColumns({ u"2026-05-04"_s }, QDate(2026, 5, 4));
    grid->setContent(std::move(content));
    window.show();

    // The picture's centre: red once loaded; the row without a picture keeps its initials' disc.
    const auto centreOf = [&](int row) {
        const QRectF box = grid->memberRect(row);
        return QPoint(int(box.center().x()), int(box.center().y() - 18));
    };
    const QColor disc = ui::theme().colors.secondaryContainer;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QImage shot = grid->viewport()->grab().toImage();
        return shot.pixelColor(centreOf(0)) == QColor(Qt::red);
    }));
    EXPECT_EQ(grid->viewport()->grab().toImage().pixelColor(centreOf(1)), disc);
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace weekschedulegridtest
