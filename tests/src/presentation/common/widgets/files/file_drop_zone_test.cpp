/*
 * Drives a real FileDropZone with synthetic drag and drop events over files written to a temporary
 * folder. The fixture builds the zone, and its callback appends each batch handed on to `drops`,
 * so the number of entries is the number of callback calls. Reading finishes after the drop event
 * has returned, so a test waits for `isReading()` to turn false before it looks at `drops`. The
 * cases cover order and skipped paths, the size limit, the extension filter, the disabled state,
 * and pictures saved per theme and language.
 */
#include "presentation/common/widgets/files/file_drop_zone.h"

#include "presentation/common/widgets/files/file_drop_overlay.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "ui/snack_bar.h"
#include "ui/theme_controller.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace filedropzonetest {

// Members are destroyed in reverse order, so the zone goes before the temporary folder its files
// live in.
class FileDropZoneTest : public testing::Test {
protected:
    void SetUp() override { ui::applyTheme(ui::Theme::light()); }

    // The QFile closes as it leaves scope, which flushes the bytes, so the returned path can be
    // dropped straight away.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The fixture owns the zone and the caller borrows the pointer. A second call in the same test
    // would delete the first zone. Without `extensions` the filter is left unset, which differs
    // from an empty set.
    FileDropZone *zone(std::optional<QSet<QString>> extensions = std::nullopt, bool enabled = true,
        const QString &content = u"Files"_s, const QString &overlayLabel = u"Drop files here"_s)
    {
        auto *child = new QLabel(content);
        child->setAlignment(Qt::AlignCenter);
        child->setMinimumSize(360, 220);
        window = std::make_unique<FileDropZone>(FileDropZone::Args { .child = child,
            .onFilesDropped = [this](QList<DroppedFile> files) { drops.append(files); },
            .enabled = enabled,
            .overlayLabel = overlayLabel,
            .allowedExtensions = std::move(extensions) });
        window->show();
        return window.get();
    }

    // Drags the paths over the zone and drops them, as the desktop does: the drop goes only to
    // a zone that took the drag in, as `takesIt` says it does.
    static void drop(FileDropZone *target, const QStringList &paths, bool takesIt = true)
    {
        // No QDrag is involved to own the data, and both events only point at it, so it must
        // outlive them and is deleted by hand at the end.
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        const QPointF at(20, 20);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(enter.isAccepted(), takesIt);
        EXPECT_EQ(target->isDragging(), takesIt);
        // A drop after a refused entry, which the desktop never sends, makes Qt look up the
        // widget that took the last drag in: it keeps that one even once it is deleted.
        if (enter.isAccepted()) {
            QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
        }
        delete data;
    }

    // Drops the paths and waits until what was taken has been read and handed on.
    static void dropAndRead(FileDropZone *target, const QStringList &paths, bool takesIt = true)
    {
        // The drag has to be judged before the wait: a refused one starts no reading, so the wait
        // then ends at once.
        drop(target, paths, takesIt);
        EXPECT_TRUE(testsupport::waitUntil([target] { return !target->isReading(); }));
    }

    QTemporaryDir dir;
    QDir folder { dir.path() };
    std::unique_ptr<FileDropZone> window;
    // One inner list per callback call, in the order of the calls.
    QList<QList<DroppedFile>> drops;
};

TEST_F(FileDropZoneTest, ADropHandsOnTheReadableFilesInOrderWithThePlatformsNames)
{
    FileDropZone *target = zone();
    const QString first = write(u"quote.pdf"_s, "%PDF-1.4");
    // A backslash is an ordinary character of a Linux file name.
    const QString second = write(u"site\\plan v2.png"_s, "png-bytes");
    // The missing file and the folder are left out without holding back the other two, which keep
    // their relative order and arrive in a single batch.
    dropAndRead(target, { first, folder.filePath(u"gone.txt"_s), dir.path(), second });
    ASSERT_EQ(drops.size(), 1);
    ASSERT_EQ(drops[0].size(), 2);
    EXPECT_EQ(drops[0][0].name, u"quote.pdf"_s);
    EXPECT_EQ(drops[0][0].bytes, "%PDF-1.4");
    EXPECT_EQ(drops[0][1].name, u"site\\plan v2.png"_s);
    EXPECT_EQ(drops[0][1].bytes, "png-bytes");
    EXPECT_FALSE(target->isDragging());
    EXPECT_FALSE(target->findChild<QWidget *>(u"fileDropOverlay"_s)->isVisible());
}

// A file near the limit takes a while to read: the drop returns at once, the overlay tells how
// far the reading got, and the file is handed on whole once read.
TEST_F(FileDropZoneTest, ALargeFileIsReadOffTheUiThreadWithItsProgressShown)
{
    FileDropZone *target = zone();
    const QString large = write(u"drawings.zip"_s, QByteArray(40 * 1024 * 1024, 'z'));
    drop(target, { large });

    // `sendEvent` delivers synchronously and no event loop has run since, so this sees the zone
    // between the drop and the end of the reading.
    EXPECT_TRUE(target->isReading());
    EXPECT_TRUE(drops.isEmpty());
    auto *overlay = target->findChild<FileDropOverlay *>(u"fileDropOverlay"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->label().startsWith(u"Reading file"_s)) << overlay->label().toStdString();
    // Reading 40 MiB gets 20 seconds of its own instead of the helper's default wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !target->isReading(); }, 20s));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0][0].bytes.size(), 40 * 1024 * 1024);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->label(), u"Drop files here"_s);
}

