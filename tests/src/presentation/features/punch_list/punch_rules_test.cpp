/*
 * Checks the rules behind the punch list's tiles, count and photo names as plain functions, with
 * no window or backend. Items are built by hand with just the fields a rule reads, and the texts
 * are compared in full for fixed languages, so a changed translation or separator fails here.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/punch_list.h"
#include "presentation/features/punch_list/punch_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets only the status and the two photos; tests that need a location, an assignee or a note add
// them afterwards.
PunchItem punchItemOf(
    const char *status, std::optional<QString> photo, std::optional<QString> fixPhoto)
{
    PunchItem item;
    item.status = QString::fromLatin1(status);
    item.photoUrl = std::move(photo);
    item.fixPhotoUrl = std::move(fixPhoto);
    return item;
}

TEST(PunchTiles, ShowTheFixPhotoOfAFixedItemElseItsFirstPhoto)
{
    const std::optional<QString> before = u"http://x/before.jpg"_s;
    const std::optional<QString> after = u"http://x/after.jpg"_s;
    const struct {
        const char *name;
        PunchItem item;
        std::optional<QString> picture;
    } cases[] = {
        { "OpenWithPhoto", punchItemOf("open", before, after), before },
        { "OpenWithout", punchItemOf("open", std::nullopt, std::nullopt), std::nullopt },
        { "FixedWithFixPhoto", punchItemOf("done", before, after), after },
        { "FixedWithoutFixPhoto", punchItemOf("done", before, std::nullopt), before },
        { "FixedWithout", punchItemOf("done", std::nullopt, std::nullopt), std::nullopt },
        { "EmptyAddress", punchItemOf("done", before, QString()), before },
    };
    for (const auto &c : cases)
        EXPECT_EQ(punchrules::tilePicture(c.item), c.picture) << c.name;
}

TEST(PunchTiles, SubtitleJoinsWhereWhoAndTheFix)
{
    const AppLocalizations en(u"en"_s);
    PunchItem item = punchItemOf("open", std::nullopt, std::nullopt);
    // With no part to show, the subtitle is empty and has no stray separator.
    EXPECT_EQ(punchrules::subtitle(item, en), QString());
    item.location = u"Sink base"_s;
    item.assigneeName = u"Rui"_s;
    EXPECT_EQ(punchrules::subtitle(item, en), u"Sink base · Rui"_s);
    item.status = u"done"_s;
    // Without a note the fix is a single word; with one, the note follows after a colon, as in the
    // Spanish case below.
    EXPECT_EQ(punchrules::subtitle(item, en), u"Sink base · Rui · Fixed"_s);
    item.fixNote = u"Hinge adjusted"_s;
    EXPECT_EQ(punchrules::subtitle(item, AppLocalizations(u"es"_s)),
        u"Sink base · Rui · Corregido: Hinge adjusted"_s);
}

TEST(PunchTiles, TheOpenCountReadsInEachLanguage)
{
    const QList<PunchItem> items { punchItemOf("open", {}, {}), punchItemOf("done", {}, {}),
        punchItemOf("done", {}, {}) };
    // Of one open and two done items, only the open one counts.
    EXPECT_EQ(punchrules::openCount(items), 1);
    EXPECT_EQ(texts::punchOpenCount(AppLocalizations(u"en"_s), 1), u"1 open item"_s);
    // Zero takes the plural form in English.
    EXPECT_EQ(texts::punchOpenCount(AppLocalizations(u"en"_s), 0), u"0 open items"_s);
    EXPECT_EQ(
        texts::punchOpenCount(AppLocalizations(u"pt"_s, u"BR"_s), 2), u"2 pendências abertas"_s);
    EXPECT_EQ(texts::punchOpenCount(AppLocalizations(u"es"_s), 1), u"1 pendiente abierto"_s);
}

TEST(PunchPhotos, TakeTheLastPartOfThePathOrTheNameWithJpeg)
{
    const struct {
        QString path;
        QString picked;
        QString stored;
    } cases[] = {
        { u"/tmp/pick/door.jpg"_s, u"door.jpg"_s, u"door.jpg"_s },
        { u"C:\\Users\\ana\\door.png"_s, u"door.png"_s, u"door.png"_s },
        { u"/tmp/pick/IMG_0042"_s, u"IMG_0042"_s, u"IMG_0042.jpg"_s },
    };
    // Both slash styles give the bare file name. A name that already has an extension keeps it, so
    // door.png stays a PNG, while IMG_0042 has none and becomes IMG_0042.jpg.
    for (const auto &c : cases)
        EXPECT_EQ(punchrules::photoFileName(c.path, c.picked), c.stored) << c.path.toStdString();
}

} // namespace
