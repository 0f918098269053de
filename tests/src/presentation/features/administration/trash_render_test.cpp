/*
 * Renders the trash page and its restore dialog for pairs of language and window width, using the
 * scripted replies of TrashTest. Each render comes after waits for the widgets it should contain,
 * and the dialog is rejected at the end, so nothing is restored.
 */
#include "trash_fixture.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

namespace trashrendertest {

using testsupport::waitUntil;
using trashtest::TrashTest;

// Tag and width together name both the rendered images and the test case, so each pair must be
// unique.
struct Look {
    QLocale::Language language;
    QLocale::Territory territory;
    const char *tag;
    int width;
};

class TrashRender : public TrashTest, public testing::WithParamInterface<Look> { };

// A shop's trash, a first page of twenty clients of more, and the restore question, light and
// dark, texts and icons judged.
TEST_P(TrashRender, ThePageAndTheRestoreQuestionAreReadable)
{
    const Look &look = GetParam();
    iconsJudged = true;
    signInScripted();
    scriptShop();
    const QString suffix = QString::fromLatin1(look.tag) + u'-' + QString::number(look.width);
    open(locationOf(routeids::trash), QLocale(look.language, look.territory),
        QSize(look.width, 800));
    ASSERT_TRUE(waitUntil([this] { return shownItems().size() == 20; }));
    // Cards and counts come from separate requests, so twenty cards do not mean the badges are
    // filled yet.
    ASSERT_TRUE(waitUntil([this] { return !strip()->countText(0).isEmpty(); }));
    // A narrow window folds the chips away behind their toggle: shown open, to be judged.
    auto *panel = shown<SearchFilterPanel>(u"searchFilterPanel"_s);
    ASSERT_NE(panel, nullptr);
    // The click toggles, so it is made only when the filters are folded; otherwise it would hide
    // them.
    if (!panel->filtersShown())
        click(panel->toggleButton());
    // The deleters have a request of their own; this chip shows that the reply arrived and the
    // panel is open.
    ASSERT_NE(shown<QWidget>(u"trashDeleter_12"_s), nullptr);
    render(u"trash-"_s + suffix);

    click(shown<QWidget>(u"trashItem_101"_s)->findChild<QAbstractButton *>(u"trashItemRestore"_s));
    QPointer<QWidget> dialog;
    ASSERT_TRUE(waitUntil([&dialog] {
        // The cast gives null for any other modal widget, which keeps the wait going.
        dialog = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
    }));
    render(u"trash-restore-"_s + suffix, dialog);
    static_cast<QDialog *>(dialog.data())->reject();
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
}

INSTANTIATE_TEST_SUITE_P(Trash, TrashRender,
    testing::Values(Look { QLocale::English, QLocale::UnitedStates, "en", 1280 },
        Look { QLocale::English, QLocale::UnitedStates, "en", 500 },
        Look { QLocale::Portuguese, QLocale::Brazil, "pt_BR", 1280 },
        Look { QLocale::Portuguese, QLocale::Brazil, "pt_BR", 500 },
        Look { QLocale::Spanish, QLocale::Spain, "es", 1280 },
        Look { QLocale::Spanish, QLocale::Spain, "es", 500 }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, hence "pt_BR_500"
        // here but "pt_BR-500" in the image names.
        return std::string(info.param.tag) + "_" + std::to_string(info.param.width);
    });

} // namespace trashrendertest
