/*
 * Checks the banners that tell a client is locked or inactive: their texts, their visibility and
 * the button that reactivates the client. The banners are built inside a page widget that is never
 * shown, and their labels are read back as text. A table covers the combinations of state, reason
 * and user, and a separate test covers the callback behind the button.
 */
#include "presentation/features/clients/client_page/client_status_banners.h"

#include "core/utils/json/opaque_json.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include "support/windows_shown.h"

#include "ui/buttons/button.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientstatusbannerstest {

struct BannerCase {
    const char *name;
    bool locked;
    bool active;
    std::optional<QString> lockedReason;
    std::optional<nlohmann::ordered_json> lockedBy;
    std::optional<QString> deactivationReason;
    std::optional<nlohmann::ordered_json> deactivatedBy;
    /// The banners' texts in order, each banner's lines joined by "|".
    QStringList texts;
};

class StatusBanners : public testing::TestWithParam<BannerCase> { };

// Joins the texts of all labels inside the banner, nested ones included. An empty label would show
// up as two bars in a row, so the expected texts also prove that no blank line is left.
QString linesOf(const QWidget *banner)
{
    QStringList lines;
    for (const QLabel *label : banner->findChildren<QLabel *>())
        lines.append(label->text());
    return lines.join(u'|');
}

TEST_P(StatusBanners, ShowTheLockedThenTheInactiveBannerWithTheirReasonsAndWhoDidIt)
{
    const BannerCase &c = GetParam();
    Client client;
    client.isLocked = c.locked;
    client.isActive = c.active;
    client.lockedReason = c.lockedReason;
    client.deactivationReason = c.deactivationReason;
    // The user is set only when the case has one. An object without a name is still a user and
    // must give the line "by ", while no user at all gives no such line.
    if (c.lockedBy)
        client.lockedByUser = OpaqueJson(*c.lockedBy);
    if (c.deactivatedBy)
        client.deactivatedByUser = OpaqueJson(*c.deactivatedBy);
    QWidget page;
    const testsupport::WindowsShown windows;
    const QWidget *banners = clientStatusBanners(AppLocalizations(u"en"_s), client, nullptr, &page);
    // Shown or hidden in the page, never as a window of its own before the page places it.
    EXPECT_EQ(windows.names(), QStringList());
    QStringList shown;
    // A banner that doesn't apply isn't found and adds nothing, so a client that is active and
    // unlocked gives an empty list.
    for (const char *name : { "clientLockedBanner", "clientInactiveBanner" }) {
        if (const auto *banner = banners->findChild<QWidget *>(QString::fromLatin1(name)))
            shown.append(linesOf(banner));
    }
    EXPECT_EQ(shown, c.texts);
    // The page itself is never shown, so isVisible would be false in every case. isHidden tells
    // whether the banners' own widget was hidden, which must happen exactly when there is nothing
    // to tell.
    EXPECT_EQ(!banners->isHidden(), !c.texts.isEmpty());
}

// Stands in the inactive banner where the reason would be when none was given.
const QString kInactiveMeaning = u"This client is inactive. All history is kept, but they no "
                                 u"longer appear in active lists or in client selectors for new "
                                 u"work."_s;

// In "lockedByAUserWithoutName" the reason is an empty text and is left out like a missing one. In
// "bothLockedFirst" neither banner names a user, so each ends with its reason.
INSTANTIATE_TEST_SUITE_P(Clients, StatusBanners,
    testing::Values(BannerCase { "neither", false, true, {}, {}, {}, {}, {} },
        BannerCase { "lockedWithReasonAndLocker", true, true, u"Unpaid invoices"_s,
            nlohmann::ordered_json { { "name", "Ana Reis" } }, {}, {},
            { u"Client Locked|Unpaid invoices|by Ana Reis"_s } },
        BannerCase { "lockedByAUserWithoutName", true, true, u""_s,
            nlohmann::ordered_json::object(), {}, {}, { u"Client Locked|by "_s } },
        BannerCase { "inactiveWithoutReasonSaysWhatItMeans", false, false, {}, {}, {}, {},
            { u"Inactive Client|"_s + kInactiveMeaning } },
        BannerCase { "inactiveWithReasonAndDeactivator", false, false, {}, {}, u"Moved away"_s,
            nlohmann::ordered_json { { "name", "Rui" } },
            { u"Inactive Client|Moved away|by Rui"_s } },
        BannerCase { "bothLockedFirst", true, false, u"Disputed"_s, {}, u"Closed"_s, {},
            { u"Client Locked|Disputed"_s, u"Inactive Client|Closed"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StatusBanners, OfferToReactivateOnlyWhenTheyMay)
{
    Client client;
    client.isActive = false;
    const AppLocalizations l10n(u"en"_s);
    QWidget page;
    // Without a callback there is nothing the button could do, so it must not be created.
    const QWidget *without = clientStatusBanners(l10n, client, nullptr, &page);
    EXPECT_EQ(without->findChild<ui::Button *>(u"clientInactiveReactivate"_s), nullptr);
    // Counts the calls, so the test fails if a click is lost and also if it is passed on twice.
    int asked = 0;
    const QWidget *with = clientStatusBanners(
        l10n, client, [&asked] { ++asked; }, &page);
    auto *reactivate = with->findChild<ui::Button *>(u"clientInactiveReactivate"_s);
    ASSERT_NE(reactivate, nullptr);
    EXPECT_EQ(reactivate->text(), u"Reactivate Client"_s);
    reactivate->click();
    EXPECT_EQ(asked, 1);
}

} // namespace clientstatusbannerstest
