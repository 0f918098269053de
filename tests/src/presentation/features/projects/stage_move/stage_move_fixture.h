/*
 * Sets up what a test of the move dialog needs: a shown window, a signed-in company with its team,
 * a stage and a server that replies from a script. A test first scripts its answers, then calls
 * openDialog, which waits until the preview has been applied. After that it finds and clicks
 * widgets, with settle bringing the dialog up to date after a click. What the dialog hands back
 * lands in answered, and requestsTo shows what reached the server.
 */
#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/models/identity/auth_response.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/team/team_member.h"
#include "l10n/localization_scope.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"

#include "../../../../core/network/network_fixture.h"

#include "support/wait.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

namespace stagemovefixture {

using Json = nlohmann::ordered_json;

// The user id is written both to the member and to its nested user, so the two agree.
inline TeamMember member(const char *id, const char *name, const char *email, bool active = true)
{
    TeamMember m;
    m.userId = QString::fromLatin1(id);
    m.isActive = active;
    TeamMemberUser user;
    user.id = m.userId;
    user.name = QString::fromUtf8(name);
    user.email = QString::fromLatin1(email);
    m.user = user;
    return m;
}

/// A window with its language over the shared client against the scripted server, a signed-in
/// company "c1" and its team, for the move dialog and the pieces it holds.
class StageMoveTest : public nettest::SharedClientTest {
protected:
    StageMoveTest()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        signIn(QStringLiteral("owner"));
        // The key "c1" has to match the company id set in signIn. The list is read from the team
        // field when the provider runs, so a test can change it before that.
        container.overrideWith(teamMembersProvider(QStringLiteral("c1")),
            [this](state::Ref &) -> QCoro::Task<QList<TeamMember>> { co_return team; });
        window.resize(1000, 760);
        window.show();
        stage.id = QStringLiteral("s1");
        stage.slug = QStringLiteral("quoted");
        stage.name = QStringLiteral("Quoted");
    }

    void signIn(const QString &role)
    {
        AuthCompany company;
        company.id = QStringLiteral("c1");
        company.userRole = role;
        // A role other than owner gets an empty permission map, while for the owner the field
        // keeps its default.
        if (role != QStringLiteral("owner"))
            company.userPermissions = PermissionMap {};
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
    }

    // The path comes without the /api/v1 prefix. The success flag follows the status: 200 gives
    // true and 404 gives false, with the data sent in both cases.
    void answer(const QByteArray &method, const QString &path, const Json &data, int status = 200)
    {
        server.script(method, QStringLiteral("/api/v1") + path,
            testsupport::ScriptedReply::json(
                status, Json { { "success", status < 400 }, { "data", data } }));
    }
    void answerPreview(const Json &data, int status = 200)
    {
        answer("POST", QStringLiteral("/projects/p1/stage-preview"), data, status);
    }
    // Adds the same prefix as answer and compares the whole path, so both take the same short
    // form.
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == QStringLiteral("/api/v1") + path)
                found.append(request);
        }
        return found;
    }

    /// The dialog over the window, its preview applied.
    MoveStageDialog *openDialog(std::optional<QString> clientEmail = std::nullopt)
    {
        dialog = std::make_unique<MoveStageDialog>(
            container, MoveStageRequest { stage, QStringLiteral("p1"), std::move(clientEmail) },
            [this](const StageAutomationOptions &options) { answered = options; }, &window);
        dialog->QDialog::show();
        // This is an EXPECT because ASSERT macros can't be used in a function that returns a
        // value. On a timeout the failure is recorded and the pointer is still returned.
        EXPECT_TRUE(testsupport::waitUntil([&] { return dialog->isPreviewApplied(); }));
        settle();
        return dialog.get();
    }
    // Queued work and events run first, so that the rebuild sees their outcome. The second round
    // handles the events which the rebuild itself posts. It also works before a dialog exists.
    void settle()
    {
        testsupport::runQueuedWork();
        QApplication::processEvents();
        if (dialog)
            dialog->rebuildNow();
        QApplication::processEvents();
    }
    template <typename W = QWidget> W *find(const QString &name) const
    {
        return dialog->findChild<W *>(name);
    }
    void click(QWidget *widget)
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    KanbanStage stage;
    QList<TeamMember> team { member("u1", "Ana Souza", "ana@x.io"),
        member("u2", "Bruno Lima", "bruno@x.io") };
    // Declared after window and therefore destroyed before it, so the dialog never outlives the
    // window it was built over.
    std::unique_ptr<MoveStageDialog> dialog;
    // Stays empty until the dialog calls back with its options, which lets a test tell no answer
    // from an answer with everything off.
    std::optional<StageAutomationOptions> answered;
};

} // namespace stagemovefixture
