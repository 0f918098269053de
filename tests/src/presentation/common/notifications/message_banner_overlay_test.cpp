/*
 * Covers the banner that slides down over a page, from its texts and styles to its life on screen.
 * Two tables check the message preview and the icon and accent per notification kind. The Banners
 * tests then announce messages and notifications through their providers, let the overlay react
 * and look at the card it holds. Time comes from a manual clock, while sliding in and out and
 * queued events run on the Qt event loop, so the tests move the clock for display times and wait
 * for everything else. One card is up at a time, and messages take precedence over notifications.
 */
#include "presentation/common/notifications/message_banner_overlay.h"

#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/localization_scope.h"
#include "pages/app_route_table.h"
#include "presentation/common/chat/message_notification_banner.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/notifications/in_app_notification_banner.h"
#include "presentation/common/notifications/in_app_notification_notifier.h"

#include "../../../core/providers/scratch_container.h"

#include "support/wait.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace messagebanneroverlaytest {

// fileName tells an absent name (nullopt) from an empty one; both must end in the general file
// label.
struct PreviewCase {
    const char *name;
    MessageType type;
    QString content;
    std::optional<QString> fileName;
    QString preview;
};

class Preview : public testing::TestWithParam<PreviewCase> { };

TEST_P(Preview, SaysWhatTheMessageHolds)
{
    Message message;
    message.type = GetParam().type;
    message.content = GetParam().content;
    message.fileName = GetParam().fileName;
    EXPECT_EQ(MessageNotificationBanner::messagePreview(message), GetParam().preview);
}

