// Renders every component in the light and the dark theme into PNG files, for people to look at.

#include "ui/avatar.h"
#include "ui/badge.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/data_table.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/dropdown.h"
#include "ui/expansion_tile.h"
#include "ui/inline_message.h"
#include "ui/list_tile.h"
#include "ui/navigation/navigation_drawer.h"
#include "ui/navigation/navigation_rail.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/popup_menu.h"
#include "ui/progress/circular_progress.h"
#include "ui/progress/linear_progress.h"
#include "ui/slider.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include "support/kept_application_look.h"
#include "support/text_contrast.h"
#include "ui/tooltip.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// For the date picker; the range and time pickers get texts of their own, with another first line.
const ui::PickerTexts kTexts { u"Select date"_s, u"OK"_s, u"Cancel"_s };

// Puts the widgets side by side in a plain box. The layout makes them children of the box, so
// whoever takes the box owns them too.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    // The stretch takes the spare width, so the widgets stay together at the left instead of being
    // spread over the gallery's column.
    layout->addStretch();
    return box;
}

// Hands the widget back so that the call can stand inside a row() list. It returns a plain
// QWidget, which has no setChecked(), so the two helpers nest only as disabled(checked(w)).
QWidget *disabled(QWidget *w)
{
    w->setEnabled(false);
    return w;
}

// A template, so that the type is kept and one helper serves chips, checkboxes, radio buttons and
// switches alike.
template <class T> T *checked(T *w)
{
    w->setChecked(true);
    return w;
}

