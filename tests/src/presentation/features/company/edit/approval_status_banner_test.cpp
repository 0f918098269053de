/*
 * Tests the approval banner over a scripted server: the texts and buttons it shows for a
 * membership's review status, and how it moves on after a resubmission or another check. A test
 * signs in with the wanted status first and then builds the banner. Where a button press reloads
 * the session, the next answer is scripted before the press. Outcomes are read from child widgets
 * by object name and from the notice, with polling where an answer has to arrive.
 */
#include "presentation/common/company/approval_status_banner.h"

#include "company_edit_fixture.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace approvalbannertest {

using companyedittest::Json;
using testsupport::ScriptedReply;

// Builds the extra company fields for a sign-in or a reload. A null argument leaves its key out
// entirely, so the "statusMissing" case covers an absent status and not an empty one.
Json approval(const char *status, const char *reason = nullptr)
{
    Json fields = Json::object();
    if (status)
        fields["approval_status"] = status;
    if (reason)
        fields["rejection_reason"] = reason;
    return fields;
}

// The banner alone in a window, over a scripted session.
class ApprovalBannerTest : public companyedittest::CompanyEditTest {
protected:
    ApprovalStatusBanner *openBanner(const QLocale &locale = QLocale(QLocale::English))
    {
        window = new QWidget;
        window->resize(520, 400);
        // Attached to the window before the banner is made, so the locale is in place when the
        // banner first needs its texts.
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        banner = new ApprovalStatusBanner(container, window);
        layout->addWidget(banner);
        layout->addStretch();
        window->show();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return banner;
    }

    /// The session's next reload answers the membership with `fields`.
    void nextSessionAnswers(const Json &fields)
    {
        // Begins with the same user as the scripted sign-in, so only the given company fields
        // differ after the reload.
        Json user = authtest::userJson(true);
        for (const auto &[key, value] : fields.items())
            user["company"][key] = value;
        server.script("GET", u"/api/v1/auth/user"_s,
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        clock->moveAhead(6000); // past the client's memory of the last read
    }

    [[nodiscard]] QString textOf(const char *name) const
    {
        // A missing label reads as an empty text, so a polling wait simply tries again while the
        // banner is being rebuilt.
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    [[nodiscard]] bool has(const char *name) const
    {
        // Finds hidden widgets too. Expecting false therefore means that the banner must not
        // contain the other state's buttons at all, not just hide them.
        return window->findChild<QWidget *>(QString::fromLatin1(name)) != nullptr;
    }

    ApprovalStatusBanner *banner = nullptr;
};

struct ShownCase {
    const char *name;
    Json membership;
    bool visible;
    const char *title;
    const char *description;
    bool offersResubmit; // else the pending buttons
};

class BannerStates : public ApprovalBannerTest, public testing::WithParamInterface<ShownCase> { };

TEST_P(BannerStates, FollowTheMembershipsReview)
{
    signInScripted(GetParam().membership);
    openBanner();
    EXPECT_EQ(banner->isVisible(), GetParam().visible);
    // A hidden banner has nothing more to compare; the texts in those rows are only fillers.
    if (!GetParam().visible)
        return;
    EXPECT_EQ(textOf("approvalStatusTitle"), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(textOf("approvalStatusDescription"), QString::fromUtf8(GetParam().description));
    EXPECT_EQ(has("approvalResubmit"), GetParam().offersResubmit);
    EXPECT_EQ(has("approvalEditCompany"), GetParam().offersResubmit);
    EXPECT_EQ(has("approvalCheckAgain"), !GetParam().offersResubmit);
    EXPECT_EQ(has("approvalBlockedFeatures"), !GetParam().offersResubmit);
}

// A missing status hides the banner just as "approved" does. A rejection shows the reviewer's
// reason as its description, and a general sentence where no reason was given.
INSTANTIATE_TEST_SUITE_P(Cases, BannerStates,
    testing::Values(ShownCase { "statusMissing", approval(nullptr), false, "", "", false },
        ShownCase { "approved", approval("approved"), false, "", "", false },
        ShownCase { "pending", approval("pending"), true, "Company pending approval",
            "Your company is being reviewed. Estimated time: 24-48 business hours.", false },
        ShownCase { "rejectedWithReason", approval("rejected", "The tax id does not match"), true,
            "Company rejected", "The tax id does not match", true },
        ShownCase { "rejectedWithoutReason", approval("rejected"), true, "Company rejected",
            "Your company was rejected. Edit the information and try again.", true }),
    [](const auto &info) { return std::string(info.param.name); });

// The resubmission answers the company record, which does not carry the membership's review;
// the banner must not stay on "rejected" after it.
TEST_F(ApprovalBannerTest, AResubmissionReloadsTheStatus)
{
    signInScripted(approval("rejected", "No tax id"));
    server.script("POST", u"/api/v1/companies/3/resubmit"_s,
        ScriptedReply::json(200,
            authtest::envelope(
                Json { { "id", "3" }, { "name", "Oak & Co" }, { "approval_status", "pending" } })));
    openBanner();
    // Takes the place of the "rejected" session before the click, so the reload that follows the
    // resubmission finds "pending".
    nextSessionAnswers(approval("pending"));
    // Armed before the click, since a dialog that runs its own event loop would keep the click
    // from returning. After 100 ms the timer looks once for the visible dialog and confirms it.
    QTimer::singleShot(100, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ConfirmationDialogView *>(widget);
                dialog && dialog->isVisible())
                QTest::mouseClick(
                    dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"approvalResubmit"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Company resubmitted for approval successfully!"_s;
    })) << notice().toStdString();
    // The notice does not prove that the banner has been redrawn, so the title is polled
    // separately.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return textOf("approvalStatusTitle") == u"Company pending approval"_s;
    })) << textOf("approvalStatusTitle").toStdString();
}

TEST_F(ApprovalBannerTest, CheckingAgainTellsWhetherTheCompanyIsApprovedYet)
{
    signInScripted(approval("pending"));
    openBanner();
    nextSessionAnswers(approval("pending"));
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"approvalCheckAgain"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Still awaiting approval"_s;
    })) << notice().toStdString();
    EXPECT_TRUE(banner->isVisible());

    // The second check runs on the same banner. Its expected notice differs from the first, so a
    // leftover "Still awaiting approval" cannot satisfy the wait.
    nextSessionAnswers(approval("approved"));
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"approvalCheckAgain"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"🎉 Your company has been approved!"_s;
    })) << notice().toStdString();
    EXPECT_TRUE(testsupport::waitUntil([this] { return !banner->isVisible(); }));
}

} // namespace approvalbannertest
