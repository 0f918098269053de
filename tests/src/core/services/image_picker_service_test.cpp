/*
 * Checks the image picker service with a scripted chooser and a fixed cropper in place of real
 * dialogs. The service asks the chooser for paths and reads the files itself, so the fixture
 * writes small real files to a temporary folder. The chooser records the limits of each single
 * pick, which lets tests count attempts and see how the limits loosen from one retry to the next.
 * The tests also cover overlapping picks, cancelled picks and failures that must reach the caller.
 */
#include "core/services/image_picker_service.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QFile>
#include <QWidget>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace imagepickertest {

/// A chooser that answers from a script: each single pick takes the next answer (a path, none,
/// or a failure code); `hold` keeps a single pick open until cleared.
class ScriptedPicker final : public ImagePickingFacility {
public:
    // Filled by position in the tests: path, code, message. A failure code wins over a path, and
    // an answer with neither stands for a cancelled pick.
    struct Answer {
        std::optional<QString> path;
        QString failureCode;
        QString failureMessage;
    };
    QList<Answer> singles;
    QStringList multiple;
    bool failMultiple = false;
    bool hold = false;
    // One entry for each single pick that reached the chooser, so its size is the number of
    // attempts.
    QList<PickLimits> singleLimits;
    int multipleCalls = 0;

    bool hasCamera() const override { return false; }

    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override
    {
        ++multipleCalls;
        if (failMultiple)
            throw ImagePickingError(u"photo_access_denied"_s, u"denied"_s);
        co_return multiple;
    }

    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits limits) override
    {
        // Recorded before the wait and before any failure, so a pick that is still open or later
        // fails is counted too.
        singleLimits.append(limits);
        while (hold)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        // When the script has run out, the pick behaves as cancelled.
        const Answer answer = singles.isEmpty() ? Answer {} : singles.takeFirst();
        if (!answer.failureCode.isEmpty())
            throw ImagePickingError(answer.failureCode, answer.failureMessage);
        co_return answer.path;
    }
};

class FixedCropper final : public ProfileImageCropping {
public:
    // Empty stands for a crop screen closed without a result.
    std::optional<QByteArray> result;
    QCoro::Task<std::optional<QByteArray>> crop(QPointer<QWidget>, QByteArray) override
    {
        co_return result;
    }
};

class ImagePickerServiceTest : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<FixedCropper> cropper = std::make_shared<FixedCropper>();
    // Takes the same picker and cropper objects that the tests go on changing, so scripting them
    // after this point still has effect.
    ImagePickerService service { picker, cropper };

    QString image(const QString &name, const QByteArray &bytes = "img")
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QStringList names(const QList<PickedImage> &images)
    {
        QStringList result;
        for (const auto &picked : images)
            result.append(picked.name);
        return result;
    }
};

TEST_F(ImagePickerServiceTest, SeveralPicksKeepTheFirstOnesAndSkipUnreadableFiles)
{
    // With a limit of 3 the first three paths are taken, and the missing file among them is then
    // dropped. That leaves two images: c.jpg does not move up to fill the gap.
    picker->multiple = { image(u"a.jpg"_s), folder.filePath(u"gone.jpg"_s), image(u"b.jpg"_s),
        image(u"c.jpg"_s), image(u"d.jpg"_s) };
    EXPECT_EQ(names(testsupport::awaitTask(service.pickMultipleImages(3))),
        QStringList({ u"a.jpg"_s, u"b.jpg"_s }));

    // A limit of 1 goes through the single pick instead, which is why the count of multiple picks
    // stays at 1.
    picker->singles = { { image(u"one.png"_s) } };
    EXPECT_EQ(
        names(testsupport::awaitTask(service.pickMultipleImages(1))), QStringList { u"one.png"_s });
    EXPECT_EQ(picker->multipleCalls, 1);

    picker->failMultiple = true;
    // A failed multiple pick gives an empty list here and does not throw.
    EXPECT_TRUE(testsupport::awaitTask(service.pickMultipleImages(3)).isEmpty());
}

TEST_F(ImagePickerServiceTest, ASecondSinglePickWhileOneIsOpenGivesNothing)
{
    picker->hold = true;
    picker->singles = { { image(u"a.jpg"_s, "first") } };
    // The task runs at once up to the chooser's wait, so the pick is already open when the second
    // one is tried.
    auto first = service.pickImageAsBytes();

    // A separate service object, so the rule of one open pick has to hold across services and not
    // just within one.
    ImagePickerService other { picker };
    EXPECT_EQ(testsupport::awaitTask(other.pickImageAsBytes()), std::nullopt);

    // The waiting chooser polls this flag every 5 ms and then returns its answer.
    picker->hold = false;
    EXPECT_EQ(testsupport::awaitTask(std::move(first)), (PickedImage { "first", u"a.jpg"_s }));
    // The second pick was turned away before it reached the chooser.
    EXPECT_EQ(picker->singleLimits.size(), 1);
}