// Builds the sample rows, each with the name that becomes its caption and its file name. Names
// must differ from each other and from those the other tests save, or a later picture overwrites
// an earlier one. The rows have no parent: the caller must put them into a layout or delete them.
QList<std::pair<QString, QWidget *>> components()
{
    using V = ui::Button::Variant;
    auto *filledIcon = new ui::Button(u"Add client"_s, V::Filled);
    filledIcon->setIconName(u"add"_s);
    auto *destructive = new ui::Button(u"Delete"_s, V::Filled);
    destructive->setDestructive(true);
    auto *field = new ui::TextField(u"Client name"_s);
    field->setHelperText(u"As it appears on invoices"_s);
    auto *filledField = new ui::TextField(u"Amount"_s);
    filledField->setText(u"1250.00"_s);
    filledField->setPrefixText(u"$"_s);
    filledField->setSuffixIcon(u"payments"_s);
    auto *errorField = new ui::TextField(u"E-mail"_s);
    errorField->setText(u"someone@"_s);
    errorField->setErrorText(u"Enter a complete e-mail address"_s);
    auto *dropdown = new ui::Dropdown(u"Stage"_s);
    for (const auto &s : { u"Lead"_s, u"Measured"_s, u"Quoted"_s })
        dropdown->addItem(s);
    dropdown->setCurrentIndex(1);
    auto *search = new ui::Dropdown(u"Country"_s);
    search->setSearchable(true);
    search->addItem(u"Brazil"_s);
    search->addItem(u"Spain"_s);
    auto *inputChip = new ui::Chip(u"oak@shop.com"_s, ui::Chip::Kind::Input);
    auto *actionChip = new ui::Chip(u"Schedule"_s, ui::Chip::Kind::Action);
    actionChip->setIconName(u"event"_s);
    auto *tristate = new ui::Checkbox(u"Some"_s);
    tristate->setTristate(true);
    tristate->setCheckState(Qt::PartiallyChecked);
    auto *slider = new ui::Slider;
    slider->setRange(0, 100);
    slider->setValue(40);
    auto *circular = new ui::CircularProgress;
    circular->setValue(0.65);
    auto *small = new ui::CircularProgress;
    small->setDiameter(20);
    small->setStrokeWidth(2);
    small->setValue(0.3);
    auto *linear = new ui::LinearProgress;
    linear->setValue(0.4);
    auto *count = new ui::Badge;
    count->setCount(1200);
    auto *three = new ui::Badge;
    three->setCount(3);
    auto *avatarImage = new ui::Avatar;
    // A picture filled with one color is enough to show an image avatar, and the test needs no
    // image file.
    QPixmap picture(80, 80);
    picture.fill(QColor(0x3B, 0x6E, 0x4D));
    avatarImage->setImage(picture);
    auto *tile = new ui::ListTile(u"Oak Street kitchen"_s, u"Measured on 3 May"_s);
    tile->setLeadingIcon(u"kitchen"_s);
    tile->setTrailingText(u"2 d"_s);
    auto *selectedTile = new ui::ListTile(u"Selected row"_s);
    selectedTile->setLeadingIcon(u"check_circle"_s);
    selectedTile->setSelected(true);
    auto *tabs = new ui::TabBar;
    tabs->addTab(u"Overview"_s);
    tabs->addTab(u"Quotes"_s);
    tabs->addTab(u"Files"_s);
    tabs->setMinimumWidth(360);
    auto *rail = new ui::NavigationRail;
    rail->addDestination(u"Clients"_s, u"people"_s);
    rail->addDestination(u"Projects"_s, u"view_kanban"_s, u"3"_s);
    rail->addDestination(u"Calendar"_s, u"event"_s);
    auto *drawer = new ui::NavigationDrawer;
    drawer->setHeadline(u"Workspace"_s);
    drawer->addDestination(u"Clients"_s, u"people"_s, u"24"_s);
    drawer->addDestination(u"Projects"_s, u"view_kanban"_s);
    drawer->addDestination(u"Invoices"_s, u"receipt"_s);
    drawer->setFixedWidth(300);
    auto *segmented = new ui::SegmentedButton;
    segmented->addSegment(u"Day"_s);
    segmented->addSegment(u"Week"_s);
    segmented->addSegment(u"Month"_s);
    segmented->setSelected({ 1 });
    auto *expansion = new ui::ExpansionTile(u"Cabinet details"_s, u"Base, wall and tall"_s);
    expansion->contentLayout()->addWidget(new QLabel(u"12 base cabinets, 8 wall cabinets"_s));
    expansion->setExpanded(true);
    auto *card = new ui::Card;
    card->contentLayout()->addWidget(new QLabel(u"Outlined card"_s));
    auto *filledCard = new ui::Card(ui::Card::Variant::Filled);
    filledCard->contentLayout()->addWidget(new QLabel(u"Filled card"_s));
    // Starts with no rows and three columns; the loop below appends one row per tuple, and the
    // model takes ownership of the items.
    auto *model = new QStandardItemModel(0, 3);
    model->setHorizontalHeaderLabels({ u"Client"_s, u"City"_s, u"Total"_s });
    for (const auto &[name, city, total] : { std::tuple { u"Oak & Co"_s, u"Porto"_s, u"1 200"_s },
             std::tuple { u"Birch Ltd"_s, u"Lisbon"_s, u"860"_s },
             std::tuple { u"Ash Homes"_s, u"Faro"_s, u"2 430"_s } })
        model->appendRow(
            { new QStandardItem(name), new QStandardItem(city), new QStandardItem(total) });
    auto *table = new ui::DataTable;
    table->setSourceModel(model);
    // The model is created without a parent; as a child of the table it lives as long as the table
    // shows it and is deleted with it.
    model->setParent(table);
    // Client and Total can be sorted, City cannot, so the header shows both kinds of column.
    table->setSortableColumns({ 0, 2 });
    table->setFixedSize(420, 230);

    auto *inlineError = new ui::InlineMessage;
    inlineError->showError(u"Could not load the clients"_s, u"Retry"_s);
    // Both messages share one row: 480 and 300 make 780 pixels, which leaves room for the caption
    // column in a gallery 1100 wide.
    inlineError->setFixedWidth(480);
    auto *inlineInfo = new ui::InlineMessage;
    inlineInfo->showMessage(ui::InlineMessage::Kind::Info, u"Quotes are kept for 90 days"_s);
    inlineInfo->setFixedWidth(300);

    return {
        { u"inline-messages"_s, row({ inlineError, inlineInfo }) },
        { u"buttons"_s,
            row({ new ui::Button(u"Filled"_s), new ui::Button(u"Tonal"_s, V::Tonal),
                new ui::Button(u"Elevated"_s, V::Elevated),
                new ui::Button(u"Outlined"_s, V::Outlined), new ui::Button(u"Text"_s, V::Text) }) },
        { u"buttons-more"_s,
            row({ filledIcon, destructive, disabled(new ui::Button(u"Disabled"_s)),
                disabled(new ui::Button(u"Disabled"_s, V::Outlined)) }) },
        { u"icon-buttons"_s,
            row({ new ui::IconButton(u"edit"_s),
                new ui::IconButton(u"delete"_s, ui::IconButton::Variant::Filled),
                new ui::IconButton(u"share"_s, ui::IconButton::Variant::Tonal),
                new ui::IconButton(u"more_vert"_s, ui::IconButton::Variant::Outlined),
                disabled(new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Filled)) }) },
        { u"fab"_s,
            row({ new ui::FloatingActionButton(u"add"_s),
                new ui::FloatingActionButton(u"edit"_s, u"New quote"_s) }) },
        { u"text-fields"_s,
            row({ field, filledField, errorField, disabled(new ui::TextField(u"Disabled"_s)) }) },
        { u"dropdowns"_s, row({ dropdown, search }) },
        { u"chips"_s,
            row({ actionChip, new ui::Chip(u"Filter"_s, ui::Chip::Kind::Filter),
                checked(new ui::Chip(u"Selected"_s, ui::Chip::Kind::Filter)),
                checked(new ui::Chip(u"Choice"_s, ui::Chip::Kind::Choice)), inputChip,
                disabled(new ui::Chip(u"Disabled"_s, ui::Chip::Kind::Filter)) }) },
        { u"selection"_s,
            row({ new ui::Checkbox(u"Off"_s), checked(new ui::Checkbox(u"On"_s)), tristate,
                disabled(checked(new ui::Checkbox(u"Disabled"_s))), new ui::RadioButton(u"One"_s),
                checked(new ui::RadioButton(u"Two"_s)) }) },
        { u"switches"_s,
            row({ new ui::Switch(u"Off"_s), checked(new ui::Switch(u"On"_s)),
                disabled(checked(new ui::Switch(u"Disabled"_s))) }) },
        { u"slider"_s, row({ slider, disabled(new ui::Slider) }) },
        { u"progress"_s, row({ circular, small, linear }) },
        { u"badges-avatars"_s,
            row({ new ui::Badge, three, count, new ui::Avatar(u"Maria Lopes"_s), avatarImage }) },
        { u"dividers"_s, row({ new ui::Divider }) },
        { u"list-tiles"_s, row({ tile, selectedTile }) },
        { u"tabs"_s, row({ tabs }) },
        { u"navigation"_s, row({ rail, drawer }) },
        { u"segmented"_s, row({ segmented }) },
        { u"expansion-tile"_s, row({ expansion }) },
        { u"cards"_s, row({ card, filledCard }) },
        { u"data-table"_s, row({ table }) },
    };
}

