#include "layout_editor_fixture.h"

#include "features/layout/domain/design_import.h"
#include "presentation/features/layout/editor/design_import_flow.h"
#include "presentation/features/layout/editor/design_import_sheet.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"

#include "ui/dropdown.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;
using layout::ImportPreview;
using layout::LayoutDocument;
using layouteditorfixture::Json;
using testsupport::waitUntil;

namespace designimportreviewtest {

// What the backend answers for a design of one 120-in wall with B24 placed and two cabinets of
// a SKU the line lacks.
Json reply()
{
    // Builds a cabinet that could not be matched. Only the id and position vary, so both land in
    // one group for B30X, and each suggests the catalog's B30.
    auto pending = [](const char *id, double x) {
        return Json { { "id", id }, { "sku", "B30X" }, { "reason", "overlap" }, { "kind", "base" },
            { "placement",
                { { "wall_id", "w1" }, { "x_in", x }, { "bottom_in", 0 }, { "width_in", 30 },
                    { "height_in", 34.5 }, { "depth_in", 24 } } },
            { "suggestions",
                Json::array({ { { "id", "i30" }, { "sku", "B30" }, { "kind", "base" },
                    { "width_in", 30 } } }) } };
    };
    // The placed cabinet covers 0 to 24 in and the pending ones 24 to 54 and 60 to 90, so the
    // three fit on the 120 in wall without touching. Islands and appliances are not mentioned in
    // the summary and must be shown as 0.
    return Json {
        { "summary",
            { { "walls", 1 }, { "cabinets_matched", 1 }, { "ignored", { { "light", 2 } } } } },
        { "walls", Json::array({ { { "id", "w1" }, { "length_in", 120 } } }) },
        { "placements",
            Json::array({ { { "id", "b1" }, { "wall_id", "w1" }, { "catalog_item_id", "i24" },
                { "kind", "base" }, { "x_in", 0 }, { "bottom_in", 0 }, { "width_in", 24 },
                { "height_in", 34.5 }, { "depth_in", 24 } } }) },
        { "pending", Json::array({ pending("p1", 24), pending("p2", 60) }) },
        { "warnings", Json::array({ { { "code", "lost_piece" }, { "items", { "X1", "X2" } } } }) }
    };
}

class DesignImportReview : public layouteditorfixture::LayoutEditorTest {
protected:
    // Puts the sheet in a fresh window in the given language. The window owns the sheet, so the
    // returned pointer is good only until the next call, which deletes that window.
    DesignImportSheet *showSheet(const Json &answer, const LayoutDocument &current,
        const QLocale &locale = QLocale(QLocale::English))
    {
        delete window;
        window = new QWidget;
        window->resize(900, 700);
        // The scope is in place before the sheet is built, so that the sheet finds the language
        // when it makes its texts.
        new LocalizationScope(window, locale); // the window owns it
        auto *sheet = new DesignImportSheet(
            ImportPreview::fromJson(answer, u"line1"_s), current, {}, window);
        sheet->resize(window->size());
        window->show();
        // Texts count only when visible, so the window has to be on screen before a test reads
        // one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return sheet;
    }

    // A missing label and a hidden one both give an empty string, so a non-empty result also
    // proves that the text is visible.
    [[nodiscard]] QString text(const QString &name) const
    {
        const auto *label = window->findChild<QLabel *>(name);
        return label && label->isVisible() ? label->text() : QString();
    }
};

TEST_F(DesignImportReview, TheSheetSaysWhatTheDesignHoldsAndAppliesTheChosenSkuToEveryCabinetOfIt)
{
    DesignImportSheet *sheet = showSheet(reply(), LayoutDocument(LayoutDocument::Fields {}));
    EXPECT_EQ(text(u"pk-summary"_s), u"1 wall · 0 islands · 1 cabinet · 0 appliances"_s);
    EXPECT_EQ(text(u"pk-left-out"_s), u"Not imported: 2 lights"_s);
    // A warning the sheet does not know shows its code.
    EXPECT_EQ(text(u"pk-warning-lost_piece"_s), u"lost_piece X1; X2"_s);
    // Nothing is drawn yet, so there is nothing to replace and no note about it.
    EXPECT_FALSE(window->findChild<QLabel *>(u"pk-replace-note"_s));
    // The dropdown is named after the SKU, not the cabinet: p1 and p2 share this one, hence the "×
    // 2" in its label.
    auto *group = window->findChild<ui::Dropdown *>(u"pk-pending-B30X"_s);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->label().startsWith(u"B30X × 2 · Base · 30″ · overlaps another box"_s));
    // The suggestion is the second entry, at index 1, and that is the index chosen below.
    EXPECT_EQ(group->comboBox()->itemText(1), u"B30 · 30″ (suggested)"_s);

