#include "companycam_settings_fixture.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/log_capture.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace companycamtest {

// A personal access token as CompanyCam hands them out.
const QString kToken = u"ccp_4f1d9a7be2c84d06a5f3b18e9c2d7a41"_s;

/// Ana, owner of Oak Kitchens, on the backend stand-in and its pretend CompanyCam.
class CompanyCamEndToEnd : public CompanyCamPages {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    /// Opens the settings home and clicks its CompanyCam entry, which names what it brings.
    void openFromSettingsHome()
    {
        open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
        SettingsRowList *list = nullptr;
        int index = -1;
        ASSERT_TRUE(waitUntil([&] {
            for (auto *each : window->findChildren<SettingsRowList *>()) {
                index = each->shownIndexOf(u"CompanyCam"_s);
                if (index >= 0 && each->isVisible()) {
                    list = each;
                    return true;
                }
            }
            return false;
        }));
        EXPECT_EQ(list->secondLine(list->shownEntry(index)),
            u"Job site photos from your crew, in the job files"_s);
        if (auto *scroll = window->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(list);
        testsupport::settleLayouts();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
        ASSERT_NE(shown(u"companyCamSettingsScreen"_s), nullptr);
    }

    /// Shows the named view of the project page in its scroll area.
    QWidget *scrolledTo(const QString &name)
    {
        QWidget *found = shown(name);
        if (!found)
            return nullptr;
        for (auto *scroll : window->findChildren<QScrollArea *>())
            if (scroll->widget() && scroll->widget()->isAncestorOf(found))
                scroll->ensureWidgetVisible(found);
        testsupport::settleLayouts();
        return found;
    }

    [[nodiscard]] QString filesCount()
    {
        auto *count = window->findChild<QLabel *>(u"projectFilesCount"_s);
        return count ? count->text() : QString();
    }
};

// Connected by a pasted token that neither log holds, the job is found in CompanyCam and
// linked; its photos come into the project's files, which the files card then lists, and a
// second pull brings none.
TEST_F(CompanyCamEndToEnd, ConnectsLinksAndPullsThePhotosIntoTheFiles)
{
    const testsupport::LogCapture log;
    const QString client = postedId(u"/clients"_s, Json { { "name", "Rita Alves" } });
    const QString project = postedId(u"/projects"_s,
        Json { { "title", "Miller kitchen remodel" }, { "client_id", client.toStdString() } });

    ASSERT_NO_FATAL_FAILURE(openFromSettingsHome());
    auto *token = shown<AppFormField>(u"companyCamToken"_s);
    ASSERT_NE(token, nullptr);
    token->lineEdit()->setFocus();
    QTest::keyClicks(token->lineEdit(), u"  "_s + kToken + u" "_s);
    click(u"companyCamUseToken"_s);
    auto *connectedTo = shown<QLabel>(u"companyCamConnectedTo"_s);
    ASSERT_NE(connectedTo, nullptr) << notice().toStdString();
    EXPECT_TRUE(connectedTo->text().startsWith(u"Connected to "_s));

    open(locationOf(routeids::projectDetail, { { u"id", project } }), QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_NE(scrolledTo(u"projectCard_companyCam"_s), nullptr);
    auto *search = shown<ui::TextField>(u"companyCamSearch"_s);
    ASSERT_NE(search, nullptr);
    search->lineEdit()->setFocus();
    QTest::keyClicks(search->lineEdit(), u"Miller"_s);
    QTest::keyClick(search->lineEdit(), Qt::Key_Return);
    QAbstractButton *found = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto *row : window->findChildren<QAbstractButton *>()) {
            if (row->objectName().startsWith(u"companyCamFound_"_s) && row->isVisible())
                found = row;
        }
        return found != nullptr;
    })) << notice().toStdString();
    QTest::mouseClick(found, Qt::LeftButton, {}, found->rect().center());
    ASSERT_NE(shown(u"companyCamLinked"_s), nullptr) << notice().toStdString();

    ASSERT_NE(scrolledTo(u"projectCard_files"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return filesCount() == u"0"_s; })) << filesCount().toStdString();
    scrolledTo(u"companyCamPull"_s);
    auto *page = qobject_cast<QScrollArea *>(shown(u"projectDetailScroll"_s));
    ASSERT_NE(page, nullptr);
    const int scrolled = page->verticalScrollBar()->value();
    click(u"companyCamPull"_s);
    ASSERT_TRUE(waitUntil([&] { return notice().endsWith(u" new photos in the job files"_s); }));
    const int pulled = notice().section(u' ', 0, 0).toInt();
    EXPECT_GT(pulled, 1) << notice().toStdString();
    EXPECT_TRUE(waitUntil([&] { return filesCount() == QString::number(pulled); }))
        << filesCount().toStdString();
    // The button switched off while the pull runs, the files read again and the notice leave
    // the page where the user had it.
    testsupport::runQueuedWork();
    testsupport::settleLayouts();
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);

    click(u"companyCamPull"_s);
    EXPECT_TRUE(waitUntil([&] { return notice() == u"0 new photos in the job files"_s; }))
        << notice().toStdString();
    EXPECT_EQ(filesCount(), QString::number(pulled));

    EXPECT_FALSE(testsupport::LogCapture::lines().join(u'\n').contains(kToken));
    EXPECT_FALSE(backend->log().contains(kToken));
}

} // namespace companycamtest
