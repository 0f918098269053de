/*
 * Drives the buttons and chips with simulated mouse and keyboard input and compares their colours,
 * state layers, signals and sizes with the current theme. Most widgets are placed in the fixture's
 * window, while tests that only read colours or size hints build them on the stack. Tests with a
 * changed theme apply it before building the widgets they expect to follow it. A few tests go down
 * to painted pixels, where no getter would show the result.
 */
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/painting.h"

#include "support/wait.h"
#include "ui_test_host.h"

#include <QButtonGroup>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

using Role = QColor ui::ColorScheme::*;

// The roles are pointers to members of ColorScheme, not colours, so the table needs no theme when
// it is built; the test resolves them against the theme in force when it runs.
struct VariantCase {
    const char *name;
    ui::Button::Variant variant;
    Role container; // null: transparent
    Role content;
};

class ButtonVariant : public UiTest, public testing::WithParamInterface<VariantCase> { };

TEST_P(ButtonVariant, TakesTheSchemesRoles)
{
    const VariantCase &c = GetParam();
    auto *button = place(new ui::Button(u"Save"_s, c.variant));
    const ui::ColorScheme &s = ui::theme().colors;
    EXPECT_EQ(button->containerColor(), c.container ? s.*c.container : QColor(Qt::transparent));
    EXPECT_EQ(button->contentColor(), s.*c.content);
    button->setEnabled(false);
    // One expectation serves all the variants: a disabled button drops its own content role for a
    // faded onSurface.
    EXPECT_EQ(button->contentColor(), ui::withAlpha(s.onSurface, ui::kDisabledContentOpacity));
}

INSTANTIATE_TEST_SUITE_P(Variants, ButtonVariant,
    testing::Values(VariantCase { "filled", ui::Button::Variant::Filled, &ui::ColorScheme::primary,
                        &ui::ColorScheme::onPrimary },
        VariantCase { "tonal", ui::Button::Variant::Tonal, &ui::ColorScheme::secondaryContainer,
            &ui::ColorScheme::onSecondaryContainer },
        VariantCase { "elevated", ui::Button::Variant::Elevated,
            &ui::ColorScheme::surfaceContainerLow, &ui::ColorScheme::primary },
        VariantCase {
            "outlined", ui::Button::Variant::Outlined, nullptr, &ui::ColorScheme::primary },
        VariantCase { "text", ui::Button::Variant::Text, nullptr, &ui::ColorScheme::primary }),
    [](const auto &info) { return std::string(info.param.name); });

class Buttons : public UiTest { };

TEST_F(Buttons, ComponentThemeColoursWinOverTheScheme)
{
    ui::Theme brand = ui::Theme::light();
    brand.components.buttons.outlined.foreground = QColor(0x22, 0x38, 0x4F);
    brand.components.buttons.filled.background = QColor(0xD8, 0xA9, 0x45);
    ui::applyTheme(brand);
    EXPECT_EQ(
        ui::Button(u"a"_s, ui::Button::Variant::Outlined).contentColor(), QColor(0x22, 0x38, 0x4F));
    // Built without a variant, the button takes the filled colour, so Filled is the default.
    EXPECT_EQ(ui::Button(u"a"_s).containerColor(), QColor(0xD8, 0xA9, 0x45));
}

TEST_F(Buttons, DestructiveUsesTheErrorRoles)
{
    ui::Button button(u"Delete"_s);
    button.setDestructive(true);
    EXPECT_EQ(button.containerColor(), ui::theme().colors.error);
    EXPECT_EQ(button.contentColor(), ui::theme().colors.onError);
    // The destructive flag outlasts the change of variant. An outlined button has no fill, so the
    // error colour moves from the container to the content.
    button.setVariant(ui::Button::Variant::Outlined);
    EXPECT_EQ(button.contentColor(), ui::theme().colors.error);
}