    std::optional<ImportPreview::Applied> result;
    // The result stays empty unless the signal fires, so the check after the click also proves
    // that it was sent.
    QObject::connect(sheet, &DesignImportSheet::applied,
        [&result](const ImportPreview::Applied &applied) { result = applied; });
    group->setCurrentIndex(1);
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"pk-apply"_s), Qt::LeftButton);
    ASSERT_TRUE(result);
    // The cabinet already matched plus the two pending ones, which one choice settled together.
    EXPECT_EQ(result->doc.placements().size(), 3);
    EXPECT_EQ(result->notPlaced, 0);
}

TEST_F(DesignImportReview, AHostileReplyIsShownAsUnusableAndNothingOfItIsApplied)
{
    Json hostile = reply();
    // Gives the second pending cabinet the id of the one already placed, so applying the choice
    // would leave two boxes with the same id.
    hostile["pending"][1]["id"] = "b1";
    // A wall is already drawn, which is what brings up the note about replacing it.
    const LayoutDocument drawn(LayoutDocument::Fields {
        .walls = { layout::LayoutWall { .id = u"w0"_s, .lengthIn = 96 } } });
    DesignImportSheet *sheet = showSheet(hostile, drawn);
    EXPECT_EQ(text(u"pk-replace-note"_s),
        u"This replaces what is drawn now. Undo brings it back until you save."_s);
    bool applied = false;
    QObject::connect(sheet, &DesignImportSheet::applied, [&applied] { applied = true; });
    // Settles the group directly through the sheet, so the duplicate id and not an open choice is
    // what stops the import.
    sheet->choose(u"B30X"_s, u"i30"_s);
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"pk-apply"_s), Qt::LeftButton);
    // The signal must not fire at all: the error takes the place of a partial result.
    EXPECT_FALSE(applied);
    EXPECT_TRUE(text(u"pk-error"_s).startsWith(u"This design cannot be brought in as it is: "_s));
}

TEST_F(DesignImportReview, TheReviewReadsInEachLanguage)
{
    const LayoutDocument drawn(LayoutDocument::Fields {
        .walls = { layout::LayoutWall { .id = u"w0"_s, .lengthIn = 96 } } });
    // Each pass replaces the window, so after the loop the sheet still open is the Spanish one,
    // and the last check reads that.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        SCOPED_TRACE(locale.name().toStdString());
        showSheet(reply(), drawn, locale);
        EXPECT_FALSE(text(u"pk-summary"_s).isEmpty());
        render(u"design-import-review-"_s + locale.name());
    }
    EXPECT_EQ(text(u"pk-summary"_s), u"1 pared · 0 islas · 1 gabinete · 0 electrodomésticos"_s);
}

TEST_F(DesignImportReview, TheEditorRefusesOtherFilesAndKeepsItsDrawingWhenTheUploadFails)
{
    // An empty notice means that the exact wording is not fixed and that any final message will
    // do.
    struct Case {
        const char *what;
        QString file;
        QString notice;
    };
    // The first name contains .dsg but ends in .pdf, so only the ending may decide. The second has
    // its ending in capitals and must still be accepted and sent to the backend.
    const Case cases[] {
        { "a file of another type", u"plan.dsg.pdf"_s,
            u"Choose a ProKitchen design file (.dsg)"_s },
        // The stand-in cannot read an outside program's format and says so.
        { "a design the backend cannot read", u"Kitchen.DSG"_s, QString() },
    };
    QString picked;
    // The picker reads the name by reference when it is called, so one override serves both cases:
    // the loop only changes the variable.
    container.overrideWithValue(designFilePickerProvider, DesignFilePicker([&picked](QWidget *) {
        return std::optional(DesignFile { .name = picked, .bytes = "design" });
    }));
    open(u"/layout?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 720));
    auto *screen = qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
    ASSERT_TRUE(screen);
    // The drawing and its product line must be loaded first, or the copy taken next would not be
    // the drawing the import has to preserve.
    ASSERT_TRUE(waitUntil([&] { return !screen->state().loading() && screen->state().lineId(); }));
    // The encoded form allows the whole drawing to be compared in one step after each attempt.
    const std::string before = screen->state().doc().encoded();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        picked = c.file;
        auto *button = window->findChild<QAbstractButton *>(u"layout-import-prokitchen-empty"_s);
        ASSERT_TRUE(waitUntil([&] { return button && button->isVisible(); }));
        QTest::mouseClick(button, Qt::LeftButton);
        // A wrong ending is refused at once, so its notice is read straight after the click. The
        // other file goes to the backend, so that branch waits until a message other than the
        // progress one appears.
        if (!c.notice.isEmpty())
            EXPECT_EQ(notice(), c.notice);
        else
            ASSERT_TRUE(waitUntil([this] {
                return !notice().isEmpty() && notice() != u"Reading the ProKitchen design…"_s;
            }));
        // Neither case may reach the review sheet, and the drawing must encode exactly as it did
        // before.
        EXPECT_FALSE(window->findChild<DesignImportSheet *>());
        EXPECT_EQ(screen->state().doc().encoded(), before);
    }
}

} // namespace designimportreviewtest
