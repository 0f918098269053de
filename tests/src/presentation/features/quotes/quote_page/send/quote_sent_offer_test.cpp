// After a quote is sent, a user who never answered the notification prompt is offered
// notifications once, in the success notice; everyone else hears only that the quote went.

#include "presentation/features/quotes/quote_page/send/quote_send_confirmations.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/permission_service.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "../../../../../core/services/fake_os_permissions.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "state/container.h"
#include "state/subscription.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quotesentoffertest {

// Taken from the notifier's own key, so the test seeds and reads the same preference as the code
// it checks.
const QString kNotificationAsked = QString::fromLatin1(PermissionNotifier::kNotificationAskedKey);

// One installation: whether the prompt was answered before, the language, the notice expected
// after sending, and whether that notice has a button for turning notifications on.
struct OfferCase {
    const char *name;
    bool answeredBefore;
    QLocale locale;
    QString notice;
    bool offered;
};

class QuoteSentOffer : public testing::TestWithParam<OfferCase> {
protected:
    QuoteSentOffer()
    {
        // The overrides are set before anything is read from the container, so the permission
        // state is built on the fake system and the temporary preferences from the start.
        container.overrideWithValue(osPermissionsProvider, facility);
        container.overrideWithValue(preferencesSourceProvider, source);
        container.overrideWithValue(appClockProvider, std::make_shared<const AppClock>());
    }

    // The order of these members matters. The preferences live in the folder, the source hands out
    // a reference to the preferences, and the container uses both. Members are destroyed in
    // reverse, so the page and the container go before what they depend on.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<FakeOsPermissions> os = std::make_shared<FakeOsPermissions>();
    // The same object under its interface type for the override, while `os` keeps the fake's type
    // so that its request counter can be read.
    std::shared_ptr<OsPermissions> facility = os;
    std::shared_ptr<PreferencesSource> source = std::make_shared<PreferencesSource>(
        [this]() -> prefs::Preferences & { return preferences; });
    state::Container container;
    QWidget page;
};

TEST_P(QuoteSentOffer, OffersNotificationsOnlyToWhoNeverAnswered)
{
    const OfferCase &c = GetParam();
    preferences.setBool(kNotificationAsked, c.answeredBefore);
    const state::Subscription keep
        = container.listen(permissionProvider, [](const auto &, const auto &) {});
    // The permission state must have finished loading, so the confirmation decides on the stored
    // answer and not on a state still being read.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !container.read(permissionProvider).isLoading; }));
    // Set before the confirmation is shown, because the notice is expected in the language of the
    // case.
    new LocalizationScope(&page, c.locale);
    page.resize(900, 600);
    page.show();

    // The text passed here appears as it is only when no offer is made; the two unanswered cases
    // expect the offer's own sentence in its place.
    showQuoteSentConfirmation(&page, container, u"Sent"_s);

    ui::SnackBar *notice = ui::SnackBar::current(&page);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), c.notice);
    auto *action = notice->findChild<QAbstractButton *>(u"snackBarAction"_s);
    EXPECT_EQ(action != nullptr, c.offered);
    // The offer counts as the prompt's answer, so it is made only once on this installation.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return preferences.getBool(kNotificationAsked).value_or(false); }));
    // Without an offer there is no button to draw or click.
    if (!action)
        return;
    // The offer is drawn at a wide and a narrow width. Events and animations are finished first,
    // so the picture and the contrast check see the notice at rest.
    for (const int width : { 1280, 500 }) {
        page.resize(width, 400);
        QCoreApplication::processEvents();
        testsupport::finishAnimations(page);
        const QString file = testsupport::renderFolder()
            + u"/quote-sent-offer-%1-%2.png"_s.arg(QString::fromLatin1(c.name)).arg(width);
        EXPECT_TRUE(page.grab().save(file));
        EXPECT_TRUE(testsupport::unreadableTexts(&page).isEmpty());
    }
    // Accepting the offer must lead to exactly one request to the system.
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return os->notificationRequests == 1; }));
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and also part of the picture file names.
INSTANTIATE_TEST_SUITE_P(Installations, QuoteSentOffer,
    testing::Values(
        OfferCase { "neverAnswered", false, QLocale(QLocale::English),
            u"Quote sent. Get a notification when the client opens or accepts it?"_s, true },
        OfferCase { "neverAnsweredInPortuguese", false,
            QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Orçamento enviado. Quer ser avisado quando o cliente abrir ou aceitar?"_s, true },
        OfferCase { "answeredBefore", true, QLocale(QLocale::English), u"Sent"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotesentoffertest
