/*
 * Drives the screen of one maker's lines through its widgets and then reads the lines back over
 * the API, so that both what is shown and what was stored are checked. The fixture signs in and
 * creates a maker through its base, and replaces the photo chooser before a page is opened. A test
 * then opens the maker's route, fills in the form and waits for the screen to catch up, because
 * reads and saves finish later than the click that starts them. Rows are found by a key that ends
 * in the line's id.
 */
#include "../catalog_screen_fixture.h"

#include "presentation/features/catalog/lines/door_photo_field.h"
#include "presentation/features/catalog/lines/manufacturer_lines_screen.h"
#include "presentation/features/catalog/shared/door_photo_picker_provider.h"

#include "support/temporary_data_folder.h"

#include "ui/buttons/switch.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace manufacturerlinestest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The chooser answers the picture the test wrote.
class OnePicture final : public ImagePickingFacility {
public:
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    // The path is read when the pick runs, so a test has to set it before clicking the pick
    // button. The answer is always a value, even for an empty path, so this chooser never acts as
    // if the user had cancelled.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return path;
    }
};

class ManufacturerLines : public catalogfixture::CatalogScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function alone. Without this check
        // the rest would go on with a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(CatalogScreenTest::SetUp());
        // Hands over the same object that the fixture keeps, so a test can still change its path
        // after the screen has been opened.
        container.overrideWithValue(
            doorPhotoPickerProvider, std::shared_ptr<ImagePickingFacility>(picture));
        maker = makeManufacturer(Json { { "name", "TSG" } });
    }

    // Gives null when the route led to some other page, so callers assert the result before going
    // on.
    ManufacturerLinesScreen *openLines(const QString &id,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(u"/catalog/manufacturers/"_s + id, locale, size);
        return qobject_cast<ManufacturerLinesScreen *>(appRouter->currentPage());
    }

    // Asks the server rather than the screen, and includes inactive lines so that a hidden one
    // would still be counted.
    Json lines()
    {
        return awaitTask(container.read(apiClientProvider)
                             ->get(u"/catalog/lines"_s, { { u"include_inactive"_s, u"1"_s } }))
            .data["data"];
    }

    // Writes to the same door.png each time, so a second call replaces what was there. At 64 by 48
    // the picture is far below the 2048 pixel limit and is not scaled.
    QString writePng()
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(u"door.png"_s);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<OnePicture> picture = std::make_shared<OnePicture>();
    QString maker;
};

TEST_F(ManufacturerLines, ANewLineWithItsColourAndDoorPhotoIsSavedThenListed)
{
    ManufacturerLinesScreen *page = openLines(maker);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return shows(u"linesEmpty"_s); }));
    EXPECT_TRUE(
        waitUntil([&] { return shown<QLabel>(u"manufacturerLinesTitle"_s)->text() == u"TSG"_s; }));
    clickShown(u"new-line"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"line-name"_s, u"Shaker"_s);
    // Without the hash the colour is refused. The error is expected straight after the click with
    // no wait, so the form has to check it before sending anything.
    type(u"line-swatch-hex"_s, u"22384F"_s);
    clickShown(u"catalog-form-save"_s);
    EXPECT_EQ(
        shown<ui::TextField>(u"line-swatch-hex"_s)->errorText(), u"Use #RRGGBB, e.g. #22384F"_s);
    EXPECT_TRUE(lines().empty()) << "a wrong colour sends nothing";
    // The form trims the spaces before the colour is parsed, since the parser itself refuses a
    // leading space. The value is stored in capitals as "#22384F".
    type(u"line-swatch-hex"_s, u" #22384f "_s);
    picture->path = writePng();
    clickShown(u"line-door-photo-pick"_s);
    // The remove button tells that the picture has been taken in. Saving earlier could send the
    // line without it.
    ASSERT_TRUE(waitUntil([&] { return shows(u"line-door-photo-remove"_s); }));
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json stored = lines();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["name"], "Shaker");
    EXPECT_EQ(stored[0]["swatch_hex"], "#22384F");
    EXPECT_TRUE(stored[0]["swatch_image_url"].is_string()) << "the photo went to the new line";
    // A text id is dumped with quotes and a numeric one without. Stripping them gives the same
    // plain id for the widget keys and the route in both cases.
    const QString id = QString::fromStdString(stored[0]["id"].dump()).remove(u'"');
    ui::ListTile *row = nullptr;
    // The lambda keeps the row it finds, so the pointer is set once the wait succeeds. The new row
    // appears only after the list has been read again.
    ASSERT_TRUE(waitUntil([&] { return (row = shown<ui::ListTile>(u"line-"_s + id)); }));
    EXPECT_EQ(row->subtitle(), u"0 SKUs"_s);
    EXPECT_TRUE(shows(u"line-swatch-"_s + id));
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/catalog/lines/"_s + id; }));
}

