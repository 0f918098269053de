// Renders a gallery of the shared form fields in both themes and the three languages into PNG
// files, for people to look at: build/ui-renders/form-fields-*.png.

#include "core/theme/hex_color.h"
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/rows/info_row_inline.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"

#include "ui/buttons/chip.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::renderFolder;

namespace formfieldsrendertest {

// Side by side on a wide window, one under the other on a narrow one.
QWidget *galleryRow(bool narrow, std::initializer_list<QWidget *> widgets)
{
    // Has no parent yet; the page's layout takes it over when the row is added, and the box in
    // turn becomes the parent of the widgets.
    auto *box = new QWidget;
    auto *layout = new QBoxLayout(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    // Without margins of its own the row lines up with the widgets placed directly on the page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // The equal stretch shares the width evenly between the fields of a wide row.
    for (QWidget *widget : widgets)
        layout->addWidget(widget, 1);
    return box;
}

QList<DropdownItem> stageItems()
{
    // Value, text, icon name and colour of an entry. QColor ignores the alpha of such a number and
    // makes the colour opaque. Seven entries are enough for the menu to show its search box.
    return { { u"lead"_s, u"Lead"_s, u"flag"_s, QColor(0x1976D2) },
        { u"measure"_s, u"Measurement"_s, u"straighten"_s, QColor(0x388E3C) },
        { u"quote"_s, u"Quote sent"_s, u"request_quote"_s, QColor(0xF57C00) },
        { u"won"_s, u"Won"_s, u"emoji_events"_s, QColor(0x7B1FA2) },
        { u"install"_s, u"Installation"_s, u"handyman"_s, QColor(0x00796B) },
        { u"done"_s, u"Completed"_s, u"check_circle"_s, QColor(0x455A64) },
        { u"lost"_s, u"Lost"_s, u"cancel"_s, QColor(0xD32F2F) } };
}

// Builds the whole page for the theme in force at the call, so the theme must be applied first.
// The page owns all the fields; menuField must not be null and receives a pointer into the page,
// valid only while the page lives.
std::unique_ptr<QWidget> galleryPage(
    const AppLocalizations &l10n, bool narrow, AppDropdownField **menuField)
{
    auto page = std::make_unique<QWidget>();
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    // The colour is looked up once and stored in the palette, so a page built under one theme
    // would keep that ground after a switch.
    palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
    page->setPalette(palette);
    auto *layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);

    const QList<QWidget *> chips { SearchFilterPanel::groupIcon(u"payments"_s),
        SearchFilterPanel::filterChip(u"Paid"_s, true),
        SearchFilterPanel::filterChip(u"Pending"_s, false) };
    layout->addWidget(new SearchFilterPanel(
        l10n, { .hintText = u"Search payments"_s, .filters = chips, .hasActiveFilters = true }));
    layout->addWidget(new FormSectionHeader(u"Client"_s, u"Who the project is for"_s));

    auto *name = AppFormField::name(u"Name"_s, [] { return u"Name is required"_s; });
    // The field is still empty, so validating it puts the required message into the picture.
    name->validate();
    auto *email = AppFormField::email({});
    email->setText(u"ana@birch.example"_s);
    auto *password = AppFormField::password(u"Password"_s, {});
    password->setText(u"secret"_s);
    layout->addWidget(galleryRow(narrow, { name, email, password }));

    auto *stage = new AppDropdownField(l10n, u"Stage"_s);
    stage->setItems(stageItems());
    stage->setValue(u"measure"_s);
    // Stores the pick as a form would. A dropdown without a callback is disabled, which is why the
    // next one gets a callback too, though it does nothing.
    stage->setOnChanged([stage](const QVariant &value) { stage->setValue(value); });
    // No value is set, so this one is drawn with its label at rest. It is also the field whose
    // menu the test opens.
    auto *empty = new AppDropdownField(l10n, u"Payment method"_s);
    empty->setItems(stageItems());
    empty->setOnChanged([](const QVariant &) {});
    *menuField = empty;
    auto *search = new SearchField(u"Search clients"_s);
    search->setText(u"Birch"_s);
    layout->addWidget(galleryRow(narrow, { stage, empty, search }));

    auto *money = new AppFormField({ .label = u"Amount"_s,
        .inputFormatters = { std::make_shared<CurrencyInputFormatter>(u"USD"_s) } });
    // The text is written by the same class that filters the field, so it already has the form the
    // filter expects: 1234.5 becomes 1,234.50 in English.
    money->setText(CurrencyInputFormatter::format(u"USD"_s, 1234.5));
    auto *quantity = new AppFormField({ .label = u"Quantity"_s,
        .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0, 100) } });
    quantity->setText(u"12.5"_s);
    auto *phone = new PhoneInputField(
        l10n, { .label = u"Phone"_s, .caption = u"Mobile"_s, .initialValue = u"+5511987654321"_s });
    layout->addWidget(galleryRow(narrow, { money, quantity, phone }));

    // Shows a chosen text with the option to clear it, next to a project field with nothing
    // chosen. Neither is given items, as the gallery never opens them.
    auto *client = new SearchableDropdownField(l10n,
        { .label = u"Client"_s,
            .hint = u"Select a client"_s,
            .prefixIcon = u"person_outline"_s,
            .displayText = u"Birch Ltd"_s,
            .allowClear = true });
    auto *project = new SearchableDropdownField(
        l10n, { .label = u"Project"_s, .hint = u"Select a project"_s, .prefixIcon = u"folder"_s });
    auto *activity = new ActivityTypeField(
        l10n, u"Activity type"_s, ActivityTypeLookup(), {}, u"install"_s, {});
    layout->addWidget(galleryRow(narrow, { client, project, activity }));

    // Today is a fixed date, so the pictures do not change with the day the test runs. The range
    // has a start and no end, which shows the half-filled state.
    auto *range = new DateRangeField(l10n, [] { return QDate(2026, 3, 5); });
    range->setRange(QDate(2026, 3, 5), std::nullopt);
    layout->addWidget(galleryRow(
        narrow, { range, new InfoRowInline(u"Invoice"_s, u"INV-2026-014"_s, u"receipt_long"_s) }));

    auto *swatches = new QWidget;
    auto *swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    for (const QString &hex : { u"#586F7D"_s, u"#4A7C59"_s, u"#F5F5F5"_s, u"#1976D2"_s }) {
        // The flag is true for the palest of the four colours only, so one picture holds both
        // states.
        swatchRow->addWidget(new ColorSwatchTile(colorFromHex(hex), hex == u"#F5F5F5"_s, 36));
    }
    swatchRow->addWidget(new ColorSwatchTile(colorFromHex(u"#D32F2F"_s), true, 40,
        ColorSwatchTile::Shape::circle, ui::theme().colors.onSurface));
    swatchRow->addStretch();
    layout->addWidget(swatches);
    // Takes up the spare height of the page, so the rows are not pulled apart.
    layout->addStretch();
    return page;
}

