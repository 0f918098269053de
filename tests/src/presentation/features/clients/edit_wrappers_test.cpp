/*
 * Opens the edit pages in a real window and follows them through loading, failure, retry and the
 * finished form, with scripted answers in place of a backend. A WrapperCase names the page to
 * build, the operation that fetches its record and the widgets to expect. Widgets are found by
 * object name, so renaming one breaks the lookup. A second suite opens two of the pages in three
 * languages and saves pictures of them while loading and after the failure.
 */
#include "../../common/projects/crm_state_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/navigation/placeholder_page.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/features/clients/accounts/account_edit_wrapper.h"
#include "presentation/features/clients/client_form/client_edit_wrapper.h"
#include "presentation/features/projects/project_form/project_edit_wrapper.h"
#include "presentation/features/quotes/quote_form/quote_edit_wrapper.h"

#include "support/case_call.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace editwrapperstest {

using crmstatetest::answer;
using crmstatetest::failure;
using crmstatetest::Step;

struct WrapperCase {
    const char *name;
    std::string detailOperation;
    std::any record;
    testsupport::CaseCall<EditWrapperPage *(state::Scope &, const router::RouteState &)> make;
    QString title;
    const char *failureLabel;
    int iconSize;
    // What stands in the page once the record is there.
    const char *form = "routePlaceholderPage";
    // When true, the wrapper's top bar must be hidden once the form shows, so that two titles do
    // not stand together.
    bool formHasTitle = false;
};

// Builds a W for record 7, the same id that open puts in the route. The page has no parent yet;
// the layout in open hands it to the window, which then deletes it.
template <typename W> auto wrapper()
{
    return [](state::Scope &scope, const router::RouteState &route) -> EditWrapperPage * {
        return new W(scope, u"7"_s, route);
    };
}

class EditWrappers : public crmstatetest::CrmStateTest,
                     public testing::WithParamInterface<WrapperCase> {
protected:
    // Runs before the base class is torn down, so the page goes while the container it was built
    // with still exists.
    ~EditWrappers() override { delete window; }

    // Can be called again within a test. The former window and its page are deleted first, so
    // pointers from an earlier call are then invalid.
    EditWrapperPage *open(const QLocale &locale = QLocale(QLocale::English))
    {
        delete window;
        window = new QWidget;
        window->resize(480, 560);
        window->setAutoFillBackground(true);
        new LocalizationScope(window, locale);
        router::RouteState route;
        route.name = QString::fromLatin1(GetParam().name);
        route.pathParameters.insert(u"id"_s, u"7"_s);
        EditWrapperPage *page = GetParam().make(container, route);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(page);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return page;
    }

    template <typename T> T *find(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    // Also false for a missing widget. Visible means that its parents are visible too, so a child
    // of a hidden page does not count.
    bool shows(const char *name) const
    {
        QWidget *widget = find<QWidget>(name);
        return widget && widget->isVisible();
    }

    // The page wide and narrow, in both themes.
    void render(const QString &name)
    {
        // Four pictures for each name: with edit-wrapper-project-en-failed, the narrow dark one
        // becomes edit-wrapper-project-en-failed-w500-dark.png.
        for (const auto &[width, dark] : { std::pair { 1280, false }, std::pair { 1280, true },
                 std::pair { 500, false }, std::pair { 500, true } }) {
            window->resize(width, 560);
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The window fills its background from its own palette, so the theme's surface colour
            // has to be put there for the picture to have it.
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, ui::theme().colors.surface);
            window->setPalette(palette);
            QCoreApplication::processEvents();
            const QString file
                = u"%1-w%2%3"_s.arg(name).arg(width).arg(dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(window->grab().save(
                QDir(testsupport::renderFolder()).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(window);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The theme is global, so it is put back for the tests that follow.
        ui::applyTheme(ui::Theme::light());
    }

    QWidget *window = nullptr;
};

TEST_P(EditWrappers, LoadFailRetryThenShowTheForm)
{
    const WrapperCase &c = GetParam();
    // The first call fails and the second, made by the retry, delivers the record. Each takes 150
    // ms, which leaves time to see the loader.
    source->script(c.detailOperation,
        { failure(u"Record not found"_s, 150), Step { 150, c.record, nullptr } });
    open();
    EXPECT_TRUE(shows("editWrapperLoader"));
    EXPECT_EQ(find<QLabel>("editWrapperTitle")->text(), c.title);

    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("editWrapperError"); }));
    EXPECT_EQ(find<QLabel>(c.failureLabel)->text(), u"Record not found"_s);
    EXPECT_TRUE(find<QLabel>(c.failureLabel)->isVisible());
    EXPECT_EQ(find<QWidget>("errorStateIcon")->width(), c.iconSize);
    EXPECT_EQ(find<QLabel>("editWrapperTitle")->text(), c.title);

    QTest::mouseClick(find<QAbstractButton>("errorStateRetry"), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shows("editWrapperLoader"); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows(c.form); }));
    // The first load and the retry make 2; a page that loaded again on its own would give more.
    EXPECT_EQ(source->count(QString::fromStdString(c.detailOperation)), 2);
    // One title over the form: its own, or the wrapper's for a form without one.
    EXPECT_EQ(find<QWidget>("editWrapperTopBar")->isVisible(), !c.formHasTitle);
}

