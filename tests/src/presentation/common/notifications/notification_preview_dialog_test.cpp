/*
 * Opens the notification preview dialog over a real window and checks it against a scripted HTTP
 * server. The fixture fills a scratch container with in-memory storage and a client aimed at that
 * server, and the dialog is built from the container. One parameterised test scripts a reply from
 * its case, opens the dialog, waits until the loading view is gone, and then compares tabs, lone
 * view, sample note, bar layout and closing.
 */
#include "presentation/common/notifications/notification_preview_dialog.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/localization_scope.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "ui/navigation/tab_bar.h"

#include <QLabel>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationpreviewdialogtest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// One reply of the server and what the dialog must make of it; the tabs and the lone view are two
// ways of showing it, so a case fills at most one of them.
struct PreviewCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    // JSON text parsed into the reply's "previews" object; text that does not parse throws inside
    // the test.
    const char *previews;
    bool withProject;
    QStringList tabs; // none: one channel alone, without a tab bar
    const char *alone; // the view shown alone, when there is one
};

class NotificationPreviewTabs : public testing::TestWithParam<PreviewCase>,
                                protected providertest::ScratchContainer {
protected:
    // The container has to be complete before a test builds its dialog.
    NotificationPreviewTabs()
    {
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // The base address carries /api/v1, which is why the path scripted in the test starts with
        // it too.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
        window.resize(900, 700);
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.show();
    }

    // Members die in reverse order, the window before the server, and the container of the base
    // class outlives both.
    testsupport::ScriptedServer server;
    QWidget window;
};

TEST_P(NotificationPreviewTabs, ShowOneTabPerChannelAnsweredAndTheSampleNoteWithoutAProject)
{
    const PreviewCase &c = GetParam();
    // Scripted before the dialog exists, so the answer is ready whenever the dialog asks for it.
    server.script("POST", u"/api/v1/kanban-stages/s1/notification-preview"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "type", "notify_client" }, { "template_id", nullptr },
                        { "previews", Json::parse(c.previews) } } } }));
    // It lives on the stack although it has a parent: it is destroyed at the end of the test,
    // before the window, and so leaves the window's children in time.
    NotificationPreviewDialog dialog(container,
        { .actionType = u"notify_client"_s,
            .projectId = c.withProject ? std::optional(u"p9"_s) : std::nullopt,
            .stageId = u"s1"_s },
        &window);
    dialog.open();
    // The body carries the same object name while loading, as a LinearProgress, so finding it is
    // not enough. It is looked up anew on each try because the widget may have been replaced.
    ASSERT_TRUE(waitUntil([&dialog] {
        auto *body = dialog.findChild<QWidget *>(u"notificationPreviewBody"_s);
        return body && !body->inherits("ui::LinearProgress");
    }));
    auto *tabs = dialog.findChild<ui::TabBar *>(u"notificationChannels"_s);
    QStringList shown;
    // A missing bar and a hidden one count alike: the list stays empty and equals the case's empty
    // tabs.
    if (tabs && !tabs->isHidden()) {
        for (int i = 0; i < tabs->count(); ++i)
            shown.append(tabs->item(i).label);
    }
    EXPECT_EQ(shown, c.tabs);
    if (*c.alone)
        EXPECT_NE(dialog.findChild<QWidget *>(QString::fromLatin1(c.alone)), nullptr) << c.alone;
    EXPECT_EQ(dialog.findChild<QWidget *>(u"sampleDataNote"_s) != nullptr, !c.withProject);
    // Only an in-app view standing alone is checked here. Its one case sends a message without a
    // title, so the dialog's own default title is expected; with tabs the title comes from the
    // reply, such as "T".
    if (auto *title = dialog.findChild<QLabel *>(u"inAppTitle"_s);
        title && (!tabs || tabs->isHidden()))
        EXPECT_EQ(title->text(), u"Project Status Updated"_s);

    // A page over the whole window: close at the start of its bar, the title, Edit Template at
    // the end, and the channels' tabs under them; the close button ends it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(dialog.surface()->size(), window.size());
    // Gives -1 for a missing or hidden widget. As the close button must be at 0 or more and each
    // next one further right, the chain of comparisons also proves that the title and Edit
    // Template are visible.
    const auto left = [&dialog](const char *name) {
        auto *widget = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible() ? widget->mapTo(&dialog, QPoint()).x() : -1;
    };
    EXPECT_GE(left("previewClose"), 0);
    EXPECT_LT(left("previewClose"), left("notificationPreviewTitle"));
    EXPECT_LT(left("notificationPreviewTitle"), left("previewEditTemplate"));
    auto *bar = dialog.findChild<QWidget *>(u"notificationPreviewTopBar"_s);
    ASSERT_NE(bar, nullptr);
    if (tabs)
        EXPECT_GE(
            tabs->mapTo(&dialog, QPoint()).y(), bar->mapTo(&dialog, bar->rect().bottomLeft()).y());
    QTest::mouseClick(dialog.findChild<QWidget *>(u"previewClose"_s), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// The second case sends push before email, yet expects the email tab first: the order is the
// dialog's, not the reply's. A channel sent as null counts as not answered, leaving in_app alone
// without tabs.
INSTANTIATE_TEST_SUITE_P(NotificationPreviewDialog, NotificationPreviewTabs,
    testing::Values(PreviewCase { "push_alone", R"({"push":{"title":"Moved","body":"Design"}})",
                        false, {}, "pushPreview" },
        PreviewCase { "email_and_push_in_order",
            R"({"push":{"title":"Moved"},"email":{"subject":"Moved","html":"<p>Hi</p>"}})", false,
            { u"Email Preview"_s, u"Push Notification Preview"_s }, "" },
        PreviewCase { "a_null_channel_has_no_tab",
            R"({"email":null,"in_app":{"message":"Your kitchen moved"}})", true, {},
            "inAppPreview" },
        PreviewCase { "no_channel", R"({})", false, {}, "noPreviewAvailable" },
        PreviewCase { "all_three_for_a_project",
            R"({"email":{"subject":"S"},"in_app":{"title":"T"},"push":{"body":"B"}})", true,
            { u"Email Preview"_s, u"In-App"_s, u"Push Notification Preview"_s }, "" }),
    [](const testing::TestParamInfo<PreviewCase> &info) { return info.param.name; });

} // namespace notificationpreviewdialogtest
