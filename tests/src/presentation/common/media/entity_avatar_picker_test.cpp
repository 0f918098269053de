/*
 * Exercises the avatar picker sheet with its outside services replaced: picking answers a fixed
 * value, the clock stands still and uploads wait at a gate. A test opens the sheet, clicks its
 * buttons, and reads the results from two places: the gate, which notes what was sent to storage,
 * and the fixture, which notes reported changes and requests to close. Holding the gate shut keeps
 * an upload pending, so clicks or a deletion can be placed in the middle of it. Two further tests
 * check the action tile's labels and the generated preset picture without the fixture.
 */
#include "presentation/common/media/avatar_action_tile.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"

#include "core/errors/app_exception.h"
#include "core/services/image_picker_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"

#include "support/wait.h"

#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace entityavatarpickertest {

// An upload that waits until the test lets it finish, then answers a URL or fails.
struct UploadGate {
    bool released = false;
    bool fails = false;
    QStringList fileNames;
    QStringList folders;
    QList<QByteArray> contentTypes;
};

class AvatarPickerTest : public testing::Test {
protected:
    // Passing std::nullopt for picked plays a user who leaves the crop screen without cutting.
    // ASSERT macros need a function returning void, so the sheet is handed over through the member
    // instead of a return value.
    void open(const QString &name, const QString &avatarUrl,
        std::optional<QByteArray> picked = QByteArray("picture"))
    {
        AvatarPickerServices services { .pickAndCrop
            = [picked](QPointer<QWidget>) -> QCoro::Task<std::optional<QByteArray>> {
                                           co_return picked;
                                       },
            .upload = [gate = gate](QByteArray, QString fileName, QString folder,
                          QByteArray contentType) -> QCoro::Task<QString> {
                // The request is noted before the wait, so a test can see that an upload has begun
                // while it is still held back.
                gate->fileNames << fileName;
                gate->folders << folder;
                gate->contentTypes << contentType;
                // Sleeping in short steps suspends the coroutine and leaves the event loop free to
                // handle clicks meanwhile.
                while (!gate->released)
                    co_await QCoro::sleepFor(5ms);
                // Read after the release, so a test has to choose failure before the upload leaves
                // the loop above.
                if (gate->fails)
                    throw AppException(u"Storage is full"_s);
                co_return u"https://files.example/"_s + fileName;
            },
            .clock = clock };
        sheet = new EntityAvatarPickerSheet(l10n, services,
            { .kind = AvatarEntityKind::client,
                .name = name,
                .avatarUrl = avatarUrl,
                .onChanged = [this](const std::optional<QString> &url) { changes.push_back(url); },
                .close = [this] { ++closes; } },
            &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(sheet);
        window.resize(480, 640);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    AppLocalizations l10n { u"en"_s, u"US"_s };
    // A fixed time makes file names predictable: this millisecond count reappears in the expected
    // upload name.
    std::shared_ptr<ManualClock> clock
        = std::make_shared<ManualClock>(QDateTime::fromMSecsSinceEpoch(1760000000000));
    std::shared_ptr<UploadGate> gate = std::make_shared<UploadGate>();
    // Declared after l10n, so the window and the sheet inside it are destroyed while the strings
    // still exist.
    QWidget window;
    EntityAvatarPickerSheet *sheet = nullptr;
    // An empty optional in this list stands for a removed picture, a value for the URL of the new
    // one.
    std::vector<std::optional<QString>> changes;
    int closes = 0;
};

TEST(AvatarActionTiles, LabelsTakeAtMostTwoLinesAndTheColourOfTheirKind)
{
    AvatarActionTile gallery(u"photo_library"_s, u"Choose from gallery"_s, false);
    AvatarActionTile remove(u"delete"_s,
        u"Remove the avatar of this client and every copy of it that the shop keeps"_s, true);
    EXPECT_EQ(gallery.tint(), ui::theme().colors.primary);
    EXPECT_EQ(remove.tint(), ui::theme().colors.error);
    EXPECT_EQ(gallery.labelLines(400), QStringList { u"Choose from gallery"_s });
    // At 120 pixels this label needs more than two lines, so the second one must end in the
    // ellipsis character, U+2026.
    const QStringList cut = remove.labelLines(120);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut.last().endsWith(QChar(0x2026)));
}

TEST_F(AvatarPickerTest, AChosenPictureIsStoredUnderTheNamesSafeFormAndReported)
{
    open(u"Café Norte"_s, {});
    gate->released = true;

    QTest::mouseClick(sheet->chooseButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !changes.empty(); }));

    ASSERT_EQ(gate->fileNames.size(), 1);
    // The name is lowercased, and the accented letter and the space become one underscore each,
    // which gives the double underscore in "caf__norte". The clock's milliseconds follow.
    EXPECT_EQ(gate->fileNames.first(), u"caf__norte_upload_1760000000000.jpg"_s);
    EXPECT_EQ(gate->folders.first(), u"client_avatars"_s);
    EXPECT_EQ(gate->contentTypes.first(), QByteArray("image/png"));
    EXPECT_EQ(changes.front(), u"https://files.example/caf__norte_upload_1760000000000.jpg"_s);
    EXPECT_EQ(closes, 1);
}