// Creates the folder with its missing parents on each call; one that exists already is fine. The
// result of mkpath() is not looked at, because a folder that cannot be made shows up as a failed
// save in saveGrab().
QString renderFolder()
{
    const QString folder = QString::fromUtf8(TORVANEL_UI_RENDER_DIR);
    QDir().mkpath(folder);
    return folder;
}

// Shows the widget and lets pending layout and paint events run, so that a grab sees the finished
// state. For a window already on screen show() changes nothing and the call just catches up with
// its events. A window that is not exposed in time fails the test, but the pictures are still
// taken.
void settle(QWidget *w)
{
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
}

// Saves the picture and checks that every text on it can be read.
void saveGrab(QWidget *w, const QString &name)
{
    const QImage image = w->grab().toImage();
    // These assertions leave only this function: the test is marked as failed and its caller goes
    // on to the next picture.
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    ASSERT_TRUE(image.save(renderFolder() + u'/' + name + u".png"_s)) << name.toStdString();
    // Checked after saving, so a picture with unreadable text is on disk to look at when the test
    // fails.
    const QStringList unreadable = testsupport::unreadableTexts(w);
    EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                      << unreadable.join(u'\n').toStdString();
}

class Render : public testing::TestWithParam<ui::Brightness> {
protected:
    // Runs before the test body, so every widget a test creates, and the page color galleryPage()
    // reads, meets the theme already in place.
    void SetUp() override
    {
        ui::applyTheme(
            GetParam() == ui::Brightness::Light ? ui::Theme::light() : ui::Theme::dark());
    }
    // Keeps the files of the two themes apart: "gallery" is saved as gallery-light.png and
    // gallery-dark.png.
    [[nodiscard]] QString suffix() const
    {
        return GetParam() == ui::Brightness::Light ? u"-light"_s : u"-dark"_s;
    }

