/*
 * Checks the kanban card designer in two parts: the drop position arithmetic of the reorderable
 * rows on its own, and the whole page against a signed-in backend. The page tests operate a
 * field's switch, handle and style button, then look for the effect in the backend's preferences,
 * in the app's providers or in the page itself. Changes arrive asynchronously and can rebuild the
 * rows, so widgets are looked up by name again and most results are polled. A project has to exist
 * before the page opens if the preview is to show a card.
 */
#include "settings_screen_fixture.h"

#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"
#include "presentation/common/projects/kanban_card_field_order.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_designer_screen.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_field_row.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_preview.h"
#include "presentation/features/settings/kanban_card_designer/kanban_field_style_editor.h"
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace carddesignertest {

using settingstest::Json;
using testsupport::waitUntil;

// `y` is a height inside the rows widget, and `index` the position expected for a row dropped
// there, from 0 to the number of rows.
struct DropCase {
    int y;
    int index;
};

class ReorderDrops : public testing::TestWithParam<DropCase> { };

TEST_P(ReorderDrops, ARowDroppedAboveARowsMiddleTakesItsPlace)
{
    ReorderableRows rows;
    for (int i = 0; i < 3; ++i) {
        auto *row = new QWidget;
        row->setFixedHeight(40);
        rows.addRow(row, nullptr);
    }
    rows.resize(200, 200);
    rows.show();
    // Row positions exist only once the widget is laid out on screen, and dropIndexAt() depends on
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows));
    // The index equals the number of row centres above `y`: 70 lies below 19 and 63 but above 107,
    // giving 2, while 500 is past all three and gives 3, the place after the last row.
    EXPECT_EQ(rows.dropIndexAt(GetParam().y), GetParam().index);
}

// Rows 40 high, 4 apart: centres at 19, 63 and 107.
INSTANTIATE_TEST_SUITE_P(CardDesigner, ReorderDrops,
    testing::Values(DropCase { 0, 0 }, DropCase { 18, 0 }, DropCase { 20, 1 }, DropCase { 62, 1 },
        DropCase { 70, 2 }, DropCase { 108, 3 }, DropCase { 500, 3 }));

class CardDesignerTest : public settingstest::SettingsScreenTest {
protected:
    // Returns once the row of the "value" field exists, which tells that the fields are on the
    // page, so callers can use row() straight away.
    KanbanCardDesignerScreen *openDesigner(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(u"/settings/kanban-card-designer"_s, locale, size);
        auto *screen = find<KanbanCardDesignerScreen>("kanbanCardDesignerScreen");
        EXPECT_TRUE(waitUntil([this] { return row(u"value"_s) != nullptr; }));
        return screen;
    }

    // Gives null while the row doesn't exist. Call it again after a change instead of keeping the
    // pointer, as the rows may have been rebuilt.
    KanbanCardFieldRow *row(const QString &key) const
    {
        return window->findChild<KanbanCardFieldRow *>(u"kanbanCardField_"_s + key);
    }

    Json storedFields()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/me/preferences/kanban-card"_s))
            .data["data"]["fields"];
    }

    void addProject()
    {
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/projects"_s, Json { { "title", "Oak kitchen" } }));
    }
};