TEST_F(Buttons, ClickAndKeysTrigger)
{
    auto *button = place(new ui::Button(u"Save"_s));
    QSignalSpy clicked(button, &ui::Button::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    // One click came from the mouse and one from the space key.
    EXPECT_EQ(clicked.count(), 2);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(Buttons, HoverShowsTheHoverLayer)
{
    auto *button = place(new ui::Button(u"Save"_s));
    // The pointer may already rest where the button stands, so it is moved away first to make the
    // next move enter the button.
    QTest::mouseMove(window.get(), QPoint(1, 1));
    QTest::mouseMove(button, button->rect().center());
    // The enter event may arrive later through the event loop, so the layer is read only once the
    // button knows the pointer is over it.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return button->underMouse(); }, std::chrono::milliseconds(1000)));
    EXPECT_DOUBLE_EQ(button->stateOpacity(), ui::kHoverOpacity);
    // The pointer has not moved, so the layer goes because of the disabling alone.
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->stateOpacity(), 0);
}

TEST_F(Buttons, PressShowsThePressedLayer)
{
    auto *button = place(new ui::Button(u"Save"_s));
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(button->stateOpacity(), ui::kPressedOpacity);
    QTest::mouseRelease(button, Qt::LeftButton);
    // Asks for less than the pressed opacity, not for 0, which leaves room for a hover or focus
    // layer after the release.
    EXPECT_LT(button->stateOpacity(), ui::kPressedOpacity);
}

TEST_F(Buttons, FocusRingShowsForKeyboardFocusOnly)
{
    auto *first = place(new ui::Button(u"First"_s));
    auto *second = place(new ui::Button(u"Second"_s));
    // Having the focus and showing it are separate: a mouse focus sets hasFocus() but not
    // focusVisible().
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->focusVisible());
    first->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(first->focusVisible());
    // The ring paints in the secondary colour just outside the shape.
    EXPECT_EQ(pixel(first, QPoint(first->width() / 2, 1)), ui::theme().colors.secondary);
    // The button already has the focus here, so no focus change takes place; the press itself must
    // hide the ring.
    QTest::mousePress(first, Qt::LeftButton);
    EXPECT_FALSE(first->focusVisible());
    QTest::mouseRelease(first, Qt::LeftButton);
}

TEST_F(Buttons, IconButtonToggles)
{
    auto *button = place(new ui::IconButton(u"star"_s, ui::IconButton::Variant::Filled));
    button->setCheckable(true);
    // Once checkable, a filled icon button that is off takes a neutral surface colour and keeps
    // primary for the checked state.
    EXPECT_EQ(button->containerColor(), ui::theme().colors.surfaceContainerHighest);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->containerColor(), ui::theme().colors.primary);
    EXPECT_EQ(button->contentColor(), ui::theme().colors.onPrimary);
}

// Stands for a progress indicator: a child with a size of its own.
class CoverSpinner : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return { 18, 18 }; }
};

