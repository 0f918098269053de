// What the kit shows on a bare X server, grabbed from the screen itself: an X server without a
// compositing manager shows a window's clear pixels black, and tells nothing when a scroll moves
// widgets under a still pointer. Pictures of each grab: ui-renders/screen-*.png.

#include "xvfb_display.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QRect rectOf(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return { a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt() };
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
}

// The probe on the test's own X server, and the lines it prints.
class ScreenProbe {
public:
    ScreenProbe(XvfbDisplay &display, const QString &mode, const char *program = SCREEN_LOOKS_PROBE)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"DISPLAY"_s, display.name());
        environment.remove(u"WAYLAND_DISPLAY"_s);
        _process.setProcessEnvironment(environment);
        _process.start(QString::fromUtf8(program), { mode });
    }

    ~ScreenProbe()
    {
        _process.closeWriteChannel();
        if (!_process.waitForFinished(10000))
            _process.kill();
        _process.waitForFinished();
    }

    // The next line it prints, read as JSON; empty when it ends first.
    QJsonObject next()
    {
        while (!_process.canReadLine() && _process.waitForReadyRead(30000)) { }
        return QJsonDocument::fromJson(_process.readLine().trimmed()).object();
    }

    void write(const QByteArray &line) { _process.write(line); }

    [[nodiscard]] QByteArray errors() { return _process.readAllStandardError(); }

private:
    QProcess _process;
};

// The corners outside a popup's rounding, on the screen, show the window under it (of the colour
// `background`), never black; the popup itself is there, in another colour. The grab is kept as
// ui-renders/screen-<picture>.png.
void expectCornersShowTheWindow(
    XvfbDisplay &display, const QRect &popup, const QColor &background, const QString &picture)
{
    const QImage screen = display.grab(popup);
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir(testsupport::renderFolder()).filePath(u"screen-%1.png"_s.arg(picture)));
    const QPoint corners[] = { { 0, 0 }, { popup.width() - 1, 0 }, { 0, popup.height() - 1 },
        { popup.width() - 1, popup.height() - 1 } };
    for (const QPoint &corner : corners)
        EXPECT_TRUE(near(screen.pixelColor(corner), background))
            << picture.toStdString() << ": corner " << corner.x() << "," << corner.y() << " shows "
            << screen.pixelColor(corner).name().toStdString();
    const QColor middle = screen.pixelColor(popup.width() / 2, popup.height() / 2);
    EXPECT_FALSE(near(middle, background)) << "no " << picture.toStdString() << " on the screen";
}

struct MenuCase {
    const char *name;
    const char *mode;
};

class ScreenMenus : public testing::TestWithParam<MenuCase> { };

// The corners outside a menu's rounding show the window under it, never black; the menu itself
// is there, in its own colour.
TEST_P(ScreenMenus, ShowTheWindowUnderTheirRoundedCorners)
{
    XvfbDisplay display;
    if (!display.started())
        GTEST_SKIP() << "no Xvfb on this machine";
    ScreenProbe probe(display, QString::fromLatin1(GetParam().mode));
    const QJsonObject shown = probe.next();
    const QRect menu = rectOf(shown.value(u"menu"_s));
    ASSERT_FALSE(menu.isEmpty()) << probe.errors().toStdString();
    EXPECT_FALSE(shown.value(u"blends"_s).toBool()) << "a bare X server blends nothing";
    const QColor background(shown.value(u"background"_s).toString());

    expectCornersShowTheWindow(
        display, menu, background, u"menu-corners-%1"_s.arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Xvfb, ScreenMenus,
    testing::Values(MenuCase { "styleSheet", "menu" }, MenuCase { "kit", "popup" }),
    [](const auto &info) { return std::string(info.param.name); });

// The program's own popups over a window on the test's X server (the shell probe).
class ScreenShell : public testing::Test {
protected:
    void SetUp() override
    {
        if (!display.started())
            GTEST_SKIP() << "no Xvfb on this machine";
    }

    // Starts the probe in `mode`; gives where its target shows.
    QRect start(const QString &mode)
    {
        probe.emplace(display, mode, SHELL_LOOKS_PROBE);
        const QRect target = rectOf(probe->next().value(u"target"_s));
        EXPECT_FALSE(target.isEmpty()) << probe->errors().toStdString();
        return target;
    }

    XvfbDisplay display;
    std::optional<ScreenProbe> probe;
};

// The dashboard's details card of a pending project, under its tile while the pointer rests on
// it, and its panel after a long press: rounded, with the dashboard under their corners.
TEST_F(ScreenShell, ThePendingDetailsCardAndPanelShowTheWindowUnderTheirCorners)
{
    const QRect tile = start(u"pending"_s);
    ASSERT_FALSE(tile.isEmpty());

    xcb_connection_t *c = display.connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(tile.center().x()),
        static_cast<int16_t>(tile.center().y()));
    xcb_flush(c);
    const QJsonObject card = probe->next();
    ASSERT_EQ(card.value(u"popup"_s).toString(), u"pendingHoverDetails"_s)
        << probe->errors().toStdString();
    EXPECT_FALSE(card.value(u"blends"_s).toBool()) << "a bare X server blends nothing";
    const QRect hover = rectOf(card.value(u"rect"_s));
    EXPECT_GT(hover.top(), tile.bottom()) << "the card covers its tile";
    const QColor background(card.value(u"background"_s).toString());
    expectCornersShowTheWindow(display, hover, background, u"pending-hover-card"_s);

    probe->write("press\n");
    const QJsonObject opened = probe->next();
    ASSERT_EQ(opened.value(u"popup"_s).toString(), u"pendingDetailsPanel"_s)
        << probe->errors().toStdString();
    expectCornersShowTheWindow(
        display, rectOf(opened.value(u"rect"_s)), background, u"pending-details-panel"_s);
}

