/*
 * Shows the owner's choice as text and opens the picker sheet on a press. The field never changes
 * its own value: a pick or a clear goes to onChanged, and the owner answers with setDisplayText.
 * The sheet works on its own copy of the options, taken when it opens, and hangs on the window
 * instead of the field, so a guarded pointer links the two.
 */
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// A choice longer than the field ends in an ellipsis, whole in its tooltip.
ElidedLabel *searchableDisplay()
{
    auto *label = new ElidedLabel(QString());
    label->setObjectName(u"searchableDisplay"_s);
    return label;
}

} // namespace

SearchableDropdownField::SearchableDropdownField(
    const AppLocalizations &l10n, Options options, QWidget *parent)
    : FieldFrame(searchableDisplay(), parent)
    , _l10n(l10n)
    , _options(std::move(options))
    , _text(findChild<ElidedLabel *>(u"searchableDisplay"_s))
{
    setObjectName(u"searchableDropdownField"_s);
    const ui::Theme &theme = ui::theme();
    _text->setFont(theme.font(theme.text.bodyLarge));
    setLabel(_options.label);
    setHelperText(_options.helperText);
    setHint(_options.hint);
    if (!_options.prefixIcon.isEmpty())
        setPrefixIcon(_options.prefixIcon);
    setEnabled(_options.enabled);
    connect(this, &FieldFrame::suffixIconClicked, this, [this] {
        if (!clearShown())
            return;
        // Tells mousePressEvent that this press was a clear, so it must not open the sheet as
        // well.
        _clearPressed = true;
        if (_options.onChanged)
            _options.onChanged(QVariant());
    });
    showValue();
    // The text's colour is its own, so a change of theme colours it anew.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &SearchableDropdownField::showValue);
}

SearchableDropdownField::~SearchableDropdownField()
{
    // The sheet is a child of the window and would outlive the field. Its destroyed signal no
    // longer reaches the field then, so sheetClosed is not emitted.
    if (_sheet)
        _sheet->deleteLater();
}

void SearchableDropdownField::openSheet()
{
    if (_sheet)
        return;
    // The guarded pointer covers a field that is gone before the pick. The sheet is closed before
    // the owner is told, but its deletion waits for the event loop, so openSheet called from
    // onChanged still finds the old sheet and returns.
    auto onSelected = [field = QPointer(this)](const QVariant &item) {
        if (!field)
            return;
        if (field->_sheet)
            field->_sheet->close();
        if (field->_options.onChanged)
            field->_options.onChanged(item);
    };
    _sheet = new SearchableBottomSheet(
        _l10n, _options, _options.displayText.has_value(), std::move(onSelected), window());
    _sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Tied to the deletion that follows closing, so sheetClosed also comes after a dismissal
    // without a choice.
    connect(_sheet, &QObject::destroyed, this, &SearchableDropdownField::sheetClosed);
    _sheet->open();
}

void SearchableDropdownField::refreshSheet()
{
    if (_sheet)
        _sheet->rebuild();
}

void SearchableDropdownField::setDisplayText(const std::optional<QString> &displayText)
{
    _options.displayText = displayText;
    showValue();
    refresh();
}

bool SearchableDropdownField::validate()
{
    // A field without a validator counts as valid, and any earlier error text is removed.
    const QString error = _options.validator ? _options.validator() : QString();
    setErrorText(error);
    return error.isEmpty();
}

SearchableBottomSheet *SearchableDropdownField::sheet() const
{
    return _sheet;
}

bool SearchableDropdownField::hasValue() const
{
    return _options.displayText.has_value() && !_options.displayText->isEmpty();
}

void SearchableDropdownField::showHint(const QString &hint)
{
    _shownHint = hint;
    // The hint shares the label with the value, so it is only remembered while there is a value;
    // showValue brings it back later.
    if (!hasValue())
        _text->setFullText(hint);
}

void SearchableDropdownField::mousePressEvent(QMouseEvent *event)
{
    // The flag is reset first because the base handler may set it through suffixIconClicked.
    // Reading it before that call would open the sheet on a clear.
    _clearPressed = false;
    FieldFrame::mousePressEvent(event);
    if (!_clearPressed)
        openSheet();
}

bool SearchableDropdownField::clearShown() const
{
    return hasValue() && _options.allowClear && isEnabled();
}

void SearchableDropdownField::showValue()
{
    const ui::Theme &theme = ui::theme();
    _text->setFullText(hasValue() ? *_options.displayText : _shownHint);
    setTextColor(_text, hasValue() ? theme.colors.onSurface : theme.colors.onSurfaceVariant);
    setSuffixIcon(clearShown() ? u"clear"_s : u"arrow_drop_down"_s);
}
