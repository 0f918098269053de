// The public profile of another company, read by a user who is no member of it: the screen
// goes through the route every signed-in user may read, and lists the reviews other companies
// wrote.

#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/company/screens/profile/company_profile_screen.h"

#include "support/wait.h"

#include "state/container.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace companyprofilelivetest {

// Birch Works is the company that looks; the base fixture's own company, reached through companyId
// and ownerToken, is the one looked at. Each test seeds data over the backend first, then signs in
// as birch and opens the screen.
class CompanyProfileLive : public backendtest::LiveClientTest {
protected:
    CompanyProfileLive()
        : birch(backend.ownerWithCompany(u"birch@shop.test"_s, u"Birch Works"_s))
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        // Looked up once and captured by value, so the override answers without a further request
        // and without reaching back into the fixture.
        const QString birchCompany = backend.companyId(birch);
        container.overrideWith(currentCompanyIdProvider,
            [birchCompany](state::Ref &) -> std::optional<QString> { return birchCompany; });
    }
    // The destructor body runs before the members are destroyed, so the screen goes before the
    // container it was built on.
    ~CompanyProfileLive() override { delete window; }

    void open(const QString &slugOrId, int width)
    {
        // The previous pointer is overwritten, so a test that opens twice deletes the window and
        // clears the pointer in between.
        window = new QWidget;
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(new CompanyProfileScreen(container, slugOrId, window));
        window->resize(width, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QString shownName() const
    {
        // Looked up anew on each call: while the label does not exist yet, a poll reads an empty
        // string and keeps waiting.
        auto *name = window->findChild<QLabel *>(u"companyProfileName"_s);
        return name ? name->text() : QString();
    }

    QString birch;
    state::Container container;
    QWidget *window = nullptr;
};

TEST_F(CompanyProfileLive, AnotherCompanysProfileLoadsWithItsReviews)
{
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + companyId,
                      Json { { "city", "Austin" }, { "tax_id", "99-123" } }, ownerToken)
                  .status,
        200);
    // Sent with birch's token, which is why the reviewer is later expected to read "Birch Works".
    ASSERT_EQ(backend
                  .json("POST", u"/reviews"_s,
                      Json { { "reviewed_company_id", companyId.toStdString() }, { "rating", 5 },
                          { "comment", "Perfect seams" } },
                      birch)
                  .status,
        201);
    signIn(birch);
    // The members' record stays closed to anybody else.
    EXPECT_NE(backend.get(u"/companies/"_s + companyId, birch).status, 200);

    // The same seeded profile is built from nothing at a wide and a narrow width, so both layouts
    // have to show the name and the review.
    for (const int width : { 1100, 600 }) {
        open(companyId, width);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shownName() == u"Oak Cabinets"_s; }))
            << shownName().toStdString();
        // The reviews get a wait of their own, as the name on screen does not prove that they have
        // arrived.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return window->findChild<QLabel *>(u"reviewComment"_s) != nullptr; }));
        EXPECT_EQ(window->findChild<QLabel *>(u"reviewComment"_s)->text(), u"Perfect seams"_s);
        EXPECT_EQ(window->findChild<QLabel *>(u"reviewerName"_s)->text(), u"Birch Works"_s);
        EXPECT_NE(window->findChild<QLabel *>(u"reviewPending"_s), nullptr);
        // Clearing the pointer matters after the last round too: the fixture's destructor deletes
        // window again, which does nothing on null.
        delete window;
        window = nullptr;
    }
}

TEST_F(CompanyProfileLive, AProfileOpensByItsPortalSubdomainToo)
{
    ASSERT_EQ(
        backend
            .json("PUT", u"/companies/"_s + companyId,
                Json { { "subdomain", "oak-cabinets" }, { "portal_enabled", true } }, ownerToken)
            .status,
        200);
    signIn(birch);
    // The subdomain takes the place of the id in the same constructor argument; the name that
    // appears proves it led to the same company.
    open(u"oak-cabinets"_s, 600);
    EXPECT_TRUE(testsupport::waitUntil([this] { return shownName() == u"Oak Cabinets"_s; }))
        << shownName().toStdString();
}

} // namespace companyprofilelivetest
