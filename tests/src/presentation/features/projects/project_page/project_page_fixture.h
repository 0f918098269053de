#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/laid_out_click.h"
#include "support/shown_child.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace projectpagetest {

using authtest::Json;

/// The project page against the backend stand-in, signed in as a company's owner, over a
/// project of a client with a length and a width.
class ProjectPageTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client
            = idText(post(QStringLiteral("/clients"), Json { { "name", "Ann Lee" } }));
        projectId = idText(post(QStringLiteral("/projects"),
            Json { { "title", "Smith kitchen" }, { "client_id", client.toStdString() },
                { "length_cm", 120 }, { "width_cm", 60 } }));
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    void openProject(const QString &id, int width = 1280, int height = 720,
        const QLocale &locale = QLocale(QLocale::English))
    {
        open(QStringLiteral("/projects/detail/") + id, locale);
        window->resize(width, height);
        waitForReload(id);
    }

    /// The page fetches its project again each time it shows and lays its cards out anew then;
    /// the fetch is posted by the page, so it has started once the posted events ran (a menu
    /// opened before it ends would close under the new layout).
    void waitForReload(const QString &id)
    {
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(projectDetailsBundleProvider(id)).isLoading(); }));
    }

    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    void click(const QString &name)
    {
        ASSERT_TRUE(testsupport::clickLaidOut([&] { return shown<QAbstractButton>(name); }))
            << name.toStdString();
    }

    void chooseInMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(QStringLiteral("projectDetailMenu"));
    }

    void renderSettled(const QString &name)
    {
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        // Cards rebuilt by the last reply lay themselves out before the picture is taken.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const auto *header = shown<QWidget>(QStringLiteral("projectHeaderCard"));
            return header && header->height() >= header->sizeHint().height();
        }));
        render(name);
    }

    [[nodiscard]] int columnCount() const
    {
        int count = 0;
        for (QWidget *column : window->findChildren<QWidget *>(QStringLiteral("projectColumn")))
            count += column->isVisible() ? 1 : 0;
        return count;
    }

    QString projectId;
};

} // namespace projectpagetest
