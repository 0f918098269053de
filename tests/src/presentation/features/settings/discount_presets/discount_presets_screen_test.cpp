/*
 * Drives the discount presets screen with mouse and keyboard against a backend, and checks both
 * the widgets and what the backend then holds. A test signs in, opens a page and acts through the
 * fixture's helpers. What is done inside a dialog is passed in as a function, because the handler
 * that runs it must be set up before the dialog opens. Saving and reloading are asynchronous, so
 * results are polled for. The last test takes pictures of the page in three languages and two
 * widths.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "presentation/features/settings/discount_presets/discount_preset_dialog.h"
#include "presentation/features/settings/discount_presets/discount_presets_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/buttons/floating_action_button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace discountpresetsscreentest {

using settingstest::Json;
using testsupport::waitUntil;

class DiscountPresetsTest : public settingstest::SettingsScreenTest {
protected:
    Json storedPresets()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/discount-presets"_s))
            .data["data"];
    }

    static void click(QWidget *root, const QString &name)
    {
        auto *widget = root->findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // A disabled widget ignores a click, so wait until it can take one. A failed assertion
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(waitUntil([widget] { return widget->isVisible() && widget->isEnabled(); }))
            << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void retype(QWidget *root, const QString &name, const QString &text)
    {
        auto *field = root->findChild<ui::TextField *>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
        field->lineEdit()->selectAll();
        // Backspace removes the selection by itself, so an empty text would still clear the field;
        // keyClicks sends no key for it.
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Fills the dialog that `open` shows through `fill`, which submits it.
    void withDialog(
        const std::function<void()> &open, const std::function<void(DiscountPresetDialog *)> &fill)
    {
        // The handler holds this by reference, so the wait below must stay in this method: the
        // variable has to exist when the handler runs.
        bool filled = false;
        // Set up before open() runs, so that the dialog is caught even if open() blocks until it
        // closes.
        testsupport::whenShown<DiscountPresetDialog>([&](DiscountPresetDialog *dialog) {
            fill(dialog);
            filled = true;
        });
        open();
        ASSERT_TRUE(waitUntil([&] { return filled; }));
    }

    QString valueShown(const QString &id)
    {
        // Null while the row isn't there, for example during a reload; the empty string then lets
        // the callers go on polling.
        auto *label = window->findChild<QLabel *>(u"discountPresetValue-"_s + id);
        return label ? label->text() : QString();
    }
};

TEST_F(DiscountPresetsTest, APresetIsAddedEditedSwitchedOffAndDeleted)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    settingstest::clickHomeRow(window, u"Discounts"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"discountPresetsEmpty"_s); }));
    // With no presets the empty state's button is the way in, and the other add button stays
    // hidden until a preset exists.
    EXPECT_FALSE(find<QWidget>("discountPresetsAdd")->isVisible());

    // A blank name and a percentage past 100 are refused under their fields.
    withDialog([this] { click(window, u"emptyStateAction"_s); },
        [&](DiscountPresetDialog *dialog) {
            click(dialog, u"discountPresetSubmit"_s);
            EXPECT_EQ(dialog->findChild<ui::TextField *>(u"discountPresetName"_s)->errorText(),
                u"Name is required"_s);
            EXPECT_TRUE(dialog->isVisible());
            QTest::keyClicks(
                dialog->findChild<ui::TextField *>(u"discountPresetName"_s)->lineEdit(),
                u"Spring promo"_s);
            auto *type = dialog->findChild<QWidget *>(u"discountPresetType"_s);
            // Three quarters of the width lies in the right-hand part, which selects percentage;
            // one quarter, as in the edit below, selects fixed.
            QTest::mouseClick(
                type, Qt::LeftButton, {}, QPoint(type->width() * 3 / 4, type->height() / 2));
            retype(dialog, u"discountPresetValue"_s, u"100.5"_s);
            click(dialog, u"discountPresetSubmit"_s);
            EXPECT_EQ(dialog->findChild<ui::TextField *>(u"discountPresetValue"_s)->errorText(),
                u"Enter amount"_s);
            retype(dialog, u"discountPresetValue"_s, u"12.5"_s);
            click(dialog, u"discountPresetSubmit"_s);
        });
    ASSERT_TRUE(waitUntil([this] { return storedPresets().size() == 1; }));
    Json stored = storedPresets();
    EXPECT_EQ(stored[0]["name"], "Spring promo");
    EXPECT_EQ(stored[0]["type"], "percentage");
    EXPECT_EQ(stored[0]["value"], 12.5);
    EXPECT_EQ(stored[0]["is_active"], true);
    // Passes both when the key is absent and when it is null, as either means no colour.
    EXPECT_FALSE(stored[0].contains("color") && !stored[0]["color"].is_null());
    const QString id = QString::fromStdString(stored[0]["id"].get<std::string>());
    // The backend may have the preset before the table has reloaded, so the label is polled too;
    // 12.5 shows as 12.50%.
    ASSERT_TRUE(waitUntil([&] { return valueShown(id) == u"12.50%"; }))
        << valueShown(id).toStdString();
    EXPECT_TRUE(find<QWidget>("discountPresetsAdd")->isVisible());

    // A fixed amount above a hundred is taken; the colour a preset has stays.
    sendElsewhere("PUT", u"/discount-presets/"_s + id, Json { { "color", "#FFAA00" } });
    // The colour was just set by a separate request, so the dialog may still hold the preset
    // without it. The save must leave the colour out, or #FFAA00 could be overwritten.
    withDialog([&] { click(window, u"discountPresetName-"_s + id); },
        [&](DiscountPresetDialog *dialog) {
            EXPECT_EQ(
                dialog->findChild<ui::TextField *>(u"discountPresetValue"_s)->text(), u"12.5"_s);
            auto *type = dialog->findChild<QWidget *>(u"discountPresetType"_s);
            QTest::mouseClick(
                type, Qt::LeftButton, {}, QPoint(type->width() / 4, type->height() / 2));
            // The comma is read as the decimal point: 350,75 is stored as 350.75.
            retype(dialog, u"discountPresetValue"_s, u"350,75"_s);
            click(dialog, u"discountPresetSubmit"_s);
        });
    ASSERT_TRUE(waitUntil([&] { return valueShown(id) == u"$350.75"; }))
        << valueShown(id).toStdString();
    stored = storedPresets();
    EXPECT_EQ(stored[0]["type"], "fixed");
    EXPECT_EQ(stored[0]["value"], 350.75);
    EXPECT_EQ(stored[0]["color"], "#FFAA00");

    click(window, u"discountPresetStatus-"_s + id);
    ASSERT_TRUE(waitUntil([this] { return storedPresets()[0]["is_active"] == false; }));
    // The button is looked up on each poll, as a pointer kept from before would dangle if the row
    // were rebuilt.
    ASSERT_TRUE(waitUntil([&] {
        auto *status = window->findChild<QAbstractButton *>(u"discountPresetStatus-"_s + id);
        return status && status->text() == u"Inactive";
    }));

    // The false answer declines the confirmation, so the preset is still counted; the true one
    // deletes it.
    confirm([&] { click(window, u"discountPresetDelete-"_s + id); }, false);
    EXPECT_EQ(storedPresets().size(), 1U);
    confirm([&] { click(window, u"discountPresetDelete-"_s + id); }, true);
    ASSERT_TRUE(waitUntil([this] { return storedPresets().empty(); }));
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"discountPresetsEmpty"_s); }));
}

// A colleague deletes the preset while it is being edited: the refusal is told over the dialog,
// which stays with what was typed for another try.
TEST_F(DiscountPresetsTest, ARefusedSaveIsToldOverTheDialogThatKeepsWhatWasTyped)
{
    signInToBackend(true);
    const Json made
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->post(u"/discount-presets"_s,
                                         Json { { "name", "Builder" }, { "type", "fixed" },
                                             { "value", 250.0 }, { "is_active", true } }))
              .data["data"];
    // dump() puts quotes round a string and none round a number; removing them gives the bare id
    // in both cases.
    const QString id = QString::fromStdString(made["id"].dump()).remove(u'"');
    open(u"/settings/discount-presets"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QWidget *>(u"discountPresetName-"_s + id); }));
    // Deleted once the row is on screen, so the list still offers a preset that the backend no
    // longer has.
    sendElsewhere("DELETE", u"/discount-presets/"_s + id);

    // Turns null if the dialog is destroyed, so the checks below can tell a closed dialog from one
    // that stayed.
    QPointer<DiscountPresetDialog> shown;
    withDialog([&] { click(window, u"discountPresetName-"_s + id); },
        [&](DiscountPresetDialog *dialog) {
            retype(dialog, u"discountPresetName"_s, u"Builder 2027"_s);
            retype(dialog, u"discountPresetValue"_s, u"275.5"_s);
            click(dialog, u"discountPresetSubmit"_s);
            shown = dialog;
        });
    // The notice is sought in the dialog's own window, not in the main one.
    ASSERT_TRUE(waitUntil([&] {
        const ui::SnackBar *bar = shown ? ui::SnackBar::current(shown->window()) : nullptr;
        return bar && !bar->message().isEmpty();
    }));
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(
        shown->findChild<ui::TextField *>(u"discountPresetName"_s)->text(), u"Builder 2027"_s);
    EXPECT_EQ(shown->findChild<ui::TextField *>(u"discountPresetValue"_s)->text(), u"275.5"_s);
    // The button must be enabled again after the refusal, or there could be no second try.
    EXPECT_TRUE(waitUntil([&] {
        return shown->findChild<QAbstractButton *>(u"discountPresetSubmit"_s)->isEnabled();
    }));
    shown->reject();
}

TEST_F(DiscountPresetsTest, TheDiscountPagesRenderReadably)
{
    signInToBackend(true);
    // The preset at 10 percent is stored inactive, so the pictures show both states as well as
    // both types.
    for (const auto &[name, type, value] : { std::tuple { "Builder", "fixed", 250.0 },
             std::tuple { "Spring promo", "percentage", 12.5 },
             std::tuple { "Loyal client", "percentage", 10.0 } })
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/discount-presets"_s,
                                       Json { { "name", name }, { "type", type },
                                           { "value", value }, { "is_active", value != 10.0 } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 900) }) {
            open(u"/settings/discount-presets"_s, locale, size);
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"discountPresetsTable"_s); }));
            testsupport::settleLayouts();
            // The two letters of the language and the width keep the six names apart, as in
            // settings-discount-presets-pt-700.
            const QString picture = u"settings-discount-presets-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << picture.toStdString();
            render(picture);
        }
    }
}

} // namespace discountpresetsscreentest
