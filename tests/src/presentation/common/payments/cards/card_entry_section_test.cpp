/*
 * Builds the card entry section in a real window and checks its layout, its texts and how the
 * focus moves between its fields. The fixture makes a section of a given width, lets the queued
 * work run and hands it to the test, which reads positions or drives the fields through
 * `fields()`. A second, parameterised suite fills the form in several languages, widths and
 * themes, saves a picture of each and checks that its texts can be read.
 */
#include "presentation/common/payments/cards/card_entry_section.h"
#include "presentation/common/payments/cards/card_fields.h"
#include "presentation/common/payments/cards/card_scanner.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/cards/card_preview.h"
#include "presentation/common/widgets/fields/app_form_field.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "ui/theme_controller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cardentrysectiontest {

// The window outlives every section made in a test, and the sections are its children, so a test
// need not delete them.
class CardEntrySectionTest : public testing::Test {
protected:
    // Queued work runs before the section is returned, so that its layout has settled when a test
    // reads positions from it.
    CardEntrySection *section(std::optional<QString> gateway, int width)
    {
        auto *made
            = new CardEntrySection(AppLocalizations::of(&window), std::move(gateway), &window);
        made->resize(width, 700);
        window.resize(width, 700);
        window.show();
        made->show();
        testsupport::runQueuedWork();
        return made;
    }
    // The label is found by its object name, so renaming it in the section breaks this lookup.
    static QString storedBy(const CardEntrySection *made)
    {
        return made->findChild<QLabel *>(u"cardEntryStoredBy"_s)->text();
    }

    QWidget window;
    // Declared after `window`, whose address it takes: members are destroyed in reverse order, so
    // the scope goes first. The fixed language lets tests compare English texts.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

// At 600 the picture stands right of the fields; one unit less, above them.
TEST_F(CardEntrySectionTest, PutsThePictureBesideTheFieldsFromSixHundredOn)
{
    for (const auto &[width, beside] : { std::pair { 599, false }, std::pair { 600, true } }) {
        CardEntrySection *made = section(std::nullopt, width);
        // `geometry()` is relative to each widget's own parent, so only the sizes are taken from
        // it. `mapTo` gives both positions in the section's coordinates, where they can be
        // compared.
        const QRect preview = made->findChild<CardPreview *>()->geometry();
        const QRect number = made->fields().number->geometry();
        const QPoint numberAt = made->fields().number->mapTo(made, QPoint());
        const QPoint previewAt = made->findChild<CardPreview *>()->mapTo(made, QPoint());
        // Beside means that the picture starts beyond the middle of the number field. Above means
        // that it ends no lower than the field's top: an end at 200 over a field at 200 passes
        // (200 < 201), an end at 201 does not.
        if (beside)
            EXPECT_GT(previewAt.x(), numberAt.x() + number.width() / 2) << width;
        else
            EXPECT_LT(previewAt.y() + preview.height(), numberAt.y() + 1) << width;
        // Removed before the next width, so that the window holds one section at a time.
        delete made;
    }
}

TEST_F(CardEntrySectionTest, NamesWhoKeepsTheCardOnlyWhenKnown)
{
    EXPECT_EQ(storedBy(section(std::nullopt, 700)), u"Securely stored by the payment processor"_s);
    EXPECT_EQ(storedBy(section(u"Helcim"_s, 700)),
        u"Securely stored by the payment processor (Helcim)"_s);
}

// A scan with only a number fills it in groups and leaves the rest as typed.
TEST_F(CardEntrySectionTest, AScannedNumberIsFilledInGroupsAndTheCodeIsNext)
{
    CardEntrySection *made = section(std::nullopt, 700);
    CardFields &fields = made->fields();
    fields.name->setText(u"Ana Lima"_s);
    fields.month->setText(u"04"_s);
    // Name and month were set beforehand, so an absent value that cleared its field would show up
    // below.
    fields.fill({ .number = u"4111111111111111"_s,
        .cardholderName = std::nullopt,
        .month = std::nullopt,
        .year = std::nullopt });
    EXPECT_EQ(fields.number->text(), u"4111 1111 1111 1111"_s);
    EXPECT_EQ(fields.name->text(), u"Ana Lima"_s);
    EXPECT_EQ(fields.month->text(), u"04"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return fields.cvv->lineEdit()->hasFocus(); }));
}