    // As a member it is constructed before SetUp() applies a theme and destroyed after the test
    // body has ended. A local variable in SetUp() would be gone before the test began.
    testsupport::KeptApplicationLook keptLook;
};

// An empty page in the theme's surface color. The color is copied into the palette here, so the
// theme must be applied first. The page has no parent, and the callers hold it in a unique_ptr.
QWidget *galleryPage()
{
    auto *w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ui::theme().colors.surface);
    w->setPalette(p);
    return w;
}

TEST_P(Render, EveryComponentIntoPngFiles)
{
    // Owns the whole tree: captions and sample rows become its children as the grid takes them,
    // and are deleted with it.
    std::unique_ptr<QWidget> gallery(galleryPage());
    auto *grid = new QGridLayout(gallery.get());
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setVerticalSpacing(16);
    int line = 0;
    QList<std::pair<QString, QWidget *>> parts = components();
    for (const auto &[name, widget] : parts) {
        auto *caption = new QLabel(name);
        caption->setFont(ui::theme().font(ui::theme().text.labelMedium));
        grid->addWidget(caption, line, 0, Qt::AlignTop);
        grid->addWidget(widget, line, 1);
        ++line;
    }
    // Only now are all rows in the grid, so the height hint covers them all and nothing is
    // squeezed.
    gallery->resize(1100, gallery->sizeHint().height());
    settle(gallery.get());
    saveGrab(gallery.get(), u"gallery"_s + suffix());
    // The rows stay in the shown gallery and are grabbed one by one, so each picture has the size
    // the grid gave the row.
    for (const auto &[name, widget] : parts)
        saveGrab(widget, name + suffix());
}