TEST_F(FileDropZoneTest, AFileOverTheUploadLimitIsRefusedWithAMessageAndNotRead)
{
    FileDropZone *target = zone();
    const QString big = write(u"walkthrough.mov"_s, QByteArray());
    // One byte over the limit against exactly the limit: the bound is inclusive, and a refused
    // file does not take the rest of its batch down with it.
    ASSERT_TRUE(QFile::resize(big, FileDropZone::kMaxUploadBytes + 1)); // sparse: nothing written
    const QString limit = write(u"exact.bin"_s, QByteArray());
    ASSERT_TRUE(QFile::resize(limit, FileDropZone::kMaxUploadBytes));
    dropAndRead(target, { big, limit });
    ASSERT_EQ(drops.size(), 1);
    ASSERT_EQ(drops[0].size(), 1);
    EXPECT_EQ(drops[0][0].name, u"exact.bin"_s);
    ui::SnackBar *message = ui::SnackBar::current(target);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->message().contains(u"walkthrough.mov"_s));

    // Emptied so that the check below speaks of the second drop alone.
    drops.clear();
    // The drag itself is still taken in, as the size counts against the file only once dropped.
    // With nothing left to hand on, the callback is not called at all, not even with an empty
    // list.
    dropAndRead(target, { big });
    EXPECT_TRUE(drops.isEmpty());
}

struct ExtensionCase {
    QString name;
    bool taken;
};

class FileDropZoneFilterTest : public FileDropZoneTest,
                               public testing::WithParamInterface<ExtensionCase> { };

// What follows the last dot decides, whatever its case: "report.final.PDF" gives pdf and is taken,
// "archive.pdf.zip" gives zip and is not. A name without a dot counts as its own extension, so
// plain "JPG" passes.
INSTANTIATE_TEST_SUITE_P(Names, FileDropZoneFilterTest,
    testing::Values(ExtensionCase { u"Photo.JPG"_s, true },
        ExtensionCase { u"report.final.PDF"_s, true }, ExtensionCase { u"pdf"_s, true },
        ExtensionCase { u"JPG"_s, true }, ExtensionCase { u"notes.txt"_s, false },
        ExtensionCase { u"archive.pdf.zip"_s, false }));

TEST_P(FileDropZoneFilterTest, KeepsOnlyTheAllowedExtensions)
{
    // The allowed extensions are given in lower case and without a dot.
    FileDropZone *target = zone(QSet<QString> { u"jpg"_s, u"pdf"_s });
    dropAndRead(target, { write(GetParam().name, "x") });
    EXPECT_EQ(drops.size(), GetParam().taken ? 1 : 0);
}

TEST_F(FileDropZoneTest, ADisabledZoneShowsNoOverlayAndIgnoresDrops)
{
    FileDropZone *target = zone(std::nullopt, false);
    // The entry is refused, so `drop` sends no drop event. The same zone then takes the next file
    // once it is enabled, without being rebuilt.
    dropAndRead(target, { write(u"a.txt"_s, "a") }, false);
    EXPECT_FALSE(target->isDragging());
    EXPECT_TRUE(drops.isEmpty());
    target->setDropsEnabled(true);
    dropAndRead(target, { write(u"b.txt"_s, "b") });
    EXPECT_EQ(drops.size(), 1);
}

struct RenderCase {
    // Serves as both the test's name and part of the picture's file name. GoogleTest accepts only
    // letters, digits and underscores here.
    const char *name;
    bool dark;
    const char *language;
    int width;
};

class FileDropZoneRenderTest : public FileDropZoneTest,
                               public testing::WithParamInterface<RenderCase> { };

INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, FileDropZoneRenderTest,
    testing::Values(RenderCase { "light_en_1280", false, "en", 1280 },
        RenderCase { "dark_en_500", true, "en", 500 },
        RenderCase { "light_pt_BR_500", false, "pt_BR", 500 },
        RenderCase { "dark_pt_BR_1280", true, "pt_BR", 1280 },
        RenderCase { "dark_es_1280", true, "es", 1280 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(FileDropZoneRenderTest, DrawsTheOverlayAndTheRefusal)
{
    ui::applyTheme(GetParam().dark ? ui::Theme::dark() : ui::Theme::light());
    const QLocale locale(QString::fromLatin1(GetParam().language));
    const AppLocalizations l10n(locale);
    // The labels are needed while the zone is being built, so they come from `l10n` directly. The
    // scope needs the finished zone, and is in place before the drop that brings up the refusal.
    FileDropZone *target = zone(std::nullopt, true, texts::files(l10n), texts::dropFilesHere(l10n));
    LocalizationScope scope(target, locale);
    target->resize(GetParam().width, 320);
    const QString big = write(u"walkthrough.mov"_s, QByteArray());
    ASSERT_TRUE(QFile::resize(big, FileDropZone::kMaxUploadBytes + 1));
    dropAndRead(target, { big });
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(big) });
    // A second drag enters and is never dropped, so the overlay is up together with the refusal
    // message when the picture is taken.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    testsupport::runQueuedWork();
    // Only the saving is checked; the picture is there for a person to look at.
    EXPECT_TRUE(target->grab().save(
        testsupport::renderFolder() + u"/file-drop-zone-%1.png"_s.arg(GetParam().name)));
    delete data;
    ui::applyTheme(ui::Theme::light());
}

} // namespace filedropzonetest