// Typing a month full moves to the year, and a year full to the code; filling does not.
TEST_F(CardEntrySectionTest, AFullMonthOrYearTypedMovesOn)
{
    CardEntrySection *made = section(std::nullopt, 700);
    CardFields &fields = made->fields();
    // Qt gives keyboard focus only to widgets of the active window; without this the focus checks
    // could not succeed.
    window.activateWindow();
    fields.month->lineEdit()->setFocus();
    // Real key events are sent here, since `setText` counts as filling and must not move the
    // focus.
    QTest::keyClicks(fields.month->lineEdit(), u"04"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return fields.year->lineEdit()->hasFocus(); }));
    QTest::keyClicks(fields.year->lineEdit(), u"2031"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return fields.cvv->lineEdit()->hasFocus(); }));
    // The counter-check: the focus returns to the month, the year is filled by code with four
    // digits, and the focus must stay where it is.
    fields.month->lineEdit()->setFocus();
    fields.year->setText(u"2032"_s);
    EXPECT_TRUE(fields.month->lineEdit()->hasFocus());
}

// `language` is a locale name as `QLocale` reads it, such as "pt_BR".
struct LookCase {
    int width;
    bool dark;
    const char *language;
};

class CardEntryLook : public testing::TestWithParam<LookCase> {
protected:
    // The theme is set for the whole application, so a dark case would otherwise colour the tests
    // that follow. A destructor also runs after a failed assertion.
    ~CardEntryLook() override { ui::applyTheme(ui::Theme::light()); }
};

// build/ui-renders/card-entry-<width>-<language>-<theme>.png, every text readable.
TEST_P(CardEntryLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    QWidget window;
    // The language must be in place before `AppLocalizations::of(&window)` looks up the texts.
    new LocalizationScope(&window, QLocale(QString::fromLatin1(c.language)));
    auto *made = new CardEntrySection(AppLocalizations::of(&window), u"Helcim"_s, &window);
    window.resize(c.width, 720);
    made->resize(window.size());
    window.show();
    CardFields &fields = made->fields();
    fields.name->setText(u"Ana Lima"_s);
    fields.number->setText(u"4111 1111 1111 1111"_s);
    fields.month->setText(u"04"_s);
    fields.year->setText(u"2031"_s);
    // Both waits come before the picture is taken, which would otherwise show a half-finished
    // layout or animation.
    testsupport::runQueuedWork();
    testsupport::finishAnimations(window);
    // For example "card-entry-1280-pt_BR-dark"; all three parts are needed to keep the cases from
    // overwriting each other's picture.
    const QString name = u"card-entry-%1-%2-%3"_s.arg(c.width)
                             .arg(QString::fromLatin1(c.language))
                             .arg(c.dark ? u"dark"_s : u"light"_s);
    ASSERT_TRUE(
        window.grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
    const QStringList unreadable = testsupport::unreadableTexts(&window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

// Six of the twelve combinations: each language appears at both widths, once light and once dark.
INSTANTIATE_TEST_SUITE_P(Looks, CardEntryLook,
    testing::Values(LookCase { 1280, false, "en" }, LookCase { 1280, true, "pt_BR" },
        LookCase { 1280, false, "es" }, LookCase { 500, true, "en" },
        LookCase { 500, false, "pt_BR" }, LookCase { 500, true, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + info.param.language
            + (info.param.dark ? "_dark" : "_light");
    });

} // namespace cardentrysectiontest
