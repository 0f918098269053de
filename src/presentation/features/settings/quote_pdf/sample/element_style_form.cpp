/*
 * Edits one element's style on private copies of the settings and of that element's entry. A
 * user's change ends in updateStyle(), resetStyle() or setLogoSize(), which rebuild the settings,
 * call showStyle() to bring the controls in line and then hand the settings to the callback.
 * showStyle() silences the switch, the sliders and the dropdown while it sets them, as their
 * handlers would lead back into the same path. The key decides which groups of controls are built;
 * the pointers of the others stay null.
 */
#include "presentation/features/settings/quote_pdf/sample/element_style_form.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_element_keys.h"
#include "presentation/features/settings/quote_pdf/sample/toggle_chip.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The logo's sliders move in steps of 5 from 20 to 200, the size slider by whole points.
constexpr int kLogoStep = 5;
constexpr int kLogoMin = 20;
constexpr int kLogoMax = 200;
constexpr int kSizeMin = 6;
constexpr int kSizeMax = 32;

// The order matters: the dropdown lists these after its default row, so a family's row is its
// index here plus 1.
const QStringList &familyValues()
{
    static const QStringList values { u"helvetica"_s, u"times"_s, u"courier"_s };
    return values;
}

QLabel *valueText()
{
    auto *label = new QLabel;
    QFont mono(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    label->setFont(mono);
    return label;
}

// Slider and label may differ, as only the slider is clamped and rounded to a step. A stored 63
// puts the slider at 13 (12.6 rounded), which stands for 65, while the label reads 63px; a stored
// 300 stops the slider at 40, but the label reads 300px.
void showLogoSize(ui::Slider *slider, QLabel *value, double stored)
{
    // Unblocked, setValue() would reach setLogoSize() and replace the stored 63 with 65 merely by
    // showing it.
    const QSignalBlocker quiet(slider);
    slider->setValue(int(std::lround(std::clamp<double>(stored, kLogoMin, kLogoMax) / kLogoStep)));
    value->setText(QString::number(std::lround(stored)) + u"px"_s);
}

} // namespace