struct GalleryCase {
    const char *name;
    ui::Brightness brightness;
    const char *language;
    const char *country;
    // Comes last and has a default, so the wide cases can leave it out; 500 falls under the limit
    // of 600 and gives the narrow page.
    int width = 1280;
};

class FormFieldsRender : public testing::TestWithParam<GalleryCase> {
protected:
    // The theme is shared by the whole process, so a dark case must not leave it to the tests that
    // follow. TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(FormFieldsRender, GalleryIntoPngFiles)
{
    const GalleryCase &c = GetParam();
    testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
    // Declared before the page, so it is destroyed after it.
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    AppDropdownField *menuField = nullptr;
    const bool narrow = c.width < 600;
    const std::unique_ptr<QWidget> page = galleryPage(l10n, narrow, &menuField);
    // One field under the other needs more height, so the narrow page gets 1500 instead of 860.
    page->resize(c.width, narrow ? 1500 : 860);
    page->show();
    // Layout and colours are settled only once the window is on screen and its pending events are
    // handled; a picture taken earlier could catch the page half arranged.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QApplication::processEvents();
    const QString stem = renderFolder() + u"/form-fields-"_s + QString::fromLatin1(c.name);
    // save picks the format from the suffix and returns false when the file cannot be written, for
    // instance when the folder is missing.
    ASSERT_TRUE(page->grab().toImage().save(stem + u".png"_s));
    const QStringList unreadable = testsupport::unreadableTexts(page.get());
    // Reports the texts that are hard to read without ending the test, so the picture of the menu
    // is still made.
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();

    // Opened only after the plain picture and the contrast check, so neither includes the menu.
    // The overlay lies inside the page, so grabbing the page again draws it as well.
    menuField->showPopup();
    QApplication::processEvents();
    ASSERT_NE(menuField->overlay(), nullptr);
    ASSERT_TRUE(page->grab().toImage().save(stem + u"-menu.png"_s));
}

// The name serves as test name and as part of the file name, as in
// form-fields-dark_pt_500-menu.png, so a repeated one would overwrite pictures. Both themes run in
// all three languages at full width; the narrow layout gets one case per language.
INSTANTIATE_TEST_SUITE_P(Themes, FormFieldsRender,
    testing::Values(GalleryCase { "light_en", ui::Brightness::Light, "en", "US" },
        GalleryCase { "dark_en", ui::Brightness::Dark, "en", "US" },
        GalleryCase { "light_pt", ui::Brightness::Light, "pt", "BR" },
        GalleryCase { "dark_pt", ui::Brightness::Dark, "pt", "BR" },
        GalleryCase { "light_es", ui::Brightness::Light, "es", "ES" },
        GalleryCase { "dark_es", ui::Brightness::Dark, "es", "ES" },
        GalleryCase { "light_en_500", ui::Brightness::Light, "en", "US", 500 },
        GalleryCase { "dark_pt_500", ui::Brightness::Dark, "pt", "BR", 500 },
        GalleryCase { "light_es_500", ui::Brightness::Light, "es", "ES", 500 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace formfieldsrendertest
