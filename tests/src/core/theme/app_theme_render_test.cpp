// Renders a sample page of components in the application's themes into PNG files, for people to
// look at: build/ui-renders/app-theme-*.png.

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include "looks_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testsupport::renderFolder;

namespace {

// Puts the widgets side by side, with the trailing stretch taking the spare width so that they
// keep to the left. Adding a widget to the layout makes it a child of the box, which then deletes
// it; the box itself has no parent until the caller adds it to a layout.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return box;
}

QLabel *text(const QString &content, const ui::TextStyle &style)
{
    auto *label = new QLabel(content);
    label->setFont(ui::theme().font(style));
    QPalette palette = label->palette();
    // Styles of the light theme carry no colour of their own, so they fall back to the scheme's
    // onSurface; dark styles bring theirs.
    palette.setColor(QPalette::WindowText, style.color.value_or(ui::theme().colors.onSurface));
    label->setPalette(palette);
    return label;
}

// A page as the application shows it: transparent over the ground of the brightness.
std::unique_ptr<QWidget> samplePage()
{
    // The page takes its fonts and colours from the theme in force while it is built, so a theme
    // applied later would not reach the labels made by text().
    const ui::Theme &t = ui::theme();
    auto page = std::make_unique<QWidget>();
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, TvColors::of(t)[u"ground"]);
    page->setPalette(palette);
    auto *layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(14);

    layout->addWidget(text(u"Oak Street kitchen"_s, t.text.displaySmall));
    layout->addWidget(text(u"Quote 2026-014 · measured on 3 May"_s, t.text.titleMedium));
    layout->addWidget(
        text(u"Body text of a project note, as the editor shows it."_s, t.text.bodyMedium));
    layout->addWidget(text(u"Helper text in the small body style"_s, t.text.bodySmall));

    using V = ui::Button::Variant;
    auto *elevated = new ui::Button(u"Elevated"_s, V::Elevated);
    // The three object names are how the test finds these widgets again to measure their colours;
    // a renamed one fails the null check there.
    elevated->setObjectName(u"sampleElevated"_s);
    auto *outlined = new ui::Button(u"Outlined"_s, V::Outlined);
    outlined->setObjectName(u"sampleOutlined"_s);
    auto *fab = new ui::FloatingActionButton(u"add"_s);
    fab->setObjectName(u"sampleFab"_s);
    layout->addWidget(row({ elevated, new ui::Button(u"Filled"_s),
        new ui::Button(u"Tonal"_s, V::Tonal), outlined, new ui::Button(u"Text"_s, V::Text), fab }));

    auto *name = new ui::TextField(u"Client name"_s);
    name->setHelperText(u"As it appears on invoices"_s);
    auto *amount = new ui::TextField(u"Amount"_s);
    amount->setText(u"1250.00"_s);
    amount->setPrefixText(u"$"_s);
    auto *email = new ui::TextField(u"E-mail"_s);
    // The incomplete address goes with the error text, so that the picture shows a filled field in
    // its error state beside one with helper text and one with a prefix.
    email->setText(u"someone@"_s);
    email->setErrorText(u"Enter a complete e-mail address"_s);
    layout->addWidget(row({ name, amount, email }));

    auto *selected = new ui::Chip(u"Measured"_s, ui::Chip::Kind::Filter);
    selected->setChecked(true);
    auto *action = new ui::Chip(u"Schedule"_s, ui::Chip::Kind::Action);
    action->setIconName(u"event"_s);
    auto *segments = new ui::SegmentedButton;
    segments->addSegment(u"Day"_s);
    segments->addSegment(u"Week"_s);
    segments->addSegment(u"Month"_s);
    segments->setSelected({ 1 });
    auto *radio = new ui::RadioButton(u"Paid"_s);
    radio->setChecked(true);
    auto *on = new ui::Switch(u"Notify"_s);
    on->setChecked(true);
    layout->addWidget(row({ new ui::Chip(u"Lead"_s, ui::Chip::Kind::Filter), selected, action,
        segments, radio, new ui::RadioButton(u"Open"_s), on }));

    auto *card = new ui::Card;
    auto *tile = new ui::ListTile(u"Birch Ltd"_s, u"Lisbon · 3 projects"_s);
    tile->setLeadingIcon(u"kitchen"_s);
    tile->setTrailingText(u"2 d"_s);
    card->contentLayout()->addWidget(tile);
    card->contentLayout()->addWidget(new ui::Divider);
    auto *second = new ui::ListTile(u"Ash Homes"_s, u"Faro · installation on Friday"_s);
    second->setLeadingIcon(u"local_shipping"_s);
    card->contentLayout()->addWidget(second);
    card->setFixedWidth(420);
    layout->addWidget(row({ card }));
    layout->addStretch();
    return page;
}