// Text and system messages come through unchanged, markup included. For an image the content, here
// x.jpg, is left out in favour of the fixed label, and a file shows its file name rather than its
// content.
INSTANTIATE_TEST_SUITE_P(Types, Preview,
    testing::Values(PreviewCase { "text", MessageType::Text, u"Hi <b>there</b>"_s, std::nullopt,
                        u"Hi <b>there</b>"_s },
        PreviewCase {
            "system", MessageType::System, u"Chat closed"_s, std::nullopt, u"Chat closed"_s },
        PreviewCase { "image", MessageType::Image, u"x.jpg"_s, std::nullopt, u"📷 Photo"_s },
        PreviewCase { "audio", MessageType::Audio, QString(), std::nullopt, u"🎤 Audio"_s },
        PreviewCase { "fileNamed", MessageType::File, QString(), u"plan.pdf"_s, u"📎 plan.pdf"_s },
        PreviewCase { "fileWithoutName", MessageType::File, QString(), std::nullopt, u"📎 File"_s },
        PreviewCase { "fileWithEmptyName", MessageType::File, QString(), QString(), u"📎 File"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct StyleCase {
    const char *name;
    NotificationType type;
    QString icon;
    QRgb accent; // 0: the theme's primary colour
};

class BannerStyle : public testing::TestWithParam<StyleCase> { };

TEST_P(BannerStyle, GivesTheKindsIconAndAccent)
{
    const NotificationKindStyle style = notificationBannerStyle(GetParam().type);
    EXPECT_EQ(style.iconName, GetParam().icon);
    // 0 can stand for the theme colour because the accents in the table are all opaque, with 0xFF
    // as their alpha, and so never 0.
    EXPECT_EQ(style.color,
        GetParam().accent ? QColor::fromRgba(GetParam().accent) : ui::theme().colors.primary);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BannerStyle,
    testing::Values(StyleCase { "quoteAccepted", NotificationType::QuoteAccepted, u"check_circle"_s,
                        0xFF3B6E4D },
        StyleCase { "quoteFollowUp", NotificationType::QuoteFollowUp, u"receipt_long"_s, 0 },
        StyleCase {
            "stageChanged", NotificationType::ProjectStageChanged, u"swap_horiz"_s, 0xFF009688 },
        StyleCase { "deadline", NotificationType::DeadlineReminder, u"alarm"_s, 0xFF8F5E0F },
        StyleCase {
            "activityReminder", NotificationType::ActivityReminder, u"alarm"_s, 0xFF8F5E0F },
        StyleCase { "assigned", NotificationType::ActivityAssigned, u"person_add"_s, 0xFF3F51B5 },
        StyleCase { "mention", NotificationType::MentionInChat, u"alternate_email"_s, 0xFF2196F3 },
        StyleCase { "projectMessage", NotificationType::ProjectMessage, u"forum"_s, 0xFF2196F3 },
        StyleCase {
            "clientMessage", NotificationType::ClientMessage, u"support_agent"_s, 0xFF2196F3 },
        StyleCase { "other", NotificationType::Review, u"notifications"_s, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

/// The notification state without its poll: the test announces.
class HeldNotifications final : public InAppNotificationNotifier {
public:
    // Starts with no notification and nothing visible, in place of the base class's build.
    InAppNotificationState build() override { return {}; }
    void announce(AppNotification notification)
    {
        // The second value makes the banner visible. The state stays like this until someone
        // dismisses it, as no poll runs to change it.
        setState({ IncomingNotification { std::move(notification) }, true });
    }
};

// The id is put together from sender and text, so two messages that differ in either have
// different ids.
IncomingMessage messageFrom(const QString &sender, const QString &text)
{
    Message message;
    message.id = sender + text;
    message.content = text;
    return { message, sender, std::nullopt, u"conv-1"_s, ConversationSource::WidgetChat };
}

// The title doubles as the id, which makes notifications with different titles distinct.
AppNotification notificationTitled(const QString &title)
{
    return AppNotification { .id = title,
        .type = NotificationType::QuoteAccepted,
        .title = title,
        .message = u"Oak kitchen"_s };
}

// The overlay over a page area, on a clock the test moves.
class Banners : public providertest::ScratchContainer, public testing::Test {
protected:
    // The overrides have to come before the overlay, which is built on this container. The chime
    // is replaced by an empty function so that an announced message makes no sound.
    Banners()
    {
        container.overrideWith(
            inAppNotificationProvider, [] { return std::make_shared<HeldNotifications>(); });
        container.overrideWithValue(messageChimeProvider, std::function<void()>([] {}));
        page.resize(720, 480);
        new LocalizationScope(&page, QLocale(QLocale::English));
        overlay = new MessageBannerOverlay(container, &page, clock);
        page.show();
    }

    // Settling passes the new state on to the container's listeners, and running the queued work
    // lets the overlay act on it, so the card can be inspected right after this call.
    void announceMessage(const IncomingMessage &message)
    {
        container.notifier(newMessageProvider)->announce(message);
        container.settle();
        testsupport::runQueuedWork();
    }

    void announceNotification(const AppNotification &notification)
    {
        // The cast is unchecked and holds because the constructor made the provider create a
        // HeldNotifications.
        std::static_pointer_cast<HeldNotifications>(container.notifier(inAppNotificationProvider))
            ->announce(notification);
        container.settle();
        testsupport::runQueuedWork();
    }

    // Gives an empty string when no card is up, so it can be polled while one card gives way to
    // another.
    [[nodiscard]] QString cardTitle() const
    {
        SlideDownBanner *card = overlay->card();
        return card ? card->findChild<QLabel *>(u"slideDownBannerTitle"_s)->text() : QString();
    }

    // Moves the clock, then lets the card's timer see it and the card slide away.
    void advance(std::chrono::milliseconds by)
    {
        clock->advance(by.count());
        // Moving the manual clock fires nothing by itself: the card's ClockTimer notices the new
        // time on the next tick of its inner QTimer. Without a card there is no timer to wait for.
        if (SlideDownBanner *card = overlay->card())
            testsupport::waitForTick(*card->findChild<ClockTimer *>()->findChild<QTimer *>());
        container.settle();
        testsupport::runQueuedWork();
    }

    // Settles the container on each pass of the wait, since the expired card's state change has to
    // get through before the overlay lets go of the card.
    bool cardGoesAway()
    {
        return testsupport::waitUntil([this] {
            container.settle();
            return overlay->card() == nullptr;
        });
    }

    // Shared with the overlay, so advancing it here moves the time its cards see.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // As a member of this class it is destroyed before the container, which lives in a base class.
    QWidget page;
    MessageBannerOverlay *overlay = nullptr;
};

// stillUpAt and goneAt are both measured from the announcement, and the test advances by their
// difference in the second step.
struct TimeCase {
    const char *name;
    bool message;
    std::chrono::milliseconds stillUpAt;
    std::chrono::milliseconds goneAt;
};

class BannerTimes : public Banners, public testing::WithParamInterface<TimeCase> { };

// For the message row the clock goes to 7900 ms, where the card must still be up, and then another
// 100 ms to 8000 ms, where it must go. This pins the limit to within 100 ms.
TEST_P(BannerTimes, ACardWithoutActionGoesAfterItsDisplayTime)
{
    if (GetParam().message)
        announceMessage(messageFrom(u"Ana"_s, u"Hi"_s));
    else
        announceNotification(notificationTitled(u"Quote accepted"_s));
    ASSERT_NE(overlay->card(), nullptr);
    advance(GetParam().stillUpAt);
    EXPECT_NE(overlay->card(), nullptr);
    advance(GetParam().goneAt - GetParam().stillUpAt);
    EXPECT_TRUE(cardGoesAway());
    // Expiry must clear the provider's state as well as the card; otherwise the overlay would
    // still have something to show.
    EXPECT_FALSE(container.read(newMessageProvider).shown);
    EXPECT_FALSE(container.read(inAppNotificationProvider).visible);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BannerTimes,
    testing::Values(TimeCase { "message", true, 7900ms, 8000ms },
        TimeCase { "notification", false, 9900ms, 10000ms }),
    [](const auto &info) { return std::string(info.param.name); });

// The notification is up first and the message takes its place without adding a second card. The
// notification's state remains visible underneath, so closing the message brings it back.
TEST_F(Banners, AMessageGoesFirstAndTheNotificationFollowsItIfStillToBeShown)
{
    announceNotification(notificationTitled(u"Quote accepted"_s));
    announceMessage(messageFrom(u"Ana"_s, u"Is the oak in?"_s));
    EXPECT_EQ(cardTitle(), u"Ana"_s);
    EXPECT_EQ(page.findChildren<SlideDownBanner *>().size(), 1);

    QTest::mouseClick(
        overlay->card()->findChild<ui::IconButton *>(u"slideDownBannerClose"_s), Qt::LeftButton);
    // The notification's card follows only after the overlay has reacted to the closing, so the
    // title is polled instead of read once.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        container.settle();
        return cardTitle() == u"Quote accepted"_s;
    }));
    EXPECT_FALSE(container.read(newMessageProvider).shown);
    // The closed card may still be sliding out beside the new one, which is why the count is given
    // time to fall to one.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return page.findChildren<SlideDownBanner *>().size() == 1; }));
}

// The first message stays on the card, as typed, until it goes; one that comes meanwhile is not
// shown.
TEST_F(Banners, ASecondMessageWhileUpKeepsTheFirstCardAndItsTime)
{
    // Sender and text carry markup to prove that the labels show the tags literally instead of
    // rendering them.
    announceMessage(messageFrom(u"<b>Bob</b>"_s, u"<i>Call me</i>"_s));
    SlideDownBanner *first = overlay->card();
    advance(5000ms);
    announceMessage(messageFrom(u"Ana"_s, u"Hi"_s));
    // The same pointer means the card was kept, not rebuilt with the same contents.
    EXPECT_EQ(overlay->card(), first);
    EXPECT_EQ(cardTitle(), u"<b>Bob</b>"_s);
    auto *text = first->findChild<QLabel *>(u"slideDownBannerMessage"_s);
    EXPECT_EQ(text->text(), u"<i>Call me</i>"_s);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    // 5000 ms and 3000 ms make up the 8000 ms a message is shown. Had the second message restarted
    // the time, the card would still have 5000 ms to go.
    advance(3000ms);
    EXPECT_TRUE(cardGoesAway());
}

TEST_F(Banners, ATapHidesTheCardAndOpensTheConversation)
{
    // The test needs the application's route table, so that the tap resolves to an actual
    // conversation page. The router is put into the container before the message is announced and
    // the card tapped.
    router::RouterOptions options;
    options.initialLocation = u"/dashboard"_s;
    auto router = std::make_shared<router::Router>(buildAppRoutes(container, {}), options);
    container.overrideWithValue(appRouterProvider, router);
    IncomingMessage incoming = messageFrom(u"Ana"_s, u"Hi"_s);
    // An id found nowhere else in the test, so its presence in the router's address can come only
    // from this message.
    incoming.conversationId = u"conv-9"_s;
    incoming.conversationSource = ConversationSource::App;
    announceMessage(incoming);
    ASSERT_NE(overlay->card(), nullptr);

    // QTest sends the click straight to the card widget, not to the close button inside it.
    QTest::mouseClick(overlay->card(), Qt::LeftButton, {}, QPoint(200, 20));
    // The overlay gives up the card at once, while the widget itself lives on until it has slid
    // away; the last check waits for that.
    EXPECT_EQ(overlay->card(), nullptr);
    EXPECT_FALSE(container.read(newMessageProvider).shown);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return router->state().uri.toString().contains(u"conv-9"_s); }));
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return page.findChildren<SlideDownBanner *>().isEmpty();
    })) << "the card leaves once it has slid away";
}

} // namespace messagebanneroverlaytest
