// Renders the project's CompanyCam card, not linked and linked, in the application's themes and
// languages for people to look at, and checks that every text on it can be read:
// build/ui-renders/project-companycam-*.png.

#include "presentation/common/companycam/companycam_connection_provider.h"
#include "presentation/common/companycam/companycam_project_panel.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/cards/section_card.h"

#include "state/container.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companycampanelrendertest {

struct RenderCase {
    int width;
    bool dark;
    const char *language;
};

class CompanyCamCardRender : public testing::TestWithParam<RenderCase> {
protected:
    // Restores the light theme in the destructor, so it also happens when a failed assertion ends
    // the test early.
    ~CompanyCamCardRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CompanyCamCardRender, IntoPngFilesWithReadableTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    for (const bool linked : { false, true }) {
        // A new container for each pass keeps the overrides of the unlinked card out of the linked
        // one. Declared before the window, it also outlives the panel that uses it.
        state::Container container;
        container.overrideWithValue(companyCamStatusProvider,
            CompanyCamStatus { .companyName = u"Oak Kitchens"_s, .connected = true });
        // Both providers get ready values, so the card needs no server. An empty optional is a
        // known answer, not linked, and not a pending one.
        container.overrideWithValue(companyCamLinkProvider(u"p1"_s),
            linked ? std::optional(CompanyCamProject {
                u"cc-7"_s, u"Miller Kitchen Remodel"_s, u"88 Birch Street, Austin, TX"_s })
                   : std::nullopt);
        QWidget window;
        window.resize(c.width, 360);
        new LocalizationScope(&window, QLocale(QString::fromLatin1(c.language)));
        auto *card = new SectionCard(
            { .child = new CompanyCamProjectPanel(container, u"p1"_s), .title = u"CompanyCam"_s });
        (new QVBoxLayout(&window))->addWidget(card);
        window.show();
        // The pull button belongs to the linked state and the create button to the other, so
        // waiting for the right one proves that the card has reached the state to be pictured.
        const QString shown = linked ? u"companyCamPull"_s : u"companyCamCreate"_s;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            QWidget *button = card->findChild<QWidget *>(shown);
            return button && button->isVisible();
        }));
        // The sentence is compared in English only; the other languages are covered by the picture
        // and the contrast check.
        if (linked && QString::fromLatin1(c.language) == u"en"_s) {
            EXPECT_EQ(card->findChild<QLabel *>(u"companyCamLinked"_s)->text(),
                u"Linked to the CompanyCam project Miller Kitchen Remodel"_s);
        }
        // Ends running animations first, so that the picture and the contrast check see final
        // colours.
        testsupport::finishAnimations(window);
        // For example project-companycam-linked-500-en-light.
        const QString name
            = u"project-companycam-%1-%2-%3-%4"_s.arg(linked ? u"linked"_s : u"unlinked"_s)
                  .arg(c.width)
                  .arg(QString::fromLatin1(c.language))
                  .arg(c.dark ? u"dark"_s : u"light"_s);
        // Saved before the contrast check, so the picture is there to look at when a text fails
        // it.
        ASSERT_TRUE(
            window.grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(card);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    }
}

// Six of the twelve combinations: each language appears at both widths, once light and once dark.
INSTANTIATE_TEST_SUITE_P(Themes, CompanyCamCardRender,
    testing::Values(RenderCase { 500, false, "en" }, RenderCase { 500, true, "pt_BR" },
        RenderCase { 500, false, "es" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "es" }),
    [](const auto &info) {
        // Gives names such as 500_pt_BR_dark; GoogleTest accepts only letters, digits and
        // underscores here, and the names must be unique.
        return std::to_string(info.param.width) + "_" + info.param.language + "_"
            + (info.param.dark ? "dark" : "light");
    });

} // namespace companycampanelrendertest
