/*
 * Renders the AI assistants page in three languages at two widths, six rounds in all, from one
 * scripted state with a single connected assistant. Each round opens the page anew, waits for its
 * buttons, unfolds the other way of connecting and hands the result to the fixture's render().
 */
#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/ai/launch_ai_url.h"

#include "support/wait.h"

#include "ui/expansion_tile.h"

using namespace Qt::StringLiterals;

namespace aiassistantsrendertest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

using AiAssistantsRender = settingstest::SettingsScreenTest;

// Claude connected and ChatGPT offered, the other way open, in every language at the wide and
// the narrow width, light and dark.
TEST_F(AiAssistantsRender, ThePageIsReadableInEveryLanguageAndWidth)
{
    server.script("GET", u"/api/v1/ai-connections"_s,
        ScriptedReply::json(
            200, authtest::envelope({ { "assistants", Json::array({ "Claude" }) } })));
    // Stands in for the real opener and reports success, so no link can leave the test.
    container.overrideWithValue(
        aiLinkOpenerProvider, AiLinkOpener([](const QString &) { return true; }));
    iconsJudged = true;
    signInScripted();
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 820), QSize(500, 820) }) {
            // Keeps the names of the rounds apart, for example pt_BR-500 for Brazilian Portuguese
            // at the narrow width.
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            open(locationOf(routeids::aiAssistantSettings), locale, size);
            // The assistant buttons come only after the connections have loaded; rendering sooner
            // would capture an unfinished page.
            ASSERT_TRUE(waitUntil([&] {
                auto *button = window->findChild<QWidget *>(u"ai-chatgpt"_s);
                return button && button->isVisible();
            }));
            find<ui::ExpansionTile>("aiOtherWay")->setExpanded(true);
            render(u"ai-assistants-"_s + suffix);
        }
    }
}

} // namespace aiassistantsrendertest