TEST_F(AvatarPickerTest, ClosingTheCropScreenUploadsNothing)
{
    open(u"Ana"_s, {}, std::nullopt);

    QTest::mouseClick(sheet->chooseButton(), Qt::LeftButton);
    // Gives a wrong late upload 50 ms to show itself. The answer is not used here; the
    // expectations below tell which part broke.
    testsupport::holdsFor(
        [this] { return gate->fileNames.isEmpty() && changes.empty() && closes == 0; }, 50ms);

    EXPECT_TRUE(gate->fileNames.isEmpty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(sheet->isBusy());
}

TEST_F(AvatarPickerTest, TheRemoveButtonNeedsACurrentPictureAndOnlyReportsNone)
{
    // A null string and an empty one must both count as having no picture. The services can stay
    // unset because nothing is clicked.
    for (const QString &url : { QString(), u""_s }) {
        EntityAvatarPickerSheet bare(l10n, {}, { .name = u"Ana"_s, .avatarUrl = url });
        EXPECT_EQ(bare.removeButton(), nullptr);
    }
    open(u"Ana"_s, u"https://files.example/ana.jpg"_s);
    ASSERT_NE(sheet->removeButton(), nullptr);

    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);

    // Checked without waiting: removal reports within the click itself and does not pass through
    // the upload.
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_FALSE(changes.front().has_value());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(gate->fileNames.isEmpty());
}

TEST_F(AvatarPickerTest, WhileAPresetUploadsNothingElseReactsAndOnlyItsCellIsBusy)
{
    // The gate stays shut, so the first upload is still pending during the later clicks. A current
    // URL is given because the remove button would not exist without one.
    open(u"Ana Lima"_s, u"https://files.example/ana.jpg"_s);
    const QList<QAbstractButton *> cells = sheet->presetCells();
    // Index 3 is the highest one clicked below.
    ASSERT_GE(cells.size(), 4);

    QTest::mouseClick(cells.at(2), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return gate->fileNames.size() == 1; }));
    QTest::mouseClick(cells.at(3), Qt::LeftButton);
    QTest::mouseClick(sheet->chooseButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);

    EXPECT_TRUE(sheet->isBusy());
    EXPECT_EQ(sheet->preparingPreset(), 2);
    EXPECT_EQ(gate->fileNames.size(), 1);
    // Presets count from zero, so the third cell puts a 2 in the file name.
    EXPECT_TRUE(gate->fileNames.first().contains(u"_preset_2_"_s));
    EXPECT_TRUE(changes.empty());

    gate->released = true;
    ASSERT_TRUE(waitUntil([this] { return !changes.empty(); }));
    // Had one of the ignored clicks been queued instead of dropped, a second change could appear
    // here.
    EXPECT_EQ(changes.size(), 1U);
    EXPECT_EQ(closes, 1);
}

TEST_F(AvatarPickerTest, AFailedUploadIsToldAndTheSheetStaysUsable)
{
    open(u"Ana"_s, {});
    gate->released = true;
    gate->fails = true;

    QTest::mouseClick(sheet->presetCells().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !sheet->isBusy(); }));
    QTest::mouseClick(sheet->chooseButton(), Qt::LeftButton);
    // Being idle alone would not show that the second attempt got as far as the upload, hence the
    // count as well.
    ASSERT_TRUE(waitUntil([this] { return gate->fileNames.size() == 2 && !sheet->isBusy(); }));

    QStringList messages;
    for (const ui::SnackBar *bar : window.findChildren<ui::SnackBar *>())
        messages << bar->message();
    // Both attempts fail with the same exception, yet two wordings must show: the bare message and
    // the one with a prefix.
    EXPECT_TRUE(messages.contains(u"Storage is full"_s)) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages.contains(u"Error selecting image: Storage is full"_s))
        << messages.join(u'|').toStdString();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(closes, 0);
}

TEST_F(AvatarPickerTest, DismissingDuringAnUploadReportsNothing)
{
    open(u"Ana"_s, {});
    QTest::mouseClick(sheet->presetCells().at(1), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return gate->fileNames.size() == 1; }));

    // The sheet must go before the gate opens, so that the upload finishes with nobody left to
    // tell. The pointer dangles from here on and is not used again.
    delete sheet;
    gate->released = true;
    testsupport::holdsFor([this] { return changes.empty() && closes == 0; }, 50ms);

    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(closes, 0);
}

TEST(AvatarPresetPicture, IsATransparentSquareWithAFilledCircle)
{
    const AvatarPreset preset { QColor(0x1976D2), u"person"_s };
    const QImage image = QImage::fromData(EntityAvatarPickerSheet::presetPng(preset), "PNG");

    ASSERT_EQ(image.size(), QSize(256, 256));
    // The corner pixel lies about 178 pixels from the centre (126 across and 126 down), beyond a
    // circle of radius 128. The two points below sit 6 pixels inside the top and left edges, so
    // the circle has to reach nearly the full width.
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(128, 6).rgb(), preset.color.rgb());
    EXPECT_EQ(image.pixelColor(6, 128).rgb(), preset.color.rgb());
}

} // namespace entityavatarpickertest