Project someProject()
{
    Project p;
    p.id = u"7"_s;
    return p;
}

// The account case differs from the rest: a 48 pixel icon, and a form without a title, so the
// wrapper's bar stays.
INSTANTIATE_TEST_SUITE_P(Wrappers, EditWrappers,
    testing::Values(
        WrapperCase { "project", "getProject", someProject(), wrapper<ProjectEditWrapper>(),
            u"Edit Project"_s, "errorStateTitle", 64, "projectFormScreen", true },
        WrapperCase { "quote", "getQuote", Quote {}, wrapper<QuoteEditWrapper>(), u"Edit Quote"_s,
            "errorStateTitle", 64, "quoteFormScreen", true },
        WrapperCase { "client", "getClient", Client {}, wrapper<ClientEditWrapper>(),
            u"Edit Client"_s, "errorStateTitle", 64, "clientFormScreen", true },
        WrapperCase { "account", "getAccount", Account {}, wrapper<AccountEditWrapper>(),
            u"Edit Account"_s, "errorStateTitle", 48, "accountFormScreen" }),
    [](const testing::TestParamInfo<WrapperCase> &info) { return std::string(info.param.name); });

class EditWrapperRenders : public EditWrappers { };

TEST_P(EditWrapperRenders, LoadingAndFailedInEachLanguage)
{
    const std::pair<const char *, QLocale> languages[] = { { "en", QLocale(QLocale::English) },
        { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
        { "es", QLocale(QLocale::Spanish) } };
    for (const auto &[code, locale] : languages) {
        source->script(
            GetParam().detailOperation, { failure(u"The record could not be loaded."_s, 300) });
        // The container outlives the window, so a failed state from the previous language could be
        // shown at once, without a loader. Both providers are reset whichever case runs.
        container.invalidate(projectDetailProvider);
        container.invalidate(accountDetailProvider);
        open(locale);
        const QString base = u"edit-wrapper-%1-%2"_s.arg(
            QString::fromLatin1(GetParam().name), QString::fromLatin1(code));
        render(base + u"-loading"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("editWrapperError"); }));
        render(base + u"-failed"_s);
    }
}

// The form fields keep their defaults, since these cases script nothing but a failure and reach no
// form.
INSTANTIATE_TEST_SUITE_P(Wrappers, EditWrapperRenders,
    testing::Values(WrapperCase { "project", "getProject", someProject(),
                        wrapper<ProjectEditWrapper>(), u"Edit Project"_s, "errorStateTitle", 64 },
        WrapperCase { "account", "getAccount", Account {}, wrapper<AccountEditWrapper>(),
            u"Edit Account"_s, "errorStateTitle", 48 }),
    [](const testing::TestParamInfo<WrapperCase> &info) { return std::string(info.param.name); });

} // namespace editwrapperstest
