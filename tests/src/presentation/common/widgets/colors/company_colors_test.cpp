/*
 * Checks how company colours are read from settings JSON, edited in a form, and stored or removed
 * through the colour picker dialog. The first half tests plain functions and the form with tables
 * of cases. The second half opens the real dialog through ManagedPicker, whose callbacks record
 * the stored JSON and count the reloads. Those tests click through the dialogs that open in turn
 * and then compare the recorded updates. Storing goes through a coroutine, so they wait for its
 * effect before they look.
 */
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/widgets/colors/color_form_dialog.h"
#include "presentation/common/widgets/colors/company_colors.h"

#include "core/utils/json/opaque_json.h"

#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace companycolorstest {

TEST(CompanyColors, TheWholeListIsStoredUnderThePortalSettings)
{
    // Json is ordered_json, whose equality also heeds the order of keys, so "label" has to be
    // written before "hex".
    EXPECT_EQ(brandColorsUpdate({ { u"#123456"_s, u"Navy"_s } }),
        Json::parse(R"({"portal_settings":{"brand_colors":[{"label":"Navy","hex":"#123456"}]}})"));
}

struct OfferedCase {
    const char *name;
    const char *settings;
    QList<CompanyColor> colors;
};

class OfferedColorsTest : public testing::TestWithParam<OfferedCase> { };

TEST_P(OfferedColorsTest, AreTheBrandColoursElseThePortalsOwn)
{
    EXPECT_EQ(companyColorsOf(OpaqueJson(Json::parse(GetParam().settings))), GetParam().colors);
}

// A missing hex becomes black, but an empty one drops its entry. That list still counts as given,
// so primary_color is not asked and nothing is offered. Only an empty or absent list falls back to
// the portal's colours, labelled Primary and Accent. The number 3 is skipped, and an entry without
// a label gets an empty one.
INSTANTIATE_TEST_SUITE_P(Settings, OfferedColorsTest,
    testing::Values(OfferedCase { "missingHexIsBlack",
                        R"({"brand_colors":[{"hex":"#112233","label":"Navy"},{"label":"Ink"}]})",
                        { { u"#112233"_s, u"Navy"_s }, { u"#000000"_s, u"Ink"_s } } },
        OfferedCase { "emptyHexDroppedPortalNotAsked",
            R"({"brand_colors":[{"hex":""}],"primary_color":"#AA0000"})", {} },
        OfferedCase { "emptyListFallsBackToPortal",
            R"({"brand_colors":[],"primary_color":"#AA0000"})",
            { { u"#AA0000"_s, u"Primary"_s } } },
        OfferedCase { "primaryAndAccent", R"({"primary_color":"#AA0000","accent_color":"#00BB00"})",
            { { u"#AA0000"_s, u"Primary"_s }, { u"#00BB00"_s, u"Accent"_s } } },
        OfferedCase { "nonObjectsSkipped", R"({"brand_colors":[3,{"hex":"#010101"}]})",
            { { u"#010101"_s, QString() } } },
        OfferedCase { "noSettings", "null", {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct ReplacementCase {
    const char *name;
    const char *settings;
    // The expected update as JSON text; "null" parses to a JSON null and stands for nothing to
    // change.
    const char *changes;
};

class PortalReplacementTest : public testing::TestWithParam<ReplacementCase> { };

TEST_P(PortalReplacementTest, ChangesOnlyTheKeysUsingTheOldColour)
{
    const OpaqueJson settings(Json::parse(GetParam().settings));
    // The old colour is given in lower case with a hash, while the cases store it as "AB12CD" and
    // "#AB12CD" too. A match must therefore ignore both the case and the hash.
    EXPECT_EQ(portalColorReplacement(settings, u"#ab12cd"_s, u"#00FF00"_s),
        Json::parse(GetParam().changes));
}

// Keys that hold another colour stay out of the update: with two matches, accent_color "#111111"
// is not sent along.
INSTANTIATE_TEST_SUITE_P(Settings, PortalReplacementTest,
    testing::Values(ReplacementCase { "accentWithoutHash", R"({"accent_color":"AB12CD"})",
                        R"({"portal_settings":{"accent_color":"#00FF00"}})" },
        ReplacementCase { "twoKeys",
            R"({"primary_color":"#AB12CD","background_color":"#ab12cd","accent_color":"#111111"})",
            R"({"portal_settings":{"primary_color":"#00FF00","background_color":"#00FF00"}})" },
        ReplacementCase { "unused", R"({"accent_color":"#111111"})", "null" },
        ReplacementCase { "noSettings", "null", "null" }),
    [](const auto &info) { return std::string(info.param.name); });

struct FormCase {
    const char *name;
    QString label;
    QString hex;
    // Empty when confirm() is expected to refuse the input.
    std::optional<CompanyColor> result;
};

class ColorFormTest : public testing::TestWithParam<FormCase> { };

TEST_P(ColorFormTest, ConfirmsOnlyANamedSixDigitColour)
{
    ColorFormDialog form(AppLocalizations(u"en"_s), u"Save as company color"_s, {});
    // Typed as key events, so whatever filtering the fields do on input takes part in the result.
    QTest::keyClicks(form.labelField()->lineEdit(), GetParam().label);
    QTest::keyClicks(form.hexField()->lineEdit(), GetParam().hex);
    form.confirm();
    EXPECT_EQ(form.result(), GetParam().result);
}

// The name is trimmed and the hex gains its hash and capitals. In "#58xz6F7D9" the x and z are
// refused, which leaves 586F7D9, and the seventh digit is dropped, giving #586F7D. Five digits or
// a name of blanks gives no result.
INSTANTIATE_TEST_SUITE_P(Inputs, ColorFormTest,
    testing::Values(
        FormCase { "stored", u" Navy "_s, u"586f7d"_s, CompanyColor { u"#586F7D"_s, u"Navy"_s } },
        FormCase { "blankName", u"   "_s, u"#586F7D"_s, std::nullopt },
        FormCase { "fiveHexCharacters", u"Navy"_s, u"586f7"_s, std::nullopt },
        FormCase { "otherCharactersFiltered", u"Navy"_s, u"#58xz6F7D9"_s,
            CompanyColor { u"#586F7D"_s, u"Navy"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// Keeps each change the dialog stores, as the company's holder would send it.
class StoredCompanyChanges {
public:
    // Both parameters are taken by value, so they live in the coroutine's own frame. Nothing is
    // awaited, so the update is recorded without a suspension.
    QCoro::Task<void> store(QString, Json data)
    {
        updates.push_back(data);
        co_return;
    }

    // Kept in the order of the calls, which the replacing test relies on when it checks the first
    // and second update.
    std::vector<Json> updates;
};

QList<CompanyColor> namedColors(int count)
{
    QList<CompanyColor> colors;
    // The number is padded to two decimal digits, so index 19 gives "#000019" and "C19". Up to 100
    // colours the hex keeps six digits and each entry stays distinct.
    for (int i = 0; i < count; ++i)
        colors.append({ u"#0000%1"_s.arg(i, 2, 10, QChar(u'0')), u"C%1"_s.arg(i) });
    return colors;
}

// Opens the dialog for a company on a window of its own and keeps what the tests inspect
// afterwards. The callbacks capture this, so the object must stay where it is for as long as the
// dialog may call them.
class ManagedPicker {
public:
    ManagedPicker(QList<CompanyColor> colors, const char *portal = "null")
    {
        window.resize(900, 800);
        window.show();
        dialog = UnifiedColorPickerDialog::show(&window, AppLocalizations(u"en"_s),
            { .colorHex = u"#1976D2"_s,
                .companyColors = std::move(colors),
                .companyId = u"7"_s,
                .portalSettings = OpaqueJson(Json::parse(portal)),
                .storeChanges
                = [this](QString id, Json data) { return repository->store(std::move(id), data); },
                .onCompanyChanged = [this] { ++reloads; } });
        // Lets events already queued by the opening run before a test starts to click.
        QApplication::processEvents();
    }

    // Dialogs are looked up among the application's top-level widgets by object name. Hidden ones
    // are passed over, since a closed dialog may still exist. The result is null when nothing
    // matches or the match is not a T.
    template <typename T> T *top(const QString &name) const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name && widget->isVisible())
                return qobject_cast<T *>(widget);
        }
        return nullptr;
    }

    void pressIn(QWidget *dialog, const QString &text)
    {
        for (auto *button : dialog->findChildren<QAbstractButton *>()) {
            // A prefix is enough, so a button may carry more text after the wanted name; the first
            // match is clicked.
            if (button->text().startsWith(text)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // FAIL() needs a function that returns void, and it leaves only this helper: the calling
        // test goes on to its next check.
        FAIL() << text.toStdString();
    }

    QWidget window;
    std::shared_ptr<StoredCompanyChanges> repository = std::make_shared<StoredCompanyChanges>();
    // Turns null by itself if the dialog is deleted, so it never dangles.
    QPointer<UnifiedColorPickerDialog> dialog;
    int reloads = 0;
};

TEST(UnifiedColorPickerCompanyColors, AddingIsPossibleUpToTwenty)
{
    ManagedPicker full(namedColors(20));
    EXPECT_FALSE(full.dialog->addButton()->isEnabled());
    // Closed before the second picker opens, so that the lookups by name below concern that one's
    // dialogs.
    full.dialog->close();

    ManagedPicker f(namedColors(19));
    ASSERT_TRUE(f.dialog->addButton()->isEnabled());
    QTest::mouseClick(f.dialog->addButton(), Qt::LeftButton);
    auto *form = f.top<ColorFormDialog>(u"colorFormDialog"_s);
    ASSERT_NE(form, nullptr);
    // The form starts with the picker's current colour, so only the name has to be typed.
    EXPECT_EQ(form->hexField()->text(), u"#1976D2"_s);
    QTest::keyClicks(form->labelField()->lineEdit(), u"Sky"_s);
    f.pressIn(form, u"Confirm"_s);
    // The reload callback is the last sign of a finished save, so the recorded update is read only
    // after it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return f.reloads == 1; }));
    ASSERT_EQ(f.repository->updates.size(), 1u);
    const Json &stored = f.repository->updates[0]["portal_settings"]["brand_colors"];
    // An update carries the whole list and not just the addition: 19 existing colours plus the new
    // one, which goes last.
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.back(), Json::parse(R"({"label":"Sky","hex":"#1976D2"})"));
    EXPECT_FALSE(f.dialog->isSaving());
}

TEST(UnifiedColorPickerCompanyColors, ReplacingAnAccentColourThenRemovingIt)
{
    // The accent is written without a hash and in lower case, yet it must be recognised as Plum's
    // #AB12CD.
    ManagedPicker f({ { u"#AB12CD"_s, u"Plum"_s }, { u"#00FF00"_s, u"Lime"_s } },
        R"({"accent_color":"ab12cd"})");
    f.dialog->confirmRemoveColor(0);
    auto *warning = f.top<ui::Dialog>(u"colorInUseDialog"_s);
    ASSERT_NE(warning, nullptr);
    f.pressIn(warning, u"Replace"_s);
    auto *picker = f.top<ui::Dialog>(u"replacementPicker"_s);
    ASSERT_NE(picker, nullptr);
    f.pressIn(picker, u"Lime"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return f.reloads == 1; }));
    // Two updates for a single reload: first the portal's accent moves to Lime, then the list is
    // stored without Plum. The order matters, as the portal would otherwise point for a time at a
    // colour no longer listed.
    ASSERT_EQ(f.repository->updates.size(), 2u);
    EXPECT_EQ(
        f.repository->updates[0], Json::parse(R"({"portal_settings":{"accent_color":"#00FF00"}})"));
    EXPECT_EQ(f.repository->updates[1]["portal_settings"]["brand_colors"].size(), 1u);
}

TEST(UnifiedColorPickerCompanyColors, ClosingTheWarningChangesNothing)
{
    ManagedPicker f({ { u"#AB12CD"_s, u"Plum"_s } }, R"({"primary_color":"#AB12CD"})");
    f.dialog->confirmRemoveColor(0);
    auto *warning = f.top<ui::Dialog>(u"colorInUseDialog"_s);
    ASSERT_NE(warning, nullptr);
    warning->reject();
    // Gives queued work the chance to run; without it an empty list of updates would prove little.
    QApplication::processEvents();
    EXPECT_TRUE(f.repository->updates.empty());
}

// How the colour-in-use question is left, and whether the colour is then removed.
struct InUseExit {
    const char *name;
    // Gets the open warning and leaves it by one route.
    testsupport::CaseCall<void(QDialog *)> leave;
    bool removed;
};

class ColorInUseExits : public testing::TestWithParam<InUseExit> { };

// The colour is in use as the portal's background, so the removal always raises the warning first.
// Of the three exits, one goes on to store an update and the other two must store nothing.
TEST_P(ColorInUseExits, OnlyRemoveAnywayRemovesAtOnce)
{
    ManagedPicker f({ { u"#AB12CD"_s, u"Plum"_s } }, R"({"background_color":"#ab12cd"})");
    f.dialog->confirmRemoveColor(0);
    auto *warning = f.top<ui::Dialog>(u"colorInUseDialog"_s);
    ASSERT_NE(warning, nullptr);
    GetParam().leave(warning);
    if (GetParam().removed) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return !f.repository->updates.empty(); }));
        // Plum was the only colour, so the stored list is present but empty.
        EXPECT_TRUE(f.repository->updates.back()["portal_settings"]["brand_colors"].empty());
        // The portal keeps its colour.
        EXPECT_FALSE(f.repository->updates.back()["portal_settings"].contains("background_color"));
        return;
    }
    QApplication::processEvents();
    EXPECT_TRUE(f.repository->updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Exits, ColorInUseExits,
    testing::Values(InUseExit { "closeButton",
                        [](QDialog *dialog) {
                            QTest::mouseClick(
                                dialog->findChild<QAbstractButton *>(u"colorInUseClose"_s),
                                Qt::LeftButton);
                        },
                        false },
        InUseExit {
            "escape", [](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, false },
        InUseExit { "removeAnyway",
            [](QDialog *dialog) {
                QTest::mouseClick(
                    dialog->findChild<QAbstractButton *>(u"colorInUseRemove"_s), Qt::LeftButton);
            },
            true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnifiedColorPickerCompanyColors, WithoutACompanyThereIsNothingToManage)
{
    QWidget window;
    window.show();
    auto *dialog = UnifiedColorPickerDialog::show(
        &window, AppLocalizations(u"en"_s), { .colorHex = u"#1976D2"_s });
    // Without a company id the buttons are not created at all, so the accessors return null rather
    // than a disabled button.
    EXPECT_EQ(dialog->addButton(), nullptr);
    EXPECT_EQ(dialog->manageButton(), nullptr);
    dialog->close();
}

} // namespace companycolorstest
