/*
 * Fills the backend with templates through its API, then opens six settings pages and renders a
 * picture of each. The ids returned by the posts go into the form locations, so the posting has to
 * come before the page table is built. Three languages, two widths and six pages give 36 pictures
 * in one test, all against the same signed-in session and stored data.
 */
#include "../settings_screen_fixture.h"

#include "presentation/features/settings/templates/sms/sms_template_form_screen.h"

#include "support/wait.h"

#include "ui/text_area.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace templatepagesrendertest {

using settingstest::Json;
using testsupport::waitUntil;

// Pictures of the text-message, contract and sign-off lists and forms in both themes, in each
// language, wide and narrow; every text on them can be read.
class TemplatePagesRender : public settingstest::SettingsScreenTest {
protected:
    // A fatal failure inside the helper only leaves the helper, so it is checked here; a failed
    // SetUp makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }
};

TEST_F(TemplatePagesRender, TheListsAndFormsReadInEachLanguageThemeAndWidth)
{
    const QString sms = postedId(u"/sms-templates"_s,
        Json { { "name", "Install day" },
            { "body", "Hi {{client_first_name}}, your cabinets arrive tomorrow 🚚" },
            { "trigger_event", "appointment_reminder" } });
    // An inactive template beside the active one puts both states in the list, and 170 characters
    // run past the 160 that fit a single plain SMS.
    postedId(u"/sms-templates"_s,
        Json { { "name", "Quote follow-up" }, { "body", std::string(170, 'x') },
            { "trigger_event", "quote_follow_up" }, { "is_active", false } });
    const QString contract = postedId(u"/contract-templates"_s,
        Json { { "name", "Cabinet agreement" },
            { "body_html", "<p>Between {{company_name}} and {{client_name}}.</p>" } });
    postedId(u"/contract-templates"_s,
        Json {
            { "name", "Old agreement" }, { "body_html", "<p>Old</p>" }, { "is_active", false } });
    const QString signOff = postedId(u"/install-sign-off-templates"_s,
        Json { { "name", "Install sign-off" },
            { "body_html", "<p>Installed for {{client_name}}</p>" } });
    const struct Page {
        const char *name;
        QString location;
        // Object name of the widget that must be visible before the page is pictured; the three
        // forms share one name.
        const char *ready;
    } pages[] {
        { "sms-templates", u"/settings/sms-templates"_s, "smsTemplatesList" },
        { "sms-template-form", u"/settings/sms-templates/form?id="_s + sms, "templateFormPage" },
        { "contract-templates", u"/settings/contract-templates"_s, "contractTemplatesList" },
        { "contract-template-form", u"/settings/contract-templates/form?id="_s + contract,
            "templateFormPage" },
        { "install-sign-off-templates", u"/settings/install-sign-off-templates"_s,
            "requireSignOffSwitch" },
        { "install-sign-off-template-form",
            u"/settings/install-sign-off-templates/form?id="_s + signOff, "templateFormPage" },
    };
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            for (const Page &page : pages) {
                open(page.location, QLocale(QString::fromLatin1(language)), size);
                // The widget is looked up again on every poll, because it may not exist yet when
                // the wait begins.
                ASSERT_TRUE(waitUntil([&] {
                    QWidget *ready = window->findChild<QWidget *>(QString::fromLatin1(page.ready));
                    return ready && ready->isVisible();
                })) << page.name;
                // Running animations are brought to their end first, so the picture does not catch
                // a half-finished transition.
                testsupport::finishAnimations(*window);
                // The name carries page, language and width, for example
                // "sms-templates-pt_BR-800", so no picture overwrites another.
                render(QString::fromLatin1(page.name) + u'-' + QString::fromLatin1(language) + u'-'
                    + QString::number(size.width()));
            }
        }
    }
}

} // namespace templatepagesrendertest
