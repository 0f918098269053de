/*
 * Checks the colour, lifetime, place and text of the snack bars that SnackBarHelper shows in an
 * 800 by 600 window. The tests call a helper function, then inspect the bar it returns: its
 * message, background, geometry or named child widgets. A bar may go away by itself, so the tests
 * that wait for this hold it in a QPointer, which turns null once the bar is deleted. The
 * LocalizationScope on the window decides the language of the helper's own texts.
 */
#include "presentation/common/feedback/snack_bar_helper.h"

#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace snackbarhelpertest {

class SnackBars : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

using Show = std::function<ui::SnackBar *(
    QWidget *, const QString &, SnackBarHelper::Duration, const std::optional<SnackBarAction> &)>;

// show wraps one of the helper's functions behind a common signature, and background is the
// expected colour as 0xAARRGGBB.
struct KindCase {
    const char *name;
    Show show;
    QRgb background;
};

class SnackBarKinds : public SnackBars, public testing::WithParamInterface<KindCase> { };

// A message with an action waits for the user; without one it goes after its duration.
TEST_P(SnackBarKinds, KeepTheBrandColourAndStayOnlyWithAnAction)
{
    QPointer<ui::SnackBar> plain = GetParam().show(&window, u"Plain"_s, 50ms, std::nullopt);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->backgroundColor().rgba(), GetParam().background);
    EXPECT_TRUE(testsupport::waitUntil([&] { return plain.isNull(); }, 2s));

    bool used = false;
    QPointer<ui::SnackBar> withAction = GetParam().show(
        &window, u"Undo?"_s, 50ms, SnackBarAction { u"Undo"_s, [&] { used = true; } });
    // The bar gets a 50 ms duration but must still be there after 200 ms, because an action
    // overrides the duration.
    EXPECT_TRUE(testsupport::holdsFor([&] { return !withAction.isNull(); }, 200ms));
    QTest::mouseClick(withAction->findChild<ui::Button *>(u"snackBarAction"_s), Qt::LeftButton);
    EXPECT_TRUE(used);
    EXPECT_TRUE(testsupport::waitUntil([&] { return withAction.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SnackBarKinds,
    testing::Values(KindCase { "success", SnackBarHelper::showSuccess, 0xFF3B6E4D },
        KindCase { "error", SnackBarHelper::showError, 0xFFA63A2B },
        KindCase { "info", SnackBarHelper::showInfo, 0xFF22384F }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SnackBars, ANewMessageReplacesTheOneOnScreen)
{
    QPointer<ui::SnackBar> success = SnackBarHelper::showSuccess(&window, u"Saved"_s);
    ui::SnackBar *error = SnackBarHelper::showError(&window, u"Failed"_s);
    // Lets the removal of the first bar finish; without it the count of 1 below could still
    // include the replaced bar.
    testsupport::runQueuedWork();
    EXPECT_TRUE(success.isNull() || !success->isVisible());
    EXPECT_EQ(ui::SnackBar::current(&window), error);
    EXPECT_EQ(window.findChildren<ui::SnackBar *>().size(), 1);
}

// The coloured kinds float 88 px above the window's bottom edge; the plain and the loading
// messages keep the theme's place.
TEST_F(SnackBars, ColouredKindsFloatAboveTheBottomBars)
{
    struct Case {
        const char *name;
        testsupport::CaseCall<ui::SnackBar *()> show;
        int bottomGap;
    };
    // Read from the theme rather than written as a number, so a changed theme margin does not
    // break these cases.
    const int themeGap = ui::theme().components.snackBar.margins.bottom();
    const std::vector<Case> cases {
        { "success", [&] { return SnackBarHelper::showSuccess(&window, u"Saved"_s); }, 88 },
        { "error", [&] { return SnackBarHelper::showError(&window, u"Failed"_s); }, 88 },
        { "warning", [&] { return SnackBarHelper::showWarning(&window, u"Careful"_s); }, 88 },
        { "info", [&] { return SnackBarHelper::showInfo(&window, u"Note"_s); }, 88 },
        { "plain", [&] { return SnackBarHelper::show(&window, u"Plain"_s); }, themeGap },
        { "loading", [&] { return SnackBarHelper::showLoading(&window, u"Sending"_s); }, themeGap },
    };
    for (const Case &c : cases) {
        ui::SnackBar *bar = c.show();
        ASSERT_NE(bar, nullptr) << c.name;
        // QRect::bottom() is the last row inside the bar, one less than its edge: for a gap of 88
        // in a window 600 high it is 511, and 600 - (511 + 1) = 88.
        EXPECT_EQ(window.height() - (bar->geometry().bottom() + 1), c.bottomGap) << c.name;
        EXPECT_GE(bar->geometry().left(), 16) << c.name;
        bar->dismiss();
    }
}

TEST_F(SnackBars, AGoneScreenShowsNothing)
{
    // Without a parent widget the helper returns null instead of a bar, so callers must check the
    // result before using it.
    EXPECT_EQ(SnackBarHelper::showError(nullptr, u"x"_s), nullptr);
    EXPECT_EQ(SnackBarHelper::showApiError(nullptr, {}), nullptr);
    EXPECT_EQ(SnackBarHelper::showAutoSaved(nullptr), nullptr);
    EXPECT_EQ(SnackBarHelper::showLoading(nullptr, u"x"_s), nullptr);
}

TEST_F(SnackBars, WarningHasNoActionAndLoadingHasASpinnerButNoClose)
{
    ui::SnackBar *warning = SnackBarHelper::showWarning(&window, u"Careful"_s);
    EXPECT_EQ(warning->backgroundColor().rgba(), 0xFF8F5E0FU);
    EXPECT_EQ(warning->findChild<ui::Button *>(u"snackBarAction"_s), nullptr);

    QPointer<ui::SnackBar> loading = SnackBarHelper::showLoading(&window, u"Sending..."_s, 100ms);
    EXPECT_NE(loading->findChild<QWidget *>(u"snackBarSpinner"_s), nullptr);
    EXPECT_EQ(loading->findChild<ui::IconButton *>(u"snackBarClose"_s), nullptr);
    // Having no close button, this bar has to leave by its duration, 100 ms, well within the 2 s
    // wait.
    EXPECT_TRUE(testsupport::waitUntil([&] { return loading.isNull(); }, 2s));
}

TEST_F(SnackBars, FailuresUseTheMappedTextOrTheFallback)
{
    // An empty failure has no text to map, so the caller's fallback is shown.
    ui::SnackBar *fallback = SnackBarHelper::showDataFailure(&window, {}, u"Could not load"_s);
    EXPECT_EQ(fallback->message(), u"Could not load"_s);
    EXPECT_EQ(fallback->backgroundColor().rgba(), 0xFFA63A2BU);

    // Never the raw exception text.
    const auto failure = std::make_exception_ptr(std::runtime_error("segfault at 0x0"));
    // A plain runtime_error gets the general text, and the fallback passed here is ignored.
    ui::SnackBar *mapped = SnackBarHelper::showActionFailure(&window, failure, u"unused"_s);
    EXPECT_EQ(mapped->message(), u"An error occurred"_s);
}

TEST_F(SnackBars, AutoSavedSaysSoInTheWindowsLanguage)
{
    ui::SnackBar *saved = SnackBarHelper::showAutoSaved(&window);
    EXPECT_EQ(saved->message(), u"Saved successfully"_s);
    EXPECT_EQ(saved->backgroundColor().rgba(), 0xFF3B6E4DU);
}

// Choosing a language saves it, then applies it: the notice of that save, shown in the language
// left, reads in the one chosen (it said "Saved successfully" over the Portuguese page).
TEST_F(SnackBars, TheAutoSavedNoticeFollowsALanguageChosenWhileItShows)
{
    QPointer<ui::SnackBar> saved = SnackBarHelper::showAutoSaved(&window);
    scope.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The notice must change its text in place, so the bar shown before the switch has to be still
    // there.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->message(), u"Salvo com sucesso"_s);
    scope.setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(saved->message(), u"Guardado con éxito"_s);
    // A notice shown after the switch starts in the current language.
    EXPECT_EQ(SnackBarHelper::showAutoSaved(&window)->message(), u"Guardado con éxito"_s);
}

} // namespace snackbarhelpertest
