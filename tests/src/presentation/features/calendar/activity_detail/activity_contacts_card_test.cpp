/*
 * Builds the contacts card and the confirmation request as real widgets, clicks them with the
 * mouse and checks what leaves them: links, clipboard text and notices. The fixture fills a state
 * container with a recording launcher and a signed-in company, and gives each test one job to
 * change before a widget is built from it. A test passes the widget to show(), then reads the
 * links from `opened` and the message over the window from notice(). The launcher's answer can be
 * switched in the middle of a test.
 */
#include "presentation/features/calendar/activity_detail/activity_contacts_card.h"

#include "core/providers/platform_providers.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "support/wait.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace activitycontactscardtest {

// The contacts card and the confirmation request of one job, with the links they open recorded.
class ActivityContactsCardTest : public testing::Test {
protected:
    void SetUp() override
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        // The provider holds a pointer, not a copy, so the registry has to outlive the container.
        // The members' order sees to that: `scope` is declared after `registry` and is destroyed
        // before it.
        scope.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        AuthCompany company;
        // The ampersand is there for the mail link: left unencoded, it would end the body field
        // after "Oak ".
        company.name = u"Oak & Co"_s;
        scope.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
        Client client;
        client.name = u"Rita Gomes"_s;
        client.cell = u"(415) 555-0100"_s;
        client.email = u"rita@example.com"_s;
        client.country = u"US"_s;
        Project project;
        project.client = client;
        // With no "show_on_activity" key the contact still counts as shown, which gives the card
        // its second phone line.
        project.siteContacts.append(
            OpaqueJson(nlohmann::ordered_json { { "name", "Joe" }, { "phone", "4155550101" } }));
        activity.id = u"7"_s;
        activity.type = ScheduledActivityType::Install;
        activity.project = project;
    }
    // Runs before the fixture's members are destroyed, so the widgets go while the container and
    // the activity still exist. A test that never called show() deletes a null pointer, which does
    // nothing.
    void TearDown() override { delete window; }

    // Hands `content` to a new window, which owns it from then on through the layout. The English
    // scope is attached before the content goes in.
    void show(QWidget *content)
    {
        window = new QWidget;
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(content);
        window->resize(480, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Gives an empty string while no notice is up, so a wait can compare texts without testing for
    // null. Needs show() to have run.
    QString notice() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar ? bar->message() : QString();
    }

    // What the launcher answers. False plays a device with no application for the link.
    bool opens = true;
    QList<QUrl> opened;
    // Records the link before answering, so a refused one is in `opened` too. `opens` is read at
    // each call, which lets a test change it midway.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return opens;
    } };
    plugins::Registry registry;
    state::Container scope;
    ScheduledActivity activity;
    QWidget *window = nullptr;
};

