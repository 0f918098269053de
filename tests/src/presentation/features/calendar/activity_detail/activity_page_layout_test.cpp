#include "app/picture_credentials_binding.h"
#include "core/errors/app_exception.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/geocoding_service.h"
#include "core/services/geocoding_service_provider.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "../screens/calendar_screen_fixture.h"
#include "activity_cards_overprint.h"

#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"

#include "http/client.h"
#include "support/wider_than_window.h"
#include "ui/buttons/segmented_button.h"

#include <QBuffer>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace activitypagelayouttest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

class ActivityPageCards : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        keepAddressesOffTheGeocoder();
        signIn();
        bindPictureCredentials(container);
        activity = addActivity(0, u"09:00"_s);
        // The owner works on the job beside its responsible person.
        const Json me = container.read(authProvider).user->id.toInt();
        testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
            Json { { "participant_ids", Json::array({ me }) }, { "address", "1 Elm St" },
                { "force_schedule", true } }));
    }

    // The page at `width`, once its cards are laid out for that width.
    void openAt(int width)
    {
        open(u"/calendar/activity/"_s + activity, QLocale(QLocale::English), QSize(width, 900));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *schedule = window->findChild<QWidget *>(u"activityScheduleCard"_s);
            return schedule && schedule->isVisible()
                && window->findChild<QWidget *>(u"activityParticipantsCard"_s);
        }));
        testsupport::settleLayouts();
    }

    // Where the header card stands inside the scrolled page.
    QPoint headerInset()
    {
        auto *cards = window->findChild<QWidget *>(u"activityCards"_s);
        auto *header = window->findChild<QWidget *>(u"activityHeaderCard"_s);
        return cards && header ? header->mapTo(cards, QPoint(0, 0)) : QPoint(-1, -1);
    }

    int leftOf(const QString &card)
    {
        auto *widget = window->findChild<QWidget *>(card);
        return widget ? widget->mapTo(window, QPoint(0, 0)).x() : -1;
    }

    QString activity;
};

TEST_F(ActivityPageCards, TheWidthAndTheRowsSettingPlaceTheCards)
{
    // Columns: the header and the notes side by side, the address inside the schedule card.
    // Both wide layouts sit inside the screen's padding, the narrow list inside its own 16 px;
    // beside the sidebar the padding gives way, down to the cards' gap, before the columns would
    // make the page scroll sideways.
    openAt(1900);
    EXPECT_EQ(headerInset(), QPoint(48, 16));
    openAt(1280);
    EXPECT_NE(leftOf(u"activityHeaderCard"_s), leftOf(u"activityNotesCard"_s));
    EXPECT_GE(headerInset().x(), 16);
    EXPECT_LE(headerInset().x(), 48);
    EXPECT_EQ(headerInset().y(), 16);
    EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
    auto *schedule = window->findChild<QWidget *>(u"activityScheduleCard"_s);
    EXPECT_NE(schedule->findChild<QWidget *>(u"activityFullAddress"_s), nullptr);
    EXPECT_EQ(schedule->findChild<QWidget *>(u"activityAddressCard"_s), nullptr);

    // The user's rows: one centred column no wider than 1040 px, every card at its left edge.
    testsupport::awaitTask(container.notifier(userSettingsProvider)->updateDetailLayout(u"rows"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.read(detailRowsLayoutProvider(DetailScreen::activity)); }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return leftOf(u"activityHeaderCard"_s) == leftOf(u"activityNotesCard"_s)
            && leftOf(u"activityNotesCard"_s) == leftOf(u"activityParticipantsCard"_s);
    }));
    testsupport::settleLayouts();
    // As wide as the page allows inside its padding, up to the limit, and centred; in a window
    // wide enough the limit holds.
    for (const int width : { 1280, 1900 }) {
        SCOPED_TRACE(width);
        if (width != 1280)
            openAt(width);
        auto *cards = window->findChild<QWidget *>(u"activityCards"_s);
        auto *header = window->findChild<QWidget *>(u"activityHeaderCard"_s);
        const int left = header->mapTo(cards, QPoint(0, 0)).x();
        const int right = cards->width() - left - header->width();
        EXPECT_LE(std::abs(left - right), 2) << "centred";
        EXPECT_GE(left, 48);
        EXPECT_EQ(headerInset().y(), 16);
        EXPECT_EQ(header->width(), std::min(1040, cards->width() - 2 * 48));
        schedule = window->findChild<QWidget *>(u"activityScheduleCard"_s);
        EXPECT_NE(schedule->findChild<QWidget *>(u"activityFullAddress"_s), nullptr);
    }

    // Narrow: the address stands on its own card, the schedule card holds none.
    openAt(899);
    EXPECT_EQ(headerInset(), QPoint(16, 16));
    schedule = window->findChild<QWidget *>(u"activityScheduleCard"_s);
    EXPECT_EQ(schedule->findChild<QWidget *>(u"activityFullAddress"_s), nullptr);
    EXPECT_NE(window->findChild<QWidget *>(u"activityAddressCard"_s), nullptr);
}

TEST_F(ActivityPageCards, EachParticipantShowsWithTheirAvatar)
{
    openAt(899);
    auto *card = window->findChild<QWidget *>(u"activityParticipantsCard"_s);
    const QList<UserAvatar *> avatars = card->findChildren<UserAvatar *>();
    ASSERT_EQ(avatars.size(), 1);
    QStringList texts;
    for (const QLabel *label : card->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Ana Souza"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"ana@shop.com"_s));
}

// An activity of a type the company defined itself wears the type's own colour.
TEST_F(ActivityPageCards, ACompanyTypeIsDrawnInItsOwnColour)
{
    testsupport::awaitTask(client()->post(u"/company-activity-types"_s,
        Json { { "name", "Site check" }, { "color_hex", "#7B1FA2" }, { "is_active", true } }));
    // Next week: not overdue, which would paint it in the error colour.
    activity = addActivity(7, u"09:00"_s);
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "type", "site_check" }, { "force_schedule", true } }));
    open(u"/calendar/activity/"_s + activity, QLocale(QLocale::English), QSize(1280, 900));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *kind = window->findChild<QWidget *>(u"activityKindIcon"_s);
        auto *icon = kind ? kind->findChild<IconView *>() : nullptr;
        return icon && icon->color() == QColor(u"#7B1FA2"_s);
    }));
}

// The files card opens the activity's folder in the project's tree, made the first time.
TEST_F(ActivityPageCards, TheFilesCardOpensTheActivitysFolderInTheProjectsFiles)
{
    openAt(899);
    QWidget *section = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (section = window->findChild<QWidget *>(u"activity-files-prj"_s)); }));
    auto *card = window->findChild<QWidget *>(u"activityFilesSection"_s);
    EXPECT_EQ(card->findChild<QWidget *>(u"activityFilesScopes"_s), nullptr);
    QStringList texts;
    for (const QLabel *label : card->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Activity Files"_s)) << texts.join(u'|').toStdString();
    const Json tree
        = testsupport::awaitTask(client()->get(u"/projects/"_s + project + u"/files"_s)).data;
    EXPECT_NE(tree.dump().find("\"activity_id\""), std::string::npos) << tree.dump();
}

// The header's notes row edits the project's note, which the page shows once saved.
TEST_F(ActivityPageCards, TheProjectsNoteIsEditedFromTheHeader)
{
    openAt(899);
    QWidget *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        row = window->findChild<QWidget *>(u"activityInfo_2"_s);
        return row && row->isVisible();
    }));
    QTest::mouseClick(row, Qt::LeftButton);
    QWidget *editor = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (editor = window->findChild<QWidget *>(u"projectNoteEditor"_s)); }));
    editor->findChild<QPlainTextEdit *>()->setPlainText(u"  Dog in the yard  "_s);
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"projectNoteSave"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return testsupport::awaitTask(client()->get(u"/projects/"_s + project))
                   .data["data"]["description"]
            == "Dog in the yard";
    }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *shown = window->findChild<QWidget *>(u"activityInfo_2"_s);
        auto *value = shown ? shown->findChild<QLabel *>(u"activityInfoValue"_s) : nullptr;
        return value && value->text() == u"Dog in the yard"_s;
    }));
}