TEST_P(Render, OverlaysIntoPngFiles)
{
    // Declared before the overlays that have it as their parent. Locals are destroyed in reverse
    // order, so each overlay leaves the window before the window goes; the other way round the
    // window would delete objects that live on the stack.
    std::unique_ptr<QWidget> window(galleryPage());
    window->resize(900, 640);
    settle(window.get());

    ui::Dialog dialog(u"Delete this client?"_s, window.get());
    dialog.setIconName(u"delete"_s, ui::theme().colors.error);
    dialog.setMessage(u"The client and their 3 projects go to the archive for 30 days."_s);
    dialog.addAction(u"Cancel"_s, ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    dialog.addAction(u"Delete"_s, ui::Dialog::ActionRole::Destructive, QDialog::Accepted);
    settle(&dialog);
    saveGrab(&dialog, u"dialog"_s + suffix());
    // Each overlay is put away before the next one comes, so they do not pile up over the window,
    // which is itself grabbed further down.
    dialog.hide();

    ui::BottomSheet sheet(window.get());
    sheet.contentLayout()->addWidget(new ui::ListTile(u"Share by e-mail"_s));
    sheet.contentLayout()->addWidget(new ui::ListTile(u"Download PDF"_s));
    settle(&sheet);
    saveGrab(&sheet, u"bottom-sheet"_s + suffix());
    sheet.hide();

    ui::SnackBar::Options staying;
    staying.actionLabel = u"Undo"_s;
    // The bar is grabbed twice, alone and with its window, so it has to stay up through both.
    staying.duration = std::chrono::milliseconds(0);
    ui::SnackBar *bar = ui::SnackBar::show(window.get(), u"Quote sent to the client"_s, staying);
    // The window is on screen since the start of the test; this call lets the events of the new
    // bar run before the grabs.
    settle(window.get());
    saveGrab(bar, u"snack-bar"_s + suffix());
    saveGrab(window.get(), u"window-with-snack-bar"_s + suffix());
    bar->dismiss();

    ui::PopupMenu menu(window.get());
    menu.addItem(u"edit"_s, u"Edit"_s, 1);
    menu.addItem(u"content_copy"_s, u"Duplicate"_s, 2);
    menu.addSeparator();
    menu.addDestructiveItem(u"delete"_s, u"Delete"_s, 3);
    // The position is in screen coordinates, hence the mapping: the menu opens 40 pixels right of
    // and below the window's top left corner.
    menu.popup(window->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    saveGrab(&menu, u"popup-menu"_s + suffix());
    menu.hide();

    auto *target = new ui::Button(u"Hover me"_s, ui::Button::Variant::Outlined, window.get());
    // A child added to a window that is already visible stays hidden until it is shown itself.
    target->show();
    ui::Tooltip *tip = ui::Tooltip::attach(target, u"Opens the quote in a new tab"_s);
    // The pointer is never moved over the button here, so the tip is called up directly.
    tip->showNow();
    QApplication::processEvents();
    saveGrab(tip, u"tooltip"_s + suffix());
    tip->hide();

    // A fixed date, so that the chosen day in the picture does not depend on when the test runs.
    ui::DatePicker date(kTexts, QDate(2026, 5, 14), window.get());
    settle(&date);
    // For the pickers the picture is taken of surface(), not of the picker widget itself.
    saveGrab(date.surface(), u"date-picker"_s + suffix());
    date.hide();
    ui::DateRangePicker range({ u"Select range"_s, u"OK"_s, u"Cancel"_s },
        std::pair { QDate(2026, 5, 11), QDate(2026, 5, 15) }, window.get());
    settle(&range);
    saveGrab(range.surface(), u"date-range-picker"_s + suffix());
    range.hide();
    ui::TimePicker time({ u"Select time"_s, u"OK"_s, u"Cancel"_s }, QTime(9, 5), window.get());
    settle(&time);
    saveGrab(time.surface(), u"time-picker"_s + suffix());
}

// Runs each test of the fixture once per theme, with "light" or "dark" at the end of its name.
// Tests defined further down are included, because GoogleTest combines tests and values only once
// all are registered.
INSTANTIATE_TEST_SUITE_P(Themes, Render,
    testing::Values(ui::Brightness::Light, ui::Brightness::Dark),
    [](const auto &info) { return info.param == ui::Brightness::Light ? "light" : "dark"; });

TEST_P(Render, KeyboardFocusIntoPngFiles)
{
    std::unique_ptr<QWidget> window(galleryPage());
    auto *layout = new QVBoxLayout(window.get());
    auto *tabs = new ui::TabBar;
    tabs->addTab(u"Overview"_s);
    tabs->addTab(u"Quotes"_s);
    // Like the rows of components(), these have no owner until the layout below takes them.
    const QList<std::pair<QString, QWidget *>> focusable {
        { u"button"_s, new ui::Button(u"Save"_s) },
        { u"outlined-button"_s, new ui::Button(u"Cancel"_s, ui::Button::Variant::Outlined) },
        { u"chip"_s, new ui::Chip(u"Filter"_s, ui::Chip::Kind::Filter) },
        { u"checkbox"_s, new ui::Checkbox(u"Paid"_s) },
        { u"switch"_s, new ui::Switch(u"Notify"_s) },
        { u"text-field"_s, new ui::TextField(u"Client name"_s) },
        { u"tabs"_s, tabs },
    };
    // Aligned left, a control keeps its preferred width instead of being stretched over the
    // window.
    for (const auto &[name, widget] : focusable)
        layout->addWidget(widget, 0, Qt::AlignLeft);
    window->resize(480, window->sizeHint().height());
    settle(window.get());
    window->activateWindow();
    // Widgets get the keyboard focus only in an active window. Without it the pictures would show
    // controls without focus, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto &[name, widget] : focusable) {
        // Activating the window may already have given a control the focus. Setting it again on
        // that control would send no focus event, and the Tab reason below would not reach it.
        widget->clearFocus();
        // The reason tells the control that the keyboard brought the focus, as opposed to a click.
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        saveGrab(widget, u"focus-"_s + name + suffix());
    }
}

} // namespace