// An element without an entry starts from a default style, and the settings gain an entry for it
// only at the first edit. The texts are looked up through `parent`, because the form is not yet
// placed in its final page.
ElementStyleForm::ElementStyleForm(state::Scope &scope, const QString &key,
    const QuotePdfSettings &settings, std::function<void(const QuotePdfSettings &)> onChange,
    QWidget *parent)
    : QWidget(parent)
    , _key(key)
    , _settings(settings)
    , _style(settings.elementStyles.value(key) ? *settings.elementStyles.value(key)
                                               : PdfElementStyle {})
    , _onChange(std::move(onChange))
    , _reset(new ui::Button(texts::resetElementStyle(pageTexts(parent)), ui::Button::Variant::Text))
    , _visible(new ui::Switch)
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"elementStyleForm"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, 0);
    column->setSpacing(theme.spacing.md);

    auto *title = new QHBoxLayout;
    QLabel *heading = styledLabel(elementLabel(key, l10n), theme.text.titleLarge);
    heading->setObjectName(u"elementStyleTitle"_s);
    heading->setTextFormat(Qt::PlainText);
    title->addWidget(heading, 1);
    _reset->setObjectName(u"elementStyleReset"_s);
    _reset->setIconName(u"restore"_s);
    // The colour is worked out from the current theme and then kept by the button, so it has to be
    // set again at each theme change.
    const auto paintReset
        = [this] { _reset->setContentColor(readableAccent(ui::theme().colors.error)); };
    paintReset();
    connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, _reset, paintReset);
    connect(_reset, &ui::Button::clicked, this, [this] { resetStyle(); });
    title->addWidget(_reset);
    column->addLayout(title);

    _visible->setObjectName(u"elementStyleVisible"_s);
    // The connection exists before the switch gets its stored state; the blocker in showStyle()
    // keeps that first setting from counting as an edit.
    connect(_visible, &ui::Switch::toggled, this,
        [this](bool on) { updateStyle([on](PdfElementStyle &style) { style.visible = on; }); });
    QWidget *visibility = settingsSwitchRow(texts::visibleElement(l10n), {}, _visible);
    visibility->setObjectName(u"elementStyleVisibleRow"_s);
    if (takesVisibility(key)) {
        column->addWidget(new ui::Divider);
        column->addWidget(visibility);
    } else {
        // Those elements always print: the switch keeps the stored value and is not offered.
        visibility->setParent(this);
        // The row stays a child of the form because showStyle() still sets the switch inside it.
        // Being in no layout, it would appear at the form's top left corner if it were not hidden.
        visibility->hide();
    }

    if (isLogoElement(key)) {
        column->addWidget(new ui::Divider);
        _logoWidth = new ui::Slider;
        _logoWidth->setObjectName(u"elementStyleLogoWidth"_s);
        _logoWidthValue = valueText();
        auto *sizes = new QGridLayout;
        sizes->setColumnStretch(1, 1);
        column->addLayout(sizes);
        // Each slider passes the other dimension as stored, not as its slider shows it, so moving
        // the width leaves a stored height of 63 at 63.
        addLogoSizeRow(sizes, texts::logoWidth(l10n), _logoWidth, _logoWidthValue,
            [this](double width) { setLogoSize(width, _settings.logoHeight); });
        _logoHeight = new ui::Slider;
        _logoHeight->setObjectName(u"elementStyleLogoHeight"_s);
        _logoHeightValue = valueText();
        addLogoSizeRow(sizes, texts::logoHeight(l10n), _logoHeight, _logoHeightValue,
            [this](double height) { setLogoSize(_settings.logoWidth, height); });
    }

    if (takesCustomText(key)) {
        column->addWidget(new ui::Divider);
        _customText = new ui::TextArea(texts::textOverrideLabel(l10n), 3);
        _customText->setObjectName(u"elementStyleCustomText"_s);
        _customText->setHint(texts::textOverrideHint(l10n));
        _customText->setHelperText(texts::textOverrideHelper(l10n));
        _customText->setHelperMaxLines(2);
        _customText->setLabelOnFirstLine(true);
        // Filled in before textChanged is connected, so the stored text is not reported as an
        // edit.
        _customText->setText(_style.textOverride.value_or(QString()));
        // The clear button stands at the field's end while it holds text.
        _customText->setSuffixIcon(_style.textOverride ? u"close"_s : QString());
        connect(_customText, &ui::TextArea::textChanged, this, [this](const QString &typed) {
            _customText->setSuffixIcon(typed.isEmpty() ? QString() : u"close"_s);
            // Text of spaces alone counts as no override, though the spaces and the clear button
            // stay in the field. Other text is stored as typed, with its outer spaces.
            updateStyle([&typed](PdfElementStyle &style) {
                style.textOverride
                    = typed.trimmed().isEmpty() ? std::nullopt : std::optional(typed);
            });
        });
        // Clearing goes through textChanged above, which drops the override and the icon.
        connect(_customText, &ui::FieldFrame::suffixIconClicked, this,
            [this] { _customText->setText(QString()); });
        column->addWidget(_customText);
    }

    if (!isPictureElement(key)) {
        column->addWidget(new ui::Divider);
        _family = new ui::Dropdown(texts::fontFamily(l10n));
        _family->setObjectName(u"elementStyleFamily"_s);
        // The empty value of this first row means no family of the element's own; the handler
        // below stores it as nullopt.
        _family->addItem(u"— "_s + texts::resetElementStyle(l10n) + u" —"_s, QString());
        _family->comboBox()->setItemData(0, theme.colors.onSurfaceVariant, Qt::ForegroundRole);
        for (const QString &family : familyValues())
            _family->addItem(family.toUpper(), family);
        connect(_family, &ui::Dropdown::currentIndexChanged, this, [this](int) {
            const QString family = _family->currentValue().toString();
            updateStyle([&family](PdfElementStyle &style) {
                style.fontFamily = family.isEmpty() ? std::nullopt : std::optional(family);
            });
        });
        column->addWidget(_family);

        auto *sizeRow = new QHBoxLayout;
        sizeRow->addWidget(new QLabel(texts::fontSize(l10n)));
        _size = new ui::Slider;
        _size->setObjectName(u"elementStyleSize"_s);
        // The range comes before the connection, since it may move the slider's value. A handler
        // running at this point would call showStyle() while the label, the colour tile and the
        // chips are still null.
        _size->setRange(kSizeMin, kSizeMax);
        connect(_size, &QAbstractSlider::valueChanged, this, [this](int size) {
            updateStyle([size](PdfElementStyle &style) { style.fontSize = double(size); });
        });
        sizeRow->addWidget(_size, 1);
        _sizeValue = valueText();
        sizeRow->addWidget(_sizeValue);
        column->addLayout(sizeRow);

        _color = new ColorPickerTile(scope, texts::fontColor(l10n),
            _style.fontColor.value_or(_settings.textColor),
            [this](const QString &color) { pickColor(color); });
        _color->setObjectName(u"elementStyleColor"_s);
        column->addWidget(_color);

        auto *chips = new QHBoxLayout;
        chips->setSpacing(theme.spacing.sm);
        // Both chips start unselected; showStyle() at the end of the constructor gives them their
        // stored state.
        _bold = new ToggleChip(texts::weightBold(l10n), u"format_bold"_s, false,
            [this](bool on) { updateStyle([on](PdfElementStyle &style) { style.isBold = on; }); });
        _bold->setObjectName(u"elementStyleBold"_s);
        _italic
            = new ToggleChip(texts::italicText(l10n), u"format_italic"_s, false, [this](bool on) {
                  updateStyle([on](PdfElementStyle &style) { style.isItalic = on; });
              });
        _italic->setObjectName(u"elementStyleItalic"_s);
        chips->addWidget(_bold);
        chips->addWidget(_italic);
        chips->addStretch(1);
        column->addLayout(chips);
    }
    showStyle();
}

