/*
 * Exercises a project's phases through the real page: the first split, adding a phase to an
 * existing split, and renaming, regrouping and removing phases from the card. Tests post their
 * data to the backend, open the page, reach widgets by object name, click them and wait until the
 * page shows the outcome. Phases posted before the page opens decide how the split dialog behaves,
 * since it proposes a first phase only while the project has none. Results are read back from the
 * visible card rows, so a check covers the path from dialog to storage to display.
 */
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/schedule/edit_phase_dialog.h"
#include "presentation/common/schedule/split_phases_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "project_page_fixture.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/windows_shown.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QDir>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace projectphasestest {

using authtest::Json;

/// The project page over a project whose countertop drawing has the areas Kitchen (30 sqft)
/// and Bath (12.5 sq ft, in quartz).
class ProjectPhases : public projectpagetest::ProjectPageTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here; otherwise the post below would run without a usable project. The area ids "k" and
        // "b" posted next come back as the endings of checkbox names such as splitPhaseArea_k.
        ASSERT_NO_FATAL_FAILURE(projectpagetest::ProjectPageTest::SetUp());
        post(u"/drawings"_s,
            Json { { "project_id", projectId.toStdString() }, { "type", "countertop" },
                { "areas",
                    Json::array(
                        { Json { { "id", "k" }, { "name", "Kitchen" }, { "total_area_sqft", 30 } },
                            Json { { "id", "b" }, { "name", "Bath" }, { "total_area_sqft", 12.5 },
                                { "material_name", "Quartz" } } }) } });
    }

    // Creates phases without going through the dialog. Tests call it before they open or reopen
    // the page, so the page finds the phases in its first read.
    void splitAhead(const Json &phases)
    {
        post(u"/projects/"_s + projectId + u"/phases"_s, Json { { "phases", phases } });
    }

    // Waits for a dialog of type D below the page's window to be visible, as it may appear only
    // after the click that asked for it has returned. A timeout records a failure but does not end
    // the test, so callers assert the pointer before they use it.
    template <typename D> D *openDialog()
    {
        D *dialog = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            dialog = window->findChild<D *>();
            return dialog && dialog->isVisible();
        }));
        return dialog;
    }

    /// Saves the open dialog, light and dark, beside the page renders, and checks in both that
    /// every text on it can be read.
    static void renderDialog(QWidget *dialog, const QString &name)
    {
        // Each pass switches the theme, grabs the picture and checks the contrast on the same
        // state, so a failure names the file that shows it, for instance
        // "split-phases-dialog-dark".
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The new theme may change sizes, so layouts have to come to rest before the dialog is
            // grabbed.
            testsupport::settleLayouts();
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(dialog->grab().save(
                QDir(testsupport::renderFolder()).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(dialog);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The theme is set for the application, not for this dialog; going back to light keeps the
        // dark pass from leaking into later steps.
        ui::applyTheme(ui::Theme::light());
    }

    static QString titleOf(const QWidget *dialog)
    {
        return dialog->findChild<QLabel *>(u"dialogTitle"_s)->text();
    }

    // Returns the drafts in the order in which the dialog holds them, leaving out hidden ones.
    // Tests rely on that order: front() is the first draft and back() the one added last.
    static QList<QWidget *> drafts(const SplitPhasesDialog *dialog)
    {
        QList<QWidget *> shown;
        for (QWidget *draft : dialog->findChildren<QWidget *>(u"splitPhaseDraft"_s))
            if (draft->isVisible())
                shown.append(draft);
        return shown;
    }

    // Searches the whole subtree and gives null for an unknown name, so callers that use the
    // result at once count on the widget being there.
    template <typename T> static T *in(const QWidget *parent, const QString &name)
    {
        return parent->findChild<T *>(name);
    }

    // A row's object name ends in a part the tests do not know, so rows are found by the prefix
    // and then told apart by their name label. Null means that no visible row bears the name,
    // which is also how a test sees that a phase has gone.
    QWidget *phaseRowNamed(const QString &name) const
    {
        for (QWidget *row : window->findChildren<QWidget *>()) {
            if (!row->objectName().startsWith(u"phaseRow_"_s) || !row->isVisible())
                continue;
            if (in<QLabel>(row, u"phaseName"_s)->text() == name)
                return row;
        }
        return nullptr;
    }

    // A missing row gives an empty text, so a comparison fails with a readable message and no null
    // row is used.
    QString detailsOf(const QString &phase) const
    {
        QWidget *row = phaseRowNamed(phase);
        return row ? in<QLabel>(row, u"phaseDetails"_s)->text() : QString();
    }
};

TEST_F(ProjectPhases, AFreshSplitStartsFromTheFirstAreaAndTheCardListsWhatWasCreated)
{
    openProject(projectId);
    EXPECT_FALSE(shown<QWidget>(u"projectPhasesSection"_s));
    // Created before the split is made, so that the building of the card falls within what it
    // watches.
    const testsupport::WindowsShown windows;
    chooseInMenu(u"split_phases"_s);
    auto *dialog = openDialog<SplitPhasesDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(titleOf(dialog), u"Split into phases"_s);
    ASSERT_EQ(drafts(dialog).size(), 1);
    // This pointer is used again after a second draft is added, so the test also relies on the
    // dialog keeping existing drafts and not building them anew.
    QWidget *first = drafts(dialog).front();
    EXPECT_EQ(in<ui::TextField>(first, u"splitPhaseName"_s)->text(), u"Kitchen"_s);
    EXPECT_EQ(in<ui::Checkbox>(first, u"splitPhaseArea_k"_s)->checkState(), Qt::Checked);
    // The only draft cannot be removed; once there are two, both offer the button.
    EXPECT_FALSE(in<ui::IconButton>(first, u"splitPhaseRemove"_s)->isVisible());

    QTest::mouseClick(in<QAbstractButton>(dialog, u"splitPhasesAddDraft"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return drafts(dialog).size() == 2; }));
    QWidget *second = drafts(dialog).back();
    EXPECT_TRUE(in<ui::IconButton>(first, u"splitPhaseRemove"_s)->isVisible());
    EXPECT_TRUE(in<ui::IconButton>(second, u"splitPhaseRemove"_s)->isVisible());
    // An area belongs to one draft at a time: Kitchen is ticked in the first, so the second cannot
    // take it. Ticking Bath in the second locks it in the first in the same way.
    EXPECT_FALSE(in<ui::Checkbox>(second, u"splitPhaseArea_k"_s)->isEnabled());
    auto *submit = in<QAbstractButton>(dialog, u"splitPhasesSubmit"_s);
    EXPECT_FALSE(submit->isEnabled()) << "the second draft has no name yet";

    // The spaces around the name are dropped on the way to the card, where the row is looked up as
    // plain "Bath".
    in<ui::TextField>(second, u"splitPhaseName"_s)->setText(u"  Bath  "_s);
    QTest::mouseClick(in<ui::Checkbox>(second, u"splitPhaseArea_b"_s), Qt::LeftButton);
    EXPECT_FALSE(in<ui::Checkbox>(first, u"splitPhaseArea_b"_s)->isEnabled());
    renderDialog(dialog, u"split-phases-dialog"_s);
    ASSERT_TRUE(submit->isEnabled());
    QTest::mouseClick(submit, Qt::LeftButton);

    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Phases created"_s; }))
        << notice().toStdString();
    // The details below are read without waiting, so the rows must be there first.
    ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"Bath"_s); }));
    EXPECT_EQ(detailsOf(u"Kitchen"_s), u"1 area · 30.0 sq ft"_s);
    EXPECT_EQ(detailsOf(u"Bath"_s), u"1 area · 12.5 sq ft"_s);
    // The card that comes with the phases shows in the page, never before as a window.
    EXPECT_EQ(windows.names(), QStringList());
    renderSettled(u"project-phases"_s);
}