// The kit's tooltip of a button at the screen's left edge, as the collapsed sidebar's are: under
// it, wholly on the screen, rounded over the window.
TEST_F(ScreenShell, ATooltipAtTheScreensLeftEdgeStaysOnTheScreen)
{
    const QRect target = start(u"tooltip"_s);
    ASSERT_FALSE(target.isEmpty());
    EXPECT_EQ(target.left(), 0);
    const QJsonObject shown = probe->next();
    const QRect tip = rectOf(shown.value(u"rect"_s));
    ASSERT_FALSE(tip.isEmpty()) << probe->errors().toStdString();
    EXPECT_EQ(tip.left(), 0) << "the tooltip starts off the screen";
    EXPECT_GT(tip.width(), target.width());
    EXPECT_GT(tip.top(), target.bottom());
    expectCornersShowTheWindow(
        display, tip, QColor(shown.value(u"background"_s).toString()), u"edge-tooltip"_s);
}

// The wheel scrolls a column of entries under a still pointer: the entry that scrolled away is
// no longer lit, the one that came under the pointer is.
TEST(ScreenScroll, LightsOnlyTheEntryUnderAStillPointer)
{
    XvfbDisplay display;
    if (!display.started())
        GTEST_SKIP() << "no Xvfb on this machine";
    ScreenProbe probe(display, u"scroll"_s);
    const QJsonObject shown = probe.next();
    const QRect entries = rectOf(shown.value(u"entries"_s));
    ASSERT_FALSE(entries.isEmpty()) << probe.errors().toStdString();
    const int height = shown.value(u"entryHeight"_s).toInt();
    const QColor lit(shown.value(u"lit"_s).toString());
    const QColor entry(shown.value(u"entry"_s).toString());
    // The colour of the column down the middle, at a row of the screen.
    const auto colourAt = [&](int y) {
        return display.grab(QRect(entries.x() + entries.width() / 2, y, 1, 1)).pixelColor(0, 0);
    };

    // The pointer rests on the second entry's lower half.
    const QPoint pointer(entries.x() + entries.width() / 2, entries.y() + height + height * 3 / 4);
    xcb_connection_t *c = display.connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(pointer.x()),
        static_cast<int16_t>(pointer.y()));
    xcb_flush(c);
    ASSERT_TRUE(testsupport::waitUntil([&] { return near(colourAt(pointer.y()), lit); }, 10s))
        << "the entry under the pointer was never lit";

    // Two thirds of an entry scrolled: the second entry now ends above the pointer, which lies on
    // the third.
    probe.write("scroll\n");
    ASSERT_TRUE(probe.next().contains(u"scrolled"_s)) << probe.errors().toStdString();
    const int scrolled = height * 2 / 3;
    const int secondMiddle = entries.y() + height + height / 2 - scrolled;
    const bool cameUnder
        = testsupport::waitUntil([&] { return near(colourAt(pointer.y()), lit); }, 10s);
    display.grab(entries).save(
        QDir(testsupport::renderFolder()).filePath(u"screen-scrolled-under-pointer.png"_s));
    EXPECT_TRUE(cameUnder) << "the entry that came under the pointer is not lit";
    EXPECT_TRUE(near(colourAt(secondMiddle), entry))
        << "the entry that scrolled away is still lit: "
        << colourAt(secondMiddle).name().toStdString();
}

} // namespace