TEST_F(CardDesignerTest, HidingReorderingAndStylingReachTheStoreAndTheBoardsCards)
{
    signInToBackend(true);
    addProject();
    openDesigner();
    ASSERT_TRUE(waitUntil([this] {
        auto *preview = window->findChild<KanbanCardPreview *>();
        return preview && preview->showsCard();
    }));
    // A zone of one field has no handle; the header's fields have one each.
    EXPECT_EQ(row(u"thumbnail"_s)->handle(), nullptr);
    // An ASSERT, because this handle is used further down to move the row.
    ASSERT_NE(row(u"name"_s)->handle(), nullptr);
    EXPECT_EQ(row(u"thumbnail"_s)->styleButton(), nullptr);

    QTest::mouseClick(row(u"value"_s)->visibleSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        for (const Json &field : storedFields()) {
            if (field["key"] == "value")
                return field["visible"] == false;
        }
        return false;
    }));
    // Reads the same field through the app's own preferences, where storedFields() asks the
    // backend. A field that isn't found counts as not hidden.
    const auto hidden = [this] {
        for (const KanbanCardFieldPref &field : readKanbanCardPreferences(container).fields) {
            if (field.key == u"value"_s)
                return !field.visible;
        }
        return false;
    };
    EXPECT_TRUE(hidden());

    // The handle needs the focus to take the key. Alt+Down moves the row one place, so "name" goes
    // from 0 to 1 and "code" takes 0.
    row(u"name"_s)->handle()->setFocus();
    QTest::keyClick(row(u"name"_s)->handle(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([this] {
        // Fields that aren't loaded count as an empty list, which fails the size check and keeps
        // the wait going. The size of 6 also shows that the move lost no field.
        const auto header
            = fieldsOfZone(container.read(kanbanCardFieldsProvider).valueOr({}), u"header"_s);
        return header.size() == 6 && header[0].key == u"code"_s && header[1].key == u"name"_s;
    }));

    // Set up before the click that opens the sheet, so that the handler is already waiting when
    // the dialog appears.
    testsupport::whenShown<QDialog>([](QDialog *sheet) {
        auto *editor = sheet->findChild<KanbanFieldStyleEditor *>();
        ASSERT_NE(editor, nullptr);
        ui::Dropdown *weight = editor->weightChoice();
        // Found by its stored value and not its label, so the choice doesn't depend on the
        // language.
        weight->setCurrentIndex(weight->comboBox()->findData(u"bold"_s));
        ASSERT_TRUE(waitUntil([editor] { return editor->current().weight == u"bold"_s; }));
        // The style is expected to stay although the sheet is rejected: a choice applies as soon
        // as it is made, not when the dialog is accepted.
        sheet->reject();
    });
    QTest::mouseClick(row(u"name"_s)->styleButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        // The row can be missing for a moment while the page is rebuilt, so it is checked before
        // its badge is looked for.
        return row(u"name"_s)
            && row(u"name"_s)->findChild<QWidget *>(u"kanbanCardFieldStyleBadge"_s);
    }));
    EXPECT_EQ(readKanbanCardPreferences(container).styleOf(u"name"_s)->weight, u"bold"_s);

    QTest::mouseClick(find<QAbstractButton>("kanbanCardResetFields"), Qt::LeftButton);
    // The reset makes "value" visible again, undoing the switch clicked at the start.
    ASSERT_TRUE(waitUntil([&] { return !hidden(); }));
}

TEST_F(CardDesignerTest, WithoutProjectsThePreviewAsksForOne)
{
    signInToBackend(true);
    openDesigner();
    // Waits for the projects to be read, so that the hint stands for an empty board and not for
    // one still loading.
    ASSERT_TRUE(
        waitUntil([this] { return container.read(projectsByKanbanStageProvider).hasValue(); }));
    // The page lays out its content again once its reads have come, so the preview is looked
    // up only then: one found earlier may be gone.
    ASSERT_TRUE(waitUntil([this] {
        auto *hint = window->findChild<QWidget *>(u"kanbanCardPreviewHint"_s);
        return hint && hint->isVisible();
    }));
    auto *preview = window->findChild<KanbanCardPreview *>();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->showsCard());
}

TEST_F(CardDesignerTest, RendersLightAndDark)
{
    signInToBackend(true);
    addProject();
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            // Pointers into the previous round's window end here, so each round looks up its
            // widgets again.
            delete window;
            openDesigner(locale, size);
            // The result isn't asserted; the wait only gives the card time to appear before the
            // page is rendered.
            waitUntil([this] {
                auto *preview = window->findChild<KanbanCardPreview *>();
                return preview && preview->showsCard();
            });
            testsupport::finishAnimations(*window);
            render(u"card-designer-"_s + locale.name().left(2) + u"-"_s
                + QString::number(size.width()));
        }
    }
}

} // namespace carddesignertest
