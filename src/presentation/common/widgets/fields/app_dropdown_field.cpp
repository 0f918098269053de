/*
 * Turns a value and a list of entries into a one-line display and opens a DropdownOverlay to
 * choose another entry. A mouse press leads to showPopup; a pick goes to `_onChanged` and changes
 * nothing here until setValue is called. setItems and setValue both end in showSelection, which
 * rebuilds the leading widget and then has updateDisplay write icon, text, font and colour. A
 * theme change needs just updateDisplay.
 */
#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// FieldFrame is constructed before the members, so the widget cannot be kept in `_display` first.
// The constructor finds it again by this object name; a name changed in one place alone would
// leave `_display` null.
QWidget *dropdownDisplay()
{
    auto *display = new QWidget;
    display->setObjectName(u"dropdownDisplay"_s);
    return display;
}

} // namespace

AppDropdownField::AppDropdownField(
    const AppLocalizations &l10n, const QString &label, QWidget *parent)
    : FieldFrame(dropdownDisplay(), parent)
    , _l10n(l10n)
    , _display(findChild<QWidget *>(u"dropdownDisplay"_s))
    , _icon(new QLabel(_display))
    , _text(new QLabel(_display))
{
    setObjectName(u"appDropdownField"_s);
    _display->setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(_display);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(_icon);
    row->addWidget(_text, 1);
    _text->setTextFormat(Qt::PlainText);
    _text->setObjectName(u"dropdownText"_s);
    const ui::Theme &theme = ui::theme();
    _text->setFont(theme.font(theme.text.bodyLarge));
    _text->installEventFilter(this);
    setLabel(label);
    setSuffixIcon(u"arrow_drop_down"_s);
    setEnabled(false);
    showSelection();
    // The text's colour is its own, so a change of theme colours it anew.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &AppDropdownField::updateDisplay);
}

AppDropdownField::~AppDropdownField()
{
    removeOverlay();
}

void AppDropdownField::setItems(QList<DropdownItem> items)
{
    _items = std::move(items);
    showSelection();
}

void AppDropdownField::setValue(const QVariant &value)
{
    // A value that matches no entry is kept, with the hint shown in its place; a later setItems
    // that contains it makes it appear.
    _value = value;
    showSelection();
}

void AppDropdownField::setOnChanged(OnChanged onChanged)
{
    _onChanged = std::move(onChanged);
    setEnabled(static_cast<bool>(_onChanged));
}

bool AppDropdownField::validate()
{
    const QString error = _validator ? _validator(_value) : QString();
    setErrorText(error);
    return error.isEmpty();
}

std::optional<DropdownItem> AppDropdownField::selectedItem() const
{
    for (const DropdownItem &item : _items) {
        if (item.value == _value)
            return item;
    }
    return std::nullopt;
}

QString AppDropdownField::displayText() const
{
    const auto selected = selectedItem();
    return selected ? selected->text : QString();
}

void AppDropdownField::showPopup()
{
    if (!_onChanged || !isVisible())
        return;
    removeOverlay();
    DropdownOverlay::Setup setup;
    // The menu gets a snapshot: setItems or setValue called while it is open do not update it.
    setup.items = _items;
    setup.value = _value;
    setup.searchHint = texts::search(_l10n);
    setup.noResultsText = texts::noResultsFound(_l10n);
    setup.onDismiss = [this] { removeOverlay(); };
    // The QPointer turns a pick that arrives after the field's destruction into a no-op.
    // `_onChanged` is looked up at the pick, so a callback replaced while the menu is open is the
    // one called.
    setup.onSelected = [field = QPointer(this)](const QVariant &value) {
        if (field && field->_onChanged)
            field->_onChanged(value);
    };
    _overlay = new DropdownOverlay(this, std::move(setup));
}

void AppDropdownField::removeOverlay()
{
    if (_overlay) {
        // Hidden at once but deleted later, since onDismiss can lead here while the overlay's own
        // code is still running. The pointer is cleared now because the QPointer would go on
        // naming the old overlay until the deferred deletion.
        _overlay->hide();
        _overlay->deleteLater();
        _overlay = nullptr;
    }
}

bool AppDropdownField::hasValue() const
{
    return selectedItem().has_value();
}

void AppDropdownField::showHint(const QString &hint)
{
    _hint = hint;
    updateDisplay();
}

void AppDropdownField::mousePressEvent(QMouseEvent *event)
{
    FieldFrame::mousePressEvent(event);
    showPopup();
}

void AppDropdownField::showSelection()
{
    // Deleting the widget also nulls the QPointer, so if the new entry has no leading widget, the
    // next call deletes null, which does nothing.
    delete _leading;
    const auto selected = selectedItem();
    if (selected && selected->leading) {
        _leading = selected->leading();
        static_cast<QHBoxLayout *>(_display->layout())->insertWidget(0, _leading);
    }
    updateDisplay();
    refresh();
}

void AppDropdownField::updateDisplay()
{
    const auto selected = selectedItem();
    const ui::Theme &theme = ui::theme();
    const bool withIcon = selected && !selected->leading && !selected->iconName.isEmpty();
    _icon->setVisible(withIcon);
    if (withIcon)
        _icon->setPixmap(ui::icon(selected->iconName, selected->iconColor, 18).pixmap(18, 18));
    _text->setText(selected ? selected->text : _hint);
    _text->setFont(displayFont());
    // In the field an entry's own colour applies when the entry is also italic; it is asked for
    // anew on each update, which lets it follow the theme.
    setTextColor(_text,
        !selected                                     ? theme.colors.onSurfaceVariant
            : selected->italic && selected->textColor ? selected->textColor()
                                                      : theme.colors.onSurface);
}

QFont AppDropdownField::displayFont() const
{
    const auto selected = selectedItem();
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.bodyLarge);
    font.setItalic(selected && selected->italic);
    if (selected && !selected->fontFamily.isEmpty())
        font.setFamily(selected->fontFamily);
    return font;
}

// Setting the font raises another FontChange on the label, which comes back through this filter;
// the comparison with displayFont() ends that cycle.
bool AppDropdownField::eventFilter(QObject *watched, QEvent *event)
{
    // Moved into another window, the text takes the family of the frame and of the style sheet
    // around it; an entry's own family is given back.
    if (watched == _text && event->type() == QEvent::FontChange && _text->font() != displayFont())
        _text->setFont(displayFont());
    return FieldFrame::eventFilter(watched, event);
}

DropdownOverlay *AppDropdownField::overlay() const
{
    return _overlay;
}
