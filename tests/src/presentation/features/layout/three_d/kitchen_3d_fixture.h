/*
 * Extends the signed-in screen fixture with what the 3D viewer tests share: making a project,
 * storing and reading its layout and files, opening the viewer, and clicking or dragging in it.
 * The storage helpers talk to the backend through the container's own data sources and block until
 * the answer is there. They all work on projectId, so signInWithProject, or a test that sets the
 * id itself, must come first.
 */
#pragma once

#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/files/project_files_datasource_provider.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "presentation/features/layout/three_d/kitchen_3d_view.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace kitchen3dtest {

using authtest::Json;

/// The kitchen in 3D against the backend stand-in, signed in as a company's owner, over a project
/// whose client has an e-mail address.
class Kitchen3dScreens : public authtest::AuthScreenTest {
protected:
    // The client is created first because the project refers to its id. Call this within
    // ASSERT_NO_FATAL_FAILURE, since a failed assertion here ends only this method.
    void signInWithProject()
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client = idText(
            post(u"/clients"_s, Json { { "name", "Ann Lee" }, { "email", "ann@home.com" } }));
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Lee kitchen" }, { "client_id", client.toStdString() } }));
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    // Works for both kinds of id: the number 7 dumps as 7 and the string "a1" as "a1" in quotes,
    // which are then removed.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    void storeLayout(const layout::LayoutDocument &doc)
    {
        testsupport::awaitTask(container.read(layoutDataSourceProvider)->save(projectId, doc));
    }

    [[nodiscard]] std::optional<layout::LayoutDocument> storedLayout()
    {
        return testsupport::awaitTask(container.read(layoutDataSourceProvider)->get(projectId));
    }

    [[nodiscard]] ProjectFilesResponse projectFiles()
    {
        return testsupport::awaitTask(container.read(projectFilesDataSourceProvider)
                                          ->getProjectFiles(FileOwner { .projectId = projectId }));
    }

    // The condition stores the view while testing for it. After a timeout the result is null, so
    // callers check it before use.
    Kitchen3dView *openViewer(QSize size = QSize(1280, 720))
    {
        open(u"/layout/3d?projectId="_s + projectId, QLocale(QLocale::English), size);
        Kitchen3dView *view = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] { return (view = shown<Kitchen3dView>({})); }));
        return view;
    }

    // Hidden children are passed over, so a null result means "not on show" and not "does not
    // exist". A null name, written {}, matches every child of the type T.
    template <typename T> T *shown(const QString &name) const
    {
        for (T *child : window->findChildren<T *>(name)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // The button is looked up again on every round, as it may appear, or become enabled, only
        // once a reply has arrived.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        // A dialog that has just opened takes clicks once its window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window())) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The held buttons are those down after the event: left for a press or a drag, none for a
    // release. sendEvent delivers at once, so the camera can be compared right after the call.
    static void mouse(QWidget *view, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    /// Saves the topmost sheet open over the window, light and dark, and checks its texts read.
    void renderSheet(const QString &name)
    {
        QWidget *sheet = shown<QWidget>(u"bottomSheetSurface"_s);
        ASSERT_NE(sheet, nullptr);
        const QString folder = testsupport::renderFolder();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // A sheet drawn again in the new theme settles to its content's height first.
            EXPECT_TRUE(testsupport::waitUntil([sheet] {
                QCoreApplication::processEvents();
                // A sheet taller than the window keeps the window's top free.
                const int room = sheet->window()->height() - 56;
                // In a window 720 high the room is 664: a sheet that wants 300 must reach 300,
                // while one that wants 800 is ready at 664.
                return sheet->height() >= std::min(sheet->sizeHint().height(), room);
            }));
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(sheet->grab().save(QDir(folder).absoluteFilePath(file + u".png"_s)));
            EXPECT_EQ(testsupport::unreadableTexts(sheet), QStringList()) << file.toStdString();
        }
        // The theme outlives this call, so without this the pictures and tests that follow would
        // be dark.
        ui::applyTheme(ui::Theme::light());
    }

    QString projectId;
};

} // namespace kitchen3dtest