TEST_F(ProjectPhases, TheSplitDialogAndTheCardReadInEachLanguage)
{
    const QList<QLocale> locales { QLocale(QLocale::Portuguese, QLocale::Brazil),
        QLocale(QLocale::Spanish) };
    // Starts a fresh page in another language over the same stored project. The old window goes
    // first and its pointer is cleared, so nothing can reach the deleted window while the router
    // is reset and the new page opens.
    const auto reopen = [this](const QLocale &locale) {
        delete window;
        window = nullptr;
        appRouter.reset();
        openProject(projectId, 1280, 720, locale);
    };
    // This pass has to run before any phases are stored, because afterwards the same menu entry
    // opens the dialog for adding a phase.
    for (const QLocale &locale : locales) {
        ASSERT_NO_FATAL_FAILURE(reopen(locale));
        chooseInMenu(u"split_phases"_s);
        // The guarded pointer turns null when the dialog is deleted, which is what the wait after
        // reject() looks for before the next page is built.
        const QPointer<SplitPhasesDialog> dialog = openDialog<SplitPhasesDialog>();
        ASSERT_TRUE(dialog);
        QTest::mouseClick(in<QAbstractButton>(dialog, u"splitPhasesAddDraft"_s), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return drafts(dialog).size() == 2; }));
        renderDialog(dialog, u"split-phases-dialog-"_s + locale.name());
        dialog->reject();
        ASSERT_TRUE(testsupport::waitUntil([&] { return dialog.isNull(); }));
    }
    splitAhead(Json::array({ Json { { "name", "Kitchen" }, { "area_ids", { "k" } } },
        Json { { "name", "Bath" }, { "area_ids", { "b" } } } }));
    for (const QLocale &locale : locales) {
        ASSERT_NO_FATAL_FAILURE(reopen(locale));
        // Phase names are data and not translated, so the same lookup works in each language.
        ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"Bath"_s); }));
        renderSettled(u"project-phases-"_s + locale.name());
    }
}

