/*
 * Gives a picture page an address that cannot be fetched, waits until it reports the failure, and
 * checks the message it shows in each of three languages.
 */
#include "presentation/common/files/zoomable_picture_page.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zoomablepicturepagetest {

struct BrokenCase {
    QLocale locale;
    QString text;
};

class BrokenPicture : public testing::TestWithParam<BrokenCase> { };

TEST_P(BrokenPicture, APictureThatCannotBeLoadedSaysSoInTheWindowsLanguage)
{
    QWidget window;
    LocalizationScope scope { &window, GetParam().locale };
    // Nothing listens there: the fetch fails at once.
    auto *page = new ZoomablePicturePage(
        u"http://127.0.0.1:9/wall.png"_s, [] {}, &window);
    (new QVBoxLayout(&window))->addWidget(page);
    window.resize(400, 300);
    window.show();
    // The failure arrives through the event loop, so it is polled for; the ten seconds are an
    // upper limit and not a delay.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return page->hasFailed(); }, std::chrono::seconds(10)));
    auto *text = page->findChild<QLabel *>(u"imagePreviewBrokenText"_s);
    ASSERT_TRUE(text);
    // Waited for separately, as the label need not be visible in the same turn in which
    // hasFailed() becomes true.
    EXPECT_TRUE(testsupport::waitUntil([&] { return text->isVisible(); }));
    EXPECT_EQ(text->text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, BrokenPicture,
    testing::Values(BrokenCase { QLocale(QLocale::English), u"Error loading image"_s },
        BrokenCase {
            QLocale(QLocale::Portuguese, QLocale::Brazil), u"Erro ao carregar a imagem"_s },
        BrokenCase { QLocale(QLocale::Spanish, QLocale::Spain), u"Error al cargar la imagen"_s }));

} // namespace zoomablepicturepagetest
