// Draws the page of an address that leads nowhere in both themes, the three languages and a wide
// and a narrow window into build/ui-renders/route-not-found-*.png, and reads its colours and texts
// from the picture.

#include "core/router/route_not_found_screen.h"
#include "core/theme/tv_colors.h"
#include "l10n/localization_scope.h"

#include "../theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/buttons/button.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How many pixels of `area` in `picture` are `colour`, give or take the edge smoothing.
int pixelsOf(const QImage &picture, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= 6 && qAbs(qGreen(p) - qGreen(colour)) <= 6
                && qAbs(qBlue(p) - qBlue(colour)) <= 6)
                ++count;
        }
    }
    return count;
}

struct NotFoundLook {
    const char *name;
    QLocale locale;
    QString title;
    QString home;
};

class RouteNotFoundLooks : public testing::TestWithParam<NotFoundLook> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(RouteNotFoundLooks, ShowTheRedIconTheTitleAndTheWayHome)
{
    const NotFoundLook &c = GetParam();
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        for (const int width : { 1280, 500 }) {
            const QString file = u"route-not-found-%1-%2-%3"_s.arg(
                QString::fromLatin1(c.name), QString::number(width), dark ? u"dark"_s : u"light"_s);
            SCOPED_TRACE(file.toStdString());
            QWidget window;
            LocalizationScope scope(&window, c.locale);
            window.setAutoFillBackground(true);
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
            window.setPalette(palette);
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins({});
            auto *page = new RouteNotFoundScreen(
                { .location = u"/projects/detail/42/drawings?sheet=elevations"_s }, {}, &window);
            layout->addWidget(page);
            window.resize(width, 720);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

            const QImage picture = window.grab().toImage();
            EXPECT_TRUE(picture.save(testsupport::renderFolder() + u'/' + file + u".png"_s));
            const auto *icon = page->findChild<QLabel *>(u"routeNotFoundIcon"_s);
            ASSERT_NE(icon, nullptr);
            const QRect iconArea(icon->mapTo(&window, QPoint()), icon->size());
            EXPECT_GT(pixelsOf(picture, iconArea, 0xFFA63A2B), 200)
                << "the error icon is drawn in the error red";
            const auto *address = page->findChild<QLabel *>(u"routeNotFoundLocation"_s);
            EXPECT_GE(address->height(), address->heightForWidth(address->width()))
                << "every line the address wraps into is shown";
            EXPECT_EQ(page->findChild<QLabel *>(u"routeNotFoundTitle"_s)->text(), c.title);
            EXPECT_EQ(page->findChild<ui::Button *>(u"routeNotFoundHome"_s)->text(), c.home);
            const QStringList unreadable = testsupport::unreadableTexts(&window);
            EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RouteNotFoundLooks,
    testing::Values(NotFoundLook { "en", QLocale(QLocale::English, QLocale::UnitedStates),
                        u"Page not found"_s, u"Back to home"_s },
        NotFoundLook { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Página não encontrada"_s, u"Voltar ao início"_s },
        NotFoundLook { "es", QLocale(QLocale::Spanish, QLocale::Spain), u"Página no encontrada"_s,
            u"Volver al inicio"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