// A busy button without icon shows its cover (a progress indicator) in the middle, in place of
// its label; the label comes back with the cover hidden.
TEST_F(Buttons, ACoverOnAButtonWithoutIconStandsInsteadOfTheLabel)
{
    auto *button = place(new ui::Button(u"Save changes"_s));
    // A button with no label serves as the reference picture: the busy button must look exactly
    // like it while the cover is shown.
    auto *empty = place(new ui::Button(QString()));
    auto *cover = new CoverSpinner(button);
    cover->hide();
    button->setIconCover(cover);
    // Images of different sizes never compare equal, so both buttons must match in size before
    // their faces are compared.
    empty->setFixedSize(button->size());
    const auto face = [](ui::Button *shown) {
        QImage image(shown->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawWindowBackground without DrawChildren leaves the cover out of the picture, so the
        // comparison sees only what the button itself paints.
        shown->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    };
    // Proves that the label is visible in the picture; without this, the equality below could hold
    // for a button that never draws one.
    EXPECT_NE(face(button), face(empty));
    cover->show();
    EXPECT_EQ(face(button), face(empty));
    // Leaves two pixels, across and down together, for rounding when the cover is centred.
    EXPECT_LE((cover->geometry().center() - button->rect().center()).manhattanLength(), 2);
    cover->hide();
    EXPECT_NE(face(button), face(empty));
}

// A layout short of room can squeeze a button below its own margins; it then paints nothing
// instead of failing.
TEST_F(Buttons, AnIconButtonSqueezedToNothingStillPaints)
{
    ui::IconButton button(u"star"_s, ui::IconButton::Variant::Outlined);
    button.resize(2, 2);
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    // The real check is that this call returns; the size afterwards only confirms that the button
    // was not enlarged to fit its contents.
    button.render(&image);
    EXPECT_EQ(button.size(), QSize(2, 2));
}

TEST_F(Buttons, FloatingActionButtonSizesFromTheTheme)
{
    ui::Theme theme = ui::Theme::light();
    theme.components.fab.size = 64;
    ui::applyTheme(theme);
    ui::FloatingActionButton plain(u"add"_s);
    ui::FloatingActionButton extended(u"add"_s, u"New quote"_s);
    // The theme's 64 gives a hint of 68: the widget asks for 4 more than the size in each
    // direction.
    EXPECT_EQ(plain.sizeHint().height(), 68);
    EXPECT_EQ(plain.sizeHint().width(), 68);
    EXPECT_GT(extended.sizeHint().width(), plain.sizeHint().width());
    EXPECT_EQ(plain.containerColor(), theme.colors.primaryContainer);
}

class Chips : public UiTest { };

TEST_F(Chips, FilterChipTogglesByClickAndSpace)
{
    auto *chip = place(new ui::Chip(u"Open"_s, ui::Chip::Kind::Filter));
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(chip->isChecked());
    EXPECT_EQ(chip->containerColor(), ui::theme().colors.secondaryContainer);
    EXPECT_EQ(chip->labelColor(), ui::theme().colors.onSecondaryContainer);
    QTest::keyClick(chip, Qt::Key_Space);
    EXPECT_FALSE(chip->isChecked());
}

TEST_F(Chips, ChoiceChipsInAGroupAreExclusive)
{
    auto *a = place(new ui::Chip(u"A"_s, ui::Chip::Kind::Choice));
    auto *b = place(new ui::Chip(u"B"_s, ui::Chip::Kind::Choice));
    // A QButtonGroup is exclusive by default, and clicking B therefore unchecks A. The group does
    // not own the chips.
    QButtonGroup group;
    group.addButton(a);
    group.addButton(b);
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
}

TEST_F(Chips, InputChipAsksToBeDeletedFromItsIconOrKeys)
{
    auto *chip = place(new ui::Chip(u"oak@shop.com"_s, ui::Chip::Kind::Input));
    QSignalSpy deleted(chip, &ui::Chip::deleteRequested);
    QSignalSpy clicked(chip, &ui::Chip::clicked);
    // Counts inwards from the right edge to a point on the delete icon: 2, then the theme's right
    // padding, then 13 more. With a width of 120 and a padding of 8 that is x = 97.
    const QPoint icon(
        chip->width() - 2 - ui::theme().components.chip.padding.right() - 13, chip->height() / 2);
    QTest::mouseClick(chip, Qt::LeftButton, {}, icon);
    EXPECT_EQ(deleted.count(), 1);
    // A click on the icon asks for deletion only; it must not count as a click on the chip too.
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyClick(chip, Qt::Key_Backspace);
    EXPECT_EQ(deleted.count(), 2);
    // Near the left edge, away from the icon, the same mouse click is an ordinary one.
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(12, chip->height() / 2));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(Chips, SizeToTheThemesLabelStyle)
{
    // Measured before the other theme is applied, as the chip reads its label style from the
    // current theme.
    const QSize large = ui::Chip(u"Measured"_s, ui::Chip::Kind::Filter).sizeHint();
    ui::Theme smaller = ui::Theme::light();
    smaller.components.chip.labelStyle = smaller.text.labelSmall;
    ui::applyTheme(smaller);
    const QSize small = ui::Chip(u"Measured"_s, ui::Chip::Kind::Filter).sizeHint();
    EXPECT_LT(small.width(), large.width());
    // The smaller label narrows the chip but leaves its height alone, so chips keep one height
    // across label styles such as these.
    EXPECT_EQ(small.height(), large.height());
}

} // namespace