TEST_F(ProjectPhases, AddingAPhaseThatTakesAnAreaOfAnotherMovesIt)
{
    splitAhead(Json::array({ Json { { "name", "Kitchen" }, { "area_ids", { "k" } } } }));
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"Kitchen"_s); }));
    chooseInMenu(u"split_phases"_s);
    auto *dialog = openDialog<SplitPhasesDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(titleOf(dialog), u"Add phase"_s);
    QWidget *draft = drafts(dialog).front();
    // Unlike a first split, an added phase starts with no proposed name and no ticked area.
    EXPECT_TRUE(in<ui::TextField>(draft, u"splitPhaseName"_s)->text().isEmpty());
    EXPECT_EQ(in<ui::Checkbox>(draft, u"splitPhaseArea_k"_s)->checkState(), Qt::Unchecked);
    // Collects the text of every label in the draft, so the checks do not depend on which label
    // carries an area's subtitle.
    QStringList subtitles;
    for (QLabel *label : draft->findChildren<QLabel *>())
        subtitles.append(label->text());
    // Kitchen's area names the phase that holds it now, while Bath's area, in no phase yet, shows
    // its material.
    EXPECT_TRUE(subtitles.contains(u"Currently in: Kitchen"_s));
    EXPECT_TRUE(subtitles.contains(u"Quartz"_s));

    in<ui::TextField>(draft, u"splitPhaseName"_s)->setText(u"Island"_s);
    // An area held by a saved phase can still be ticked, whereas one ticked in another draft is
    // locked. Taking it moves its 30 sq ft to Island and leaves Kitchen in place with "0 areas".
    QTest::mouseClick(in<ui::Checkbox>(draft, u"splitPhaseArea_k"_s), Qt::LeftButton);
    QTest::mouseClick(in<QAbstractButton>(dialog, u"splitPhasesSubmit"_s), Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"Island"_s); }));
    EXPECT_EQ(detailsOf(u"Island"_s), u"1 area · 30.0 sq ft"_s);
    EXPECT_EQ(detailsOf(u"Kitchen"_s), u"0 areas"_s);
}

TEST_F(ProjectPhases, TheCardRenamesRegroupsAndRemovesPhases)
{
    splitAhead(Json::array({ Json { { "name", "Kitchen" }, { "area_ids", { "k" } } },
        Json { { "name", "Bath" }, { "area_ids", { "b" } } } }));
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"Bath"_s); }));
    // The amount is readable at first, so the "***" at the end can only come from the visibility
    // switch.
    EXPECT_EQ(in<QLabel>(phaseRowNamed(u"Kitchen"_s), u"phaseTotal"_s)->text(), u"$0.00"_s);

    QTest::mouseClick(
        in<QAbstractButton>(phaseRowNamed(u"Kitchen"_s), u"phaseEdit"_s), Qt::LeftButton);
    auto *edit = openDialog<EditPhaseDialog>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(titleOf(edit), u"Kitchen"_s);
    EXPECT_TRUE(in<QLabel>(edit, u"editPhaseOwner_b"_s)->isVisible());
    auto *save = in<QAbstractButton>(edit, u"editPhaseSave"_s);
    // A name of spaces alone counts as empty and blocks saving.
    in<ui::TextField>(edit, u"editPhaseName"_s)->setText(u"   "_s);
    EXPECT_FALSE(save->isEnabled());
    // A name is the user's words: markup in it is shown as typed.
    in<ui::TextField>(edit, u"editPhaseName"_s)->setText(u"  <i>Upper</i>  "_s);
    // The area was ticked because Kitchen holds it, so this click takes it out and the phase ends
    // up with none.
    QTest::mouseClick(in<ui::Checkbox>(edit, u"editPhaseArea_k"_s), Qt::LeftButton);
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Phase updated"_s; }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return phaseRowNamed(u"<i>Upper</i>"_s); }));
    // text() returns the source string even when a label renders markup, so finding the row by
    // name is not enough; the format shows that the tags are displayed literally.
    EXPECT_EQ(
        in<QLabel>(phaseRowNamed(u"<i>Upper</i>"_s), u"phaseName"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(detailsOf(u"<i>Upper</i>"_s), u"0 areas"_s);

    // Registered before the delete button is clicked, so the confirmation is answered as soon as
    // it appears.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(
        in<QAbstractButton>(phaseRowNamed(u"Bath"_s), u"phaseDelete"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Phase removed"_s; }));
    EXPECT_TRUE(testsupport::waitUntil([this] { return !phaseRowNamed(u"Bath"_s); }));

    container.notifier(financialVisibilityProvider)->toggle();
    // The row is looked up again on each try, as the card may be rebuilt when amounts are hidden.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        QWidget *row = phaseRowNamed(u"<i>Upper</i>"_s);
        return row && in<QLabel>(row, u"phaseTotal"_s)->text() == u"***"_s;
    }));
}

} // namespace projectphasestest