// The page of an install under way with its photos, and the gallery, light and dark, in each
// language, wide and narrow: looked at after each change of the cards.
TEST_F(ActivityPageCards, AnInstallUnderWayWithPhotosReadsInEachLanguageAndWidth)
{
    const QString customer = text(
        testsupport::awaitTask(client()->post(u"/clients"_s,
                                   Json { { "name", "Rita Gomes" }, { "cell", "(415) 555-0100" } }))
            .data["data"]["id"]);
    testsupport::awaitTask(client()->put(u"/projects/"_s + project,
        Json { { "client_id", customer.toStdString() }, { "description", "Dog in the yard" },
            { "purchase_order", "PO-88" } }));
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "notes", "Bring the **long** ladder" }, { "force_schedule", true } }));
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    QTemporaryDir pictures;
    const auto actions = container.notifier(activityActionsProvider);
    int made = 0;
    for (const auto &[type, colour] : { std::pair { "before", Qt::darkGreen },
             std::pair { "before", Qt::darkBlue }, std::pair { "after", Qt::darkRed } }) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = pictures.filePath(QString::number(++made) + u".jpg"_s);
        ASSERT_TRUE(picture.save(path, "JPEG", 80));
        testsupport::awaitTask(
            actions->uploadActivityPhoto(activity, path, QString::fromLatin1(type)));
    }
    // A note of the crew's with a picture of the site and a plan.
    QImage site(200, 150, QImage::Format_RGB32);
    site.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(site.save(&buffer, "JPEG", 80));
    testsupport::awaitTask(actions->createInternalNote(activity, u"Gate code 1234"_s,
        { { .bytes = jpeg, .filename = u"site.jpg"_s },
            { .bytes = "%PDF-1.7", .filename = u"plan.pdf"_s } }));
    struct Case {
        QLocale locale;
        const char *name;
    };
    for (const Case &c : { Case { QLocale(QLocale::English), "en" },
             Case { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
             Case { QLocale(QLocale::Spanish, QLocale::Spain), "es" } }) {
        for (const int width : { 1280, 500 }) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width));
            open(u"/calendar/activity/"_s + activity, c.locale, QSize(width, 1400));
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return window->findChildren<QWidget *>(QRegularExpression(u"^photoTile_"_s)).size()
                    == 3;
            }));
            // The pictures themselves, not the grey boxes of ones still on their way.
            EXPECT_TRUE(testsupport::waitUntil([&] {
                for (QWidget *tile :
                    window->findChildren<QWidget *>(QRegularExpression(u"^photoTile_"_s))) {
                    const QColor middle = tile->grab().toImage().pixelColor(tile->rect().center());
                    if (middle.saturation() < 100)
                        return false;
                }
                return true;
            }));
            testsupport::settleLayouts();
            // The cards fit the page: it scrolls down, never sideways.
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
            render(u"activity-install-"_s + QString::fromLatin1(c.name) + u'-'
                + QString::number(width));
        }
        // The crew's own notes, at the narrow width: the note's picture beside its file.
        auto *which = window->findChild<ui::SegmentedButton *>(u"activityNotesSwitch"_s);
        ASSERT_NE(which, nullptr);
        QTest::mouseClick(which, Qt::LeftButton, {}, which->itemRect(1).center());
        EXPECT_TRUE(testsupport::waitUntil([&] {
            auto *picture = window->findChild<QWidget *>(u"internalNotePicture"_s);
            return picture
                && picture->grab().toImage().pixelColor(picture->rect().center()).saturation()
                > 100;
        }));
        if (auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s))
            scroll->ensureWidgetVisible(window->findChild<QWidget *>(u"internalNotePicture"_s));
        testsupport::settleLayouts();
        render(u"activity-internal-notes-"_s + QString::fromLatin1(c.name));
        auto *tile
            = window->findChildren<QAbstractButton *>(QRegularExpression(u"^photoTile_"_s)).first();
        if (auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s))
            scroll->ensureWidgetVisible(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QWidget *gallery = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            gallery = window->findChild<QWidget *>(u"activityPhotoGallery"_s);
            return gallery && gallery->isVisible();
        }));
        render(u"activity-gallery-"_s + QString::fromLatin1(c.name));
        gallery->close();
    }
}

