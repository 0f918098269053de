/*
 * Draws the company editor and the approval banner into PNG files for three languages and both
 * themes. A test scripts the server once and passes renderEach a function that opens the window
 * for a locale; renderEach sets the theme first, then saves the picture and deletes the window. A
 * picture fails its test when it cannot be written or when unreadable texts are found in it.
 */
#include "presentation/common/company/approval_status_banner.h"

#include "company_edit_fixture.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace companyeditrendertest {

using companyedittest::Json;
using testsupport::ScriptedReply;

struct RenderLanguage {
    const char *code;
    QLocale locale;
};

const RenderLanguage kLanguages[] = { { "en", QLocale(QLocale::English) },
    { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
    { "es", QLocale(QLocale::Spanish, QLocale::Spain) } };

// Each picture is built in its theme, as a page opened in that theme would be.
class CompanyEditRender : public companyedittest::CompanyEditTest {
protected:
    // The last picture of a series is dark, so the light theme is put back before the base fixture
    // is taken down.
    ~CompanyEditRender() override { ui::applyTheme(ui::Theme::light()); }

    void save(const QString &name)
    {
        const QString file = QDir(testsupport::renderFolder()).absoluteFilePath(name + u".png"_s);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        // Checked on the live window after the grab, so a failing case still leaves its picture to
        // look at.
        const QStringList unreadable = testsupport::unreadableTexts(window);
        EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                          << unreadable.join(u'\n').toStdString();
    }

    // Makes six pictures for a name, such as "company-edit-narrow-pt_BR-dark". The function passed
    // in must leave its new window in `window`, because save() grabs it from there. A failed
    // ASSERT inside that function only ends the function, and the loop goes on to save().
    template <typename Build> void renderEach(const QString &name, Build build)
    {
        for (const RenderLanguage &language : kLanguages) {
            for (const bool dark : { false, true }) {
                ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
                build(language.locale);
                save(name + u'-' + QString::fromLatin1(language.code)
                    + (dark ? u"-dark"_s : u"-light"_s));
                // Both steps matter: the next build needs a window created under its own theme,
                // and the pointer must not outlive the deleted one.
                delete window;
                window = nullptr;
            }
        }
    }
};

TEST_F(CompanyEditRender, EditScreenNarrowAndWide)
{
    // The pending deletion is set on the session's company; the company record scripted below does
    // not carry it.
    signInScripted(Json { { "deletion_requested_at", "2025-03-02T10:00:00.000Z" } });
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200,
            authtest::envelope(Json { { "id", "3" }, { "name", "Oak & Co" },
                { "description", "Custom kitchens and cabinets" },
                { "tax_id", "12.345.678/0001-90" }, { "email", "hi@oak.test" },
                { "address", "1 Main St" }, { "city", "Boston" }, { "state", "MA" },
                { "zip_code", "02139" }, { "country", "US" }, { "phone", "+15550102030" },
                { "google_place_id", "abc" } })));
    // A grab holds only what fits in the window, so the heights are large enough to take in much
    // of the long page. The width 520 is named narrow and 1200 wide.
    for (const QSize size : { QSize(520, 2500), QSize(1200, 1500) }) {
        const QString name = size.width() < 900 ? u"company-edit-narrow"_s : u"company-edit-wide"_s;
        renderEach(name, [&](const QLocale &locale) {
            openScreen(locale, size);
            ASSERT_TRUE(waitForLoaded());
            // Lets the page settle, so that the picture does not catch an animation or a queued
            // update halfway.
            testsupport::finishAnimations(*window);
            testsupport::runQueuedWork();
        });
    }
}

TEST_F(CompanyEditRender, LoadFailure)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Server error" } }));
    renderEach(u"company-edit-load-failed"_s, [&](const QLocale &locale) {
        openScreen(locale, QSize(520, 700));
        // This load fails, so the visible retry button is the sign that the page is ready for its
        // picture.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *retry = window->findChild<QWidget *>(u"errorStateRetry"_s);
            return retry && retry->isVisible();
        }));
    });
}

class ApprovalBannerRender : public CompanyEditRender,
                             public testing::WithParamInterface<const char *> { };

TEST_P(ApprovalBannerRender, InItsStatus)
{
    signInScripted(Json { { "approval_status", GetParam() } });
    renderEach(u"approval-banner-"_s + QString::fromLatin1(GetParam()), [&](const QLocale &locale) {
        // The banner stands alone here, so its window is put together by hand instead of by
        // openScreen, which builds the whole editor.
        window = new QWidget;
        window->resize(520, 260);
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(new ApprovalStatusBanner(container, window));
        layout->addStretch();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    });
}

INSTANTIATE_TEST_SUITE_P(Statuses, ApprovalBannerRender, testing::Values("pending", "rejected"));

} // namespace companyeditrendertest