// One picture to draw. An empty seed asks for the brand's own scheme, the two scales multiply
// paddings and corner radii, and the name goes into both the file name and the test name.
struct RenderCase {
    const char *name;
    std::optional<QColor> seed;
    ui::Brightness brightness;
    double paddingScale;
    double radiusScale;
};

class AppThemeRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme is shared by the whole process, so it is put back here, where it also happens
    // after an assertion has ended the test body early.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(AppThemeRender, SamplePageIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // Comes before samplePage(), which reads the theme as it builds the widgets.
    ui::applyTheme(c.brightness == ui::Brightness::Dark
            ? AppTheme::darkTheme(c.seed, c.paddingScale, c.radiusScale)
            : AppTheme::lightTheme(c.seed, c.paddingScale, c.radiusScale));
    const std::unique_ptr<QWidget> page = samplePage();
    // The width is the same for each picture, while the height follows the content, so larger
    // paddings lengthen the page instead of squeezing it.
    page->resize(1000, page->sizeHint().height());
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // Showing the page posts layout and paint events; handling them first lets the picture and the
    // positions measured below agree.
    QApplication::processEvents();
    const QImage image = page->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString file
        = renderFolder() + u"/app-theme-"_s + QString::fromLatin1(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    // Checked on the live page after the picture is saved, so a failure leaves a file to look at
    // and its message lists the texts.
    const QStringList unreadable = testsupport::unreadableTexts(page.get());
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();

    // The brand's own components keep the brand's colours whatever the seed, as drawn.
    const bool dark = c.brightness == ui::Brightness::Dark;
    // The ocean cases expect these same values: their seed changes the scheme, but not the buttons
    // that carry the brand.
    const QRgb brand = dark ? 0xFFD8A945 : 0xFF22384F;
    // The outlined button is judged by its fill rather than its thin border, so its expected
    // colour is the dark ground or white instead of the brand colour.
    for (const auto &[name, colour] :
        { std::pair { "sampleElevated", brand }, std::pair { "sampleFab", brand },
            std::pair { "sampleOutlined", dark ? QRgb(0xFF0F1A26) : QRgb(0xFFFFFFFF) } }) {
        const auto *widget = page->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        // Moves the widget's rectangle into the page's coordinates. They are used directly as
        // pixel positions in the picture, which holds at a device pixel ratio of 1.
        const QRect area(widget->mapTo(page.get(), QPoint()), widget->size());
        // The rest of the area goes to the label or icon, the rounded corners and the smoothed
        // edges. In a button of 100 by 40, more than 1600 of the 4000 pixels must match.
        EXPECT_GT(testsupport::shareOf(image, area, colour), 0.4)
            << name << " is not mostly " << QColor(colour).name().toStdString();
    }
}

// The brand and ocean schemes are each drawn in both modes; the last case keeps the brand's light
// scheme and changes only the scales, to tight paddings and very round corners.
INSTANTIATE_TEST_SUITE_P(Themes, AppThemeRender,
    testing::Values(RenderCase { "brand-light", std::nullopt, ui::Brightness::Light, 1, 1 },
        RenderCase { "brand-dark", std::nullopt, ui::Brightness::Dark, 1, 1 },
        RenderCase { "ocean-light", QColor::fromRgba(0xFF2E6B8A), ui::Brightness::Light, 1, 1 },
        RenderCase { "ocean-dark", QColor::fromRgba(0xFF2E6B8A), ui::Brightness::Dark, 1, 1 },
        RenderCase { "dense-round-light", std::nullopt, ui::Brightness::Light, 0.75, 2.5 }),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so brand-light becomes
        // brand_light here, while its file keeps the hyphen.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