// A card of the page while its read is on its way (`answer` not yet fired), after the read
// failed, and once a retry brought it: a loader, the failure with its retry, then the card.
void expectALoaderThenAFailureWithARetry(QWidget *window, QTimer &answer, const int &reads,
    const QString &loading, const QString &failed, const QString &card)
{
    const auto shown = [&](const QString &name) {
        auto *widget = window->findChild<QWidget *>(name);
        return widget && widget->isVisible();
    };
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown(loading); }));
    EXPECT_FALSE(shown(card));
    answer.start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(failed); }));
    EXPECT_FALSE(shown(loading));
    auto *retry
        = window->findChild<QWidget *>(failed)->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown(card); }));
    EXPECT_FALSE(shown(failed));
    EXPECT_EQ(reads, 2);
}

TEST_F(ActivityPageCards, ThePhotosShowALoaderThenTheirFailureWithARetry)
{
    QTimer answer;
    answer.setSingleShot(true);
    int reads = 0;
    container.overrideWith(
        activityPhotosProvider(activity), [&](state::Ref &ref) -> QCoro::Task<ActivityPhotoGroups> {
            if (++reads == 1) {
                co_await qCoro(&answer, &QTimer::timeout);
                throw AppException(u"The photos could not be read"_s, 503);
            }
            co_return co_await loadActivityPhotos(ref, activity);
        });
    openAt(1280);
    expectALoaderThenAFailureWithARetry(window, answer, reads, u"activityPhotosLoading"_s,
        u"activityPhotosError"_s, u"activityPhotosCard"_s);
}

// The checklist that could not be read says so with a retry; it is not left out of the page.
TEST_F(ActivityPageCards, TheChecklistShowsALoaderThenItsFailureWithARetry)
{
    testsupport::awaitTask(client()->post(
        u"/activities/"_s + activity + u"/checklist/items"_s, Json { { "title", "Level" } }));
    QTimer answer;
    answer.setSingleShot(true);
    int reads = 0;
    container.overrideWith(
        activityChecklistProvider(activity), [&](state::Ref &ref) -> QCoro::Task<ChecklistPhases> {
            if (++reads == 1) {
                co_await qCoro(&answer, &QTimer::timeout);
                throw AppException(u"The checklist could not be read"_s, 503);
            }
            co_return co_await loadActivityChecklist(ref, activity);
        });
    openAt(1280);
    expectALoaderThenAFailureWithARetry(window, answer, reads, u"activityChecklistLoading"_s,
        u"activityChecklistError"_s, u"activityChecklistCard"_s);
}

// A window as tall as a laptop's: the columns grow the page and scroll, whatever the cards hold.
TEST_F(ActivityPageCards, InAWindow900HighNoCardPrintsOverAnother)
{
    const QString customer = text(
        testsupport::awaitTask(client()->post(u"/clients"_s,
                                   Json { { "name", "Rita Gomes" }, { "cell", "(415) 555-0100" } }))
            .data["data"]["id"]);
    testsupport::awaitTask(client()->put(u"/projects/"_s + project,
        Json { { "client_id", customer.toStdString() },
            { "description", "Dog in the yard. Park on the street, the drive is shared." },
            { "purchase_order", "PO-88" } }));
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "notes", "Bring the **long** ladder and the spare hinges for the pantry" },
            { "change_reason", "The client asked for the afternoon" },
            { "force_schedule", true } }));
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    for (const int width : { 1280, 500 }) {
        SCOPED_TRACE(width);
        open(u"/calendar/activity/"_s + activity, QLocale(QLocale::English), QSize(width, 900));
        QWidget *cards = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            cards = window->findChild<QWidget *>(u"activityCards"_s);
            return cards && cards->isVisible()
                && window->findChild<QWidget *>(u"activityHistoryCard"_s);
        }));
        testsupport::settleLayouts();
        render(u"activity-install-900-"_s + QString::number(width));
        // A change of theme builds the cards again.
        testsupport::settleLayouts();
        cards = window->findChild<QWidget *>(u"activityCards"_s);
        ASSERT_NE(cards, nullptr);
        const QStringList faults = activitycardstest::overprintedCards(cards);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

} // namespace activitypagelayouttest
