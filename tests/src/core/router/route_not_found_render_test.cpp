// Draws the page of an address that leads nowhere in both themes, the three languages and a wide
// and a narrow window into build/ui-renders/route-not-found-*.png, and reads its colours and texts
// from the picture.

#include "core/router/route_not_found_screen.h"

#include "../theme/looks_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/buttons/button.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NotFoundLook {
    // Used both for the test's suffix and in the picture's file name, so two rows with one name
    // would overwrite each other's pictures.
    const char *name;
    QLocale locale;
    QString title;
    QString home;
};

class RouteNotFoundLooks : public testing::TestWithParam<NotFoundLook> { };

TEST_P(RouteNotFoundLooks, ShowTheRedIconTheTitleAndTheWayHome)
{
    const NotFoundLook &c = GetParam();
    testsupport::inEachThemeAndWidth(c.locale, [&](QWidget &window, const QString &ending) {
        // The window is the parent of both the layout and the page and deletes them with itself,
        // so neither is freed here.
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        auto *page = new RouteNotFoundScreen(
            { .location = u"/projects/detail/42/drawings?sheet=elevations"_s }, {}, &window);
        layout->addWidget(page);
        window.show();
        // A failed ASSERT inside the lambda returns from the lambda and not from the test body.
        // The wait comes before the grab so that the layout has its final sizes when the picture
        // and the label positions are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(testsupport::renderFolder() + u"/route-not-found-"_s
            + QString::fromLatin1(c.name) + u'-' + ending + u".png"_s));
        // The parts are found by object name, so renaming one in the page means renaming it here
        // as well.
        const auto *icon = page->findChild<QLabel *>(u"routeNotFoundIcon"_s);
        ASSERT_NE(icon, nullptr);
        // The label may be larger than its glyph, so a 64 by 64 square is centred on it. The
        // label's position is first mapped to the window, because the picture shows the whole
        // window.
        QRect glyph(0, 0, 64, 64);
        glyph.moveCenter(QRect(icon->mapTo(&window, QPoint()), icon->size()).center());
        // A glyph leaves much of its square uncovered, so a share above a tenth is enough.
        EXPECT_GT(testsupport::shareOf(picture, glyph, 0xFFA63A2B, 6), 0.1)
            << "the error icon is drawn in the error red";
        const auto *address = page->findChild<QLabel *>(u"routeNotFoundLocation"_s);
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines, most likely in the narrow window.
        EXPECT_GE(address->height(), address->heightForWidth(address->width()))
            << "every line the address wraps into is shown";
        EXPECT_EQ(page->findChild<QLabel *>(u"routeNotFoundTitle"_s)->text(), c.title);
        EXPECT_EQ(page->findChild<ui::Button *>(u"routeNotFoundHome"_s)->text(), c.home);
        // Collects the offending texts first, so that a failure lists them together.
        const QStringList unreadable = testsupport::unreadableTexts(&window);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    });
}

// The locale selects the language the page is shown in, and the two texts beside it must match
// that translation exactly.
INSTANTIATE_TEST_SUITE_P(Languages, RouteNotFoundLooks,
    testing::Values(NotFoundLook { "en", QLocale(QLocale::English, QLocale::UnitedStates),
                        u"Page not found"_s, u"Back to home"_s },
        NotFoundLook { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Página não encontrada"_s, u"Voltar ao início"_s },
        NotFoundLook { "es", QLocale(QLocale::Spanish, QLocale::Spain), u"Página no encontrada"_s,
            u"Volver al inicio"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