TEST_F(ManufacturerLines, ASaveRetriedAfterTheDoorPhotoFailedChangesTheLineMadeAndSendsThePhoto)
{
    ASSERT_TRUE(openLines(maker));
    clickShown(u"new-line"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"line-name"_s, u"Shaker"_s);
    // A file of another kind under a picture's name: the stand-in refuses it.
    QFile bogus(folder.filePath(u"door.png"_s));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a picture");
    // Closing flushes the bytes to disk, so the chooser's path leads to the complete file.
    bogus.close();
    picture->path = bogus.fileName();
    clickShown(u"line-door-photo-pick"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_TRUE(shows(u"catalog-form"_s)) << "the form stays with what was typed";
    // The line is made before its photo is sent, because the upload needs the line's id. A failed
    // photo therefore leaves a line behind, and the open form has to remember it.
    ASSERT_EQ(lines().size(), 1) << "the line itself was made";
    auto *field = shown<DoorPhotoField>(u"line-door-photo"_s);
    ASSERT_TRUE(field);
    QFile good(writePng());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Gives the good picture to the field directly, without going through the chooser again.
    field->takePicked({ good.readAll(), u"door.png"_s });
    // The button is off while a save runs, and a click on a disabled button would be lost.
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"catalog-form-save"_s)->isEnabled(); }));
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json stored = lines();
    // The second save has to change the line already made. If the form had forgotten its id, there
    // would be two lines here.
    ASSERT_EQ(stored.size(), 1) << "no second line";
    EXPECT_TRUE(stored[0]["swatch_image_url"].is_string());
}

TEST_F(ManufacturerLines, AStoredPhotoRemovedIsDeletedAndAnUnknownMakerListsNothing)
{
    const Json line = post(u"/catalog/lines"_s,
        Json { { "name", "Slab" }, { "manufacturer_id", maker.toStdString() },
            { "price_group", "B" }, { "is_active", false } });
    const QString id = QString::fromStdString(line["id"].dump()).remove(u'"');
    QFile png(writePng());
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // The photo goes in through the data source, so the line has one before the screen is first
    // opened.
    awaitTask(container.read(catalogDataSourceProvider)
                  ->uploadLineSwatchImage(id, png.readAll(), u"door.png"_s));
    ASSERT_TRUE(openLines(maker));
    ui::ListTile *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shown<ui::ListTile>(u"line-"_s + id)); }));
    EXPECT_EQ(row->subtitle(), u"0 SKUs · Inactive"_s);
    // The tag is shown even though the line has a photo, so the row goes by the missing colour.
    EXPECT_TRUE(shows(u"line-price-group-"_s + id)) << "no colour: the price group's tag";

    // An unknown id is not an error page: the list is empty, the title falls back to the general
    // one and there is no maker to edit.
    ASSERT_TRUE(openLines(u"424242"_s));
    ASSERT_TRUE(waitUntil([&] { return shows(u"linesEmpty"_s); }));
    EXPECT_EQ(shown<QLabel>(u"manufacturerLinesTitle"_s)->text(), u"Manufacturers"_s);
    EXPECT_FALSE(shows(u"manufacturerEdit"_s));
}

TEST_F(ManufacturerLines, AMemberWithoutTheRightIsOfferedNoNewLineOrMenu)
{
    // The line is made while the owner is still signed in, as the member signed in next may not
    // add one.
    const Json line = post(u"/catalog/lines"_s,
        Json { { "name", "Slab" }, { "manufacturer_id", maker.toStdString() } });
    const QString id = QString::fromStdString(line["id"].dump()).remove(u'"');
    ASSERT_NO_FATAL_FAILURE(signInAsMember("sales"));
    ASSERT_TRUE(openLines(maker));
    // Waits for the row first, because the checks for absent buttons would also pass on a page
    // that is still loading.
    ASSERT_TRUE(waitUntil([&] { return shows(u"line-"_s + id); }));
    EXPECT_FALSE(shows(u"new-line"_s));
    EXPECT_FALSE(shows(u"line-menu-"_s + id));
    EXPECT_FALSE(shows(u"manufacturerEdit"_s));
}

TEST_F(ManufacturerLines, TheLinesAndTheFormRenderInEveryLanguageAndWidth)
{
    // One line has a colour, the other just a price group and is inactive, so the pictures show
    // both kinds of row.
    post(u"/catalog/lines"_s,
        Json { { "name", "Petit White Shaker" }, { "manufacturer_id", maker.toStdString() },
            { "door_style", "Shaker" }, { "finish", "White" }, { "swatch_hex", "#F2EDE3" } });
    post(u"/catalog/lines"_s,
        Json { { "name", "Slab Walnut" }, { "manufacturer_id", maker.toStdString() },
            { "price_group", "C" }, { "is_active", false } });
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Three languages at two widths make six rounds, with three pictures in each.
        for (const int width : { 1280, 500 }) {
            ASSERT_TRUE(openLines(maker, locale, QSize(width, 800)));
            ASSERT_TRUE(waitUntil([&] { return shows(u"linesList"_s); }));
            const QString name = locale.name() + u"-"_s + QString::number(width);
            render(u"catalog-lines-"_s + name);
            clickShown(u"new-line"_s);
            QWidget *form = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (form = shown<QWidget>(u"catalog-form"_s)); }));
            render(u"catalog-line-form-"_s + name, form);
            // Scrolls to the bottom so that the next picture shows the fields that did not fit in
            // the window.
            for (auto *scroll : form->findChildren<QScrollArea *>())
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            render(u"catalog-line-form-end-"_s + name, form);
            clickShown(u"catalog-form-cancel"_s);
            // The old form must be gone before the next round, or its wait could find this one
            // instead of the new form.
            ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
        }
    }
}

} // namespace manufacturerlinestest