void ElementStyleForm::addLogoSizeRow(QGridLayout *rows, const QString &label, ui::Slider *slider,
    QLabel *value, std::function<void(double)> change)
{
    // An empty QGridLayout already counts one row, so the width goes to row 1 and the height to
    // row 2.
    const int row = rows->rowCount();
    rows->addWidget(new QLabel(label), row, 0);
    // The slider counts steps, not pixels: it runs from 4 to 40, and position 24 reports 120. Set
    // before connecting, so that fitting the value into the range reports no change.
    slider->setRange(kLogoMin / kLogoStep, kLogoMax / kLogoStep);
    connect(slider, &QAbstractSlider::valueChanged, this,
        [change = std::move(change)](int steps) { change(double(steps * kLogoStep)); });
    rows->addWidget(slider, row, 1);
    rows->addWidget(value, row, 2);
}

// Copies the working state into the controls. The custom text is left out: while the user types,
// the field is the source of the value, and resetStyle() clears it itself.
void ElementStyleForm::showStyle()
{
    const QSignalBlocker quietVisible(_visible);
    _visible->setChecked(_style.visible);
    if (_logoWidth) {
        showLogoSize(_logoWidth, _logoWidthValue, _settings.logoWidth);
        showLogoSize(_logoHeight, _logoHeightValue, _settings.logoHeight);
    }
    // The family, size, colour and chip controls are built together, so this one test stands for
    // all of them.
    if (!_family)
        return;
    const AppLocalizations l10n = pageTexts(this);
    {
        const QSignalBlocker quiet(_family);
        // No family, or one not in the list, gives -1 and thus the default row; "times" gives 1
        // and thus row 2.
        const int chosen = _style.fontFamily ? familyValues().indexOf(*_style.fontFamily) : -1;
        _family->setCurrentIndex(chosen + 1);
    }
    _family->setHelperText(_style.fontFamily
            ? QString()
            : texts::fontFamily(l10n) + u": "_s + _settings.fontFamily.toUpper());
    // Without a size of its own the element shows the one it takes from the settings. A size of 40
    // stops the slider at 32, while the label reads 40pt.
    const double size = _style.fontSize.value_or(defaultElementFontSize(_key, _settings));
    {
        // Unblocked, showing an inherited size would store it as the element's own.
        const QSignalBlocker quiet(_size);
        _size->setValue(int(std::lround(std::clamp<double>(size, kSizeMin, kSizeMax))));
    }
    _sizeValue->setText(QString::number(std::lround(size)) + u"pt"_s);
    _color->setColorText(_style.fontColor.value_or(_settings.textColor));
    // Unset weight and slant look the same as off, but stay unset in the style until a chip is
    // toggled.
    _bold->setSelected(_style.isBold.value_or(false));
    _italic->setSelected(_style.isItalic.value_or(false));
}

void ElementStyleForm::pickColor(const QString &color)
{
    updateStyle([&color](PdfElementStyle &style) { style.fontColor = color; });
}

// The common path of every style edit except the reset. `edit` is applied through copyWith(), and
// the result becomes both the working style and the element's entry in the settings.
void ElementStyleForm::updateStyle(const std::function<void(PdfElementStyle &)> &edit)
{
    _style = _style.copyWith(edit);
    QList<TextKeyMap<PdfElementStyle>::Entry> entries = _settings.elementStyles.entries();
    // An existing entry is replaced where it stands, so the order of entries is kept; a first edit
    // appends one.
    const auto entry = std::ranges::find(entries, _key, &TextKeyMap<PdfElementStyle>::Entry::first);
    if (entry == entries.end())
        entries.append({ _key, _style });
    else
        entry->second = _style;
    _settings = _settings.copyWith([&entries](QuotePdfSettings &settings) {
        settings.elementStyles = TextKeyMap<PdfElementStyle>(entries);
    });
    showStyle();
    // Called last, when settings(), style() and the controls already agree with what is handed
    // over.
    _onChange(_settings);
}

// Removes the entry instead of storing a default one, so the element follows the settings again.
// The logo's width and height are fields of the settings, not of the entry, and keep their values.
void ElementStyleForm::resetStyle()
{
    if (_customText) {
        // Unblocked, clearing the field would run updateStyle() and call `_onChange` once more
        // than needed. As the handler does not run, the icon is removed by hand.
        const QSignalBlocker quiet(_customText);
        _customText->setText(QString());
        _customText->setSuffixIcon(QString());
    }
    _style = PdfElementStyle {};
    QList<TextKeyMap<PdfElementStyle>::Entry> entries = _settings.elementStyles.entries();
    entries.removeIf([this](const auto &entry) { return entry.first == _key; });
    _settings = _settings.copyWith([&entries](QuotePdfSettings &settings) {
        settings.elementStyles = TextKeyMap<PdfElementStyle>(entries);
    });
    showStyle();
    _onChange(_settings);
}

// Writes both dimensions at once and leaves the element's style entry alone.
void ElementStyleForm::setLogoSize(double width, double height)
{
    _settings = _settings.copyWith([width, height](QuotePdfSettings &settings) {
        settings.logoWidth = width;
        settings.logoHeight = height;
    });
    showStyle();
    _onChange(_settings);
}