struct LadderCase {
    const char *name;
    QList<ScriptedPicker::Answer> answers;
    bool found;
    int attempts;
};

class PickRetryLadder : public ImagePickerServiceTest,
                        public testing::WithParamInterface<LadderCase> { };

TEST_P(PickRetryLadder, RetriesOnlyAFailedConversion)
{
    picker->singles = GetParam().answers;
    for (auto &answer : picker->singles) {
        // The case table holds bare file names, because the temporary folder does not exist when
        // the table is written. The files are created here and their full paths put in.
        if (answer.path)
            answer.path = image(*answer.path);
    }
    const auto picked = testsupport::awaitTask(service.pickImageAsBytes());
    EXPECT_EQ(picked.has_value(), GetParam().found);
    EXPECT_EQ(picker->singleLimits.size(), GetParam().attempts);
}

// A superseded or cancelled pick ends after one attempt. A conversion failure is known by its
// code, or by a message that names public.jpeg even under another code. Once retrying has begun,
// an unrelated code no longer ends it, and a third failure gives no image rather than an error.
INSTANTIATE_TEST_SUITE_P(Failures, PickRetryLadder,
    testing::Values(
        LadderCase { "superseded", { { {}, u"multiple_request"_s, u"x"_s } }, false, 1 },
        LadderCase { "conversionThenPlain", { { {}, u"invalid_image"_s, u"x"_s }, { u"a.jpg"_s } },
            true, 2 },
        LadderCase { "jpegMessageThreeTimes",
            { { {}, u"other"_s, u"cannot write public.jpeg"_s }, { {}, u"e"_s, u"x"_s },
                { {}, u"e"_s, u"x"_s } },
            false, 3 },
        LadderCase { "cancelled", { { std::nullopt } }, false, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ImagePickerServiceTest, TheLadderDropsQualityThenEveryLimit)
{
    // Three failures in a row make the service go through each step of its retries.
    picker->singles
        = { { {}, u"invalid_image"_s, u"x"_s }, { {}, u"e"_s, u"x"_s }, { {}, u"e"_s, u"x"_s } };
    testsupport::awaitTask(service.pickImageAsBytes());
    ASSERT_EQ(picker->singleLimits.size(), 3);
    // The first try asks for quality 85 and a width of 2048, the second keeps the width but drops
    // the quality, and the third has no width limit either.
    EXPECT_EQ(picker->singleLimits[0].quality, 85);
    EXPECT_EQ(picker->singleLimits[1].quality, std::nullopt);
    EXPECT_EQ(picker->singleLimits[1].maxWidth, 2048);
    EXPECT_EQ(picker->singleLimits[2].maxWidth, std::nullopt);
}

TEST_F(ImagePickerServiceTest, OtherChooserFailuresReachTheCaller)
{
    picker->singles = { { {}, u"camera_access_denied"_s, u"x"_s } };
    // This code is neither a conversion failure nor a superseded pick, so it is passed on at the
    // first attempt.
    EXPECT_THROW(testsupport::awaitTask(service.pickImageAsBytes()), ImagePickingError);
    picker->singles = { { image(u"after.jpg"_s) } };
    // The earlier exception must also have ended the open pick, or this one would be turned away
    // and give nothing.
    EXPECT_TRUE(testsupport::awaitTask(service.pickImageAsBytes()));
}

TEST_F(ImagePickerServiceTest, ClosingTheCropScreenKeepsNothing)
{
    QWidget view;
    // Two answers, one for each of the two calls below, as each call takes one from the script.
    picker->singles = { { image(u"me.jpg"_s, "raw") }, { image(u"me.jpg"_s, "raw") } };
    cropper->result = std::nullopt;
    EXPECT_EQ(testsupport::awaitTask(service.pickAndCropProfileImage(&view)), std::nullopt);

    cropper->result = QByteArray("cropped");
    // The bytes come from the cropper and not from the picked file, which holds "raw".
    EXPECT_EQ(testsupport::awaitTask(service.pickAndCropProfileImage(&view)), "cropped");
    // A profile picture is picked with tighter limits than the 2048 wide, quality 85 pick above:
    // half the width, at a slightly higher quality.
    EXPECT_EQ(picker->singleLimits.back().maxWidth, 1024);
    EXPECT_EQ(picker->singleLimits.back().quality, 90);
}

} // namespace imagepickertest