TEST_F(ActivityContactsCardTest, ALineCopiesTheNumberAsShownAndItsButtonOpensAChat)
{
    const AppLocalizations en(u"en"_s);
    QWidget *card = activityContactsCard(scope, activity, en);
    ASSERT_NE(card, nullptr);
    show(card);
    const QList<QWidget *> phones = window->findChildren<QWidget *>(u"contactPhoneLine"_s);
    ASSERT_EQ(phones.size(), 2);
    const QString shown = phones.first()->findChild<QLabel *>(u"contactValue"_s)->text();
    // Without its space the stored number reads "(415)555-0100"; the label must not show that
    // squeezed form.
    EXPECT_NE(shown, u"(415) 555-0100"_s.remove(u' '));
    auto *copy = phones.first()->findChild<QWidget *>(u"contactCopy"_s);
    // Clicks five pixels from the left edge instead of the default centre, at half the height.
    QTest::mouseClick(copy, Qt::LeftButton, {}, QPoint(5, copy->height() / 2));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
    EXPECT_TRUE(testsupport::waitUntil([&] { return notice() == u"Copied to clipboard"_s; }));

    QTest::mouseClick(
        phones.first()->findChild<QAbstractButton *>(u"contactWhatsapp"_s), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    // The client's country, US, puts a 1 before the ten digits: (415) 555-0100 becomes
    // 14155550100.
    EXPECT_TRUE(opened.first().path().endsWith(u"/14155550100"_s))
        << opened.first().toString().toStdString();

    // No application for the link: the user is told.
    opens = false;
    QTest::mouseClick(
        window->findChild<QWidget *>(u"contactEmailLine"_s)->findChild<QAbstractButton *>(),
        Qt::LeftButton);
    // The second link was recorded although the launcher answered false, so this shows it was
    // tried.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last().toString(), u"mailto:rita@example.com"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return notice() == u"This action isn't available on this device."_s; }));
}

TEST_F(ActivityContactsCardTest, ANumberTooLongForItsLineIsCutWithAnEllipsisAndWholeInItsTip)
{
    const AppLocalizations en(u"en"_s);
    show(activityContactsCard(scope, activity, en));
    // Counts the widths at which an ellipsis shows. Without it the test would also pass if the
    // number stayed whole at all nine widths, 480 down to 160.
    int cut = 0;
    // From a card that holds the number to one that holds a few of its digits.
    for (int width = 480; width >= 160; width -= 40) {
        SCOPED_TRACE(width);
        window->resize(width, 600);
        // The label's text and its rectangle are only worth comparing once the new width has
        // reached it.
        testsupport::settleLayouts();
        auto *number = window->findChild<QWidget *>(u"contactPhoneLine"_s)
                           ->findChild<ElidedLine *>(u"contactValue"_s);
        ASSERT_NE(number, nullptr);
        const QString whole = number->fullText();
        ASSERT_TRUE(whole.startsWith(u"(415)"_s)) << whole.toStdString();
        // What the label paints is its text: it must fit in it.
        const QString shown = number->text();
        const QFontMetrics metrics(number->font());
        EXPECT_LE(metrics.horizontalAdvance(shown), number->contentsRect().width())
            << shown.toStdString();
        if (shown == whole) {
            EXPECT_TRUE(number->toolTip().isEmpty());
            continue;
        }
        EXPECT_EQ(number->toolTip(), whole);
        // Too narrow for even the ellipsis, the line shows nothing of the number.
        if (metrics.horizontalAdvance(u"…"_s) > number->contentsRect().width())
            continue;
        ++cut;
        EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
        // Without its last character, the ellipsis, the text must be the start of the number:
        // "(415) 5…" leaves "(415) 5".
        EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    }
    EXPECT_GT(cut, 0) << "no card narrow enough to cut the number";
}

TEST_F(ActivityContactsCardTest, TheConfirmationRequestOffersOnlyWhereTheClientCanBeReached)
{
    const AppLocalizations en(u"en"_s);
    show(activityConfirmationRequest(scope, activity, en));
    ASSERT_NE(window->findChild<QAbstractButton *>(u"confirmRequestWhatsapp"_s), nullptr);
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"confirmRequestEmail"_s), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery mail(opened.first());
    EXPECT_EQ(mail.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
        u"Please confirm your Installation appointment"_s);
    EXPECT_TRUE(mail.queryItemValue(u"body"_s, QUrl::FullyDecoded)
                    .startsWith(u"Hi Rita Gomes, this is Oak & Co."_s));

    activity.project->client.edit().email.reset();
    // A second widget is built because the change to the client comes after the first one was
    // made.
    QWidget *phoneOnly = activityConfirmationRequest(scope, activity, en);
    ASSERT_NE(phoneOnly, nullptr);
    EXPECT_EQ(phoneOnly->findChild<QAbstractButton *>(u"confirmRequestEmail"_s), nullptr);
    EXPECT_NE(phoneOnly->findChild<QAbstractButton *>(u"confirmRequestWhatsapp"_s), nullptr);
    // Never passed to show(), so no window owns it and the test deletes it itself.
    delete phoneOnly;
    activity.project->client.edit().cell.reset();
    // With neither mail nor phone left there is no widget at all, not an empty one.
    EXPECT_EQ(activityConfirmationRequest(scope, activity, en), nullptr);
}

} // namespace activitycontactscardtest
