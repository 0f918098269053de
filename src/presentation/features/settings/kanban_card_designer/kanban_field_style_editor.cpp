/*
 * Edits one field's style in a loop through the provider. A control takes the stored style,
 * changes one property and hands a save task to the action given by the owner; when the provider
 * reports new styles, render() sets the dropdowns and rebuilds the colour rows. The controls are
 * therefore only a view of the stored style and are not read together to form one.
 */
#include "presentation/features/settings/kanban_card_designer/kanban_field_style_editor.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/shared/color_picker_tile.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The constructor adds the dropdown items in this order and render() turns a stored size into an
// index by its position here, so both must keep using the same list.
const QStringList &styleSizes()
{
    static const QStringList sizes { u"small"_s, u"default"_s, u"large"_s, u"xlarge"_s, u"huge"_s };
    return sizes;
}

// The empty string comes first and stands for no weight of its own; it is stored as nullopt, not
// as text.
const QStringList &styleWeights()
{
    static const QStringList weights { u""_s, u"normal"_s, u"medium"_s, u"semibold"_s, u"bold"_s };
    return weights;
}

// The label for "default" is also the fallback for a size that is not listed.
QString styleSizeLabel(const AppLocalizations &l10n, const QString &size)
{
    if (size == u"small")
        return texts::sizeSmall(l10n);
    if (size == u"large")
        return texts::fontSizeLarge(l10n);
    if (size == u"xlarge")
        return texts::sizeXLarge(l10n);
    if (size == u"huge")
        return texts::sizeHuge(l10n);
    return texts::fontSizeDefault(l10n);
}

// The empty weight has no branch of its own and ends at the last line, as does an unknown one.
QString styleWeightLabel(const AppLocalizations &l10n, const QString &weight)
{
    if (weight == u"normal")
        return texts::weightNormal(l10n);
    if (weight == u"medium")
        return texts::weightMedium(l10n);
    if (weight == u"semibold")
        return texts::weightSemibold(l10n);
    if (weight == u"bold")
        return texts::weightBold(l10n);
    return texts::styleFieldDefault(l10n);
}

} // namespace

KanbanFieldStyleEditor::KanbanFieldStyleEditor(
    state::Scope &scope, QString key, StyleAction run, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _key(std::move(key))
    , _run(std::move(run))
    , _size(new ui::Dropdown(texts::styleFontSize(pageTexts(parent))))
    , _weight(new ui::Dropdown(texts::styleFontWeight(pageTexts(parent))))
    , _colors(new QVBoxLayout)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"kanbanFieldStyleEditor"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    auto *title = new QHBoxLayout;
    auto *heading
        = new QLabel(texts::cardFieldStyle(l10n) + u" — "_s + texts::cardFieldLabel(l10n, _key));
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium));
    title->addWidget(heading, 1);
    title->addWidget(new SettingsScopeChip(SettingsScope::company, true, this));
    column->addLayout(title);
    // Each item carries the size code as its value, so the translated label never reaches the
    // stored style.
    for (const QString &size : styleSizes())
        _size->addItem(styleSizeLabel(l10n, size), size);
    _size->setObjectName(u"kanbanFieldStyleSize"_s);
    connect(_size, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        // Starting from the stored style keeps the weight and both colours; only the size is
        // replaced. The other controls work the same way.
        KanbanFieldStyle style = current();
        style.sizeScale = _size->currentValue().toString();
        store(style);
    });
    column->addWidget(_size);
    for (const QString &weight : styleWeights())
        _weight->addItem(styleWeightLabel(l10n, weight), weight);
    _weight->setObjectName(u"kanbanFieldStyleWeight"_s);
    connect(_weight, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        KanbanFieldStyle style = current();
        const QString weight = _weight->currentValue().toString();
        // The first item's empty value turns back into "no weight" here, the reverse of value_or()
        // in render().
        style.weight = weight.isEmpty() ? std::nullopt : std::optional(weight);
        store(style);
    });
    column->addWidget(_weight);
    column->addLayout(_colors);
    auto *clear = new ui::Button(texts::styleClear(l10n), ui::Button::Variant::Text);
    clear->setObjectName(u"kanbanFieldStyleClear"_s);
    clear->setIconName(u"format_color_reset"_s);
    connect(clear, &ui::Button::clicked, this, [this] {
        // The task holds the scope's address and a copy of the key, not the editor, so it does not
        // depend on the editor still existing when it is run. The scope must still exist then.
        _run([scope = &_scope, key = _key] {
            return scope->notifier(kanbanCardStylesProvider)->clearField(key);
        });
    });
    column->addWidget(clear, 0, Qt::AlignRight);
    // Subscribed last, because render() needs the dropdown items and the colour layout in place.
    _styles
        = state::watch(scope, kanbanCardStylesProvider, this, [this](const auto &) { render(); });
}

KanbanFieldStyle KanbanFieldStyleEditor::current() const
{
    // Without a loaded value the styles count as an empty map, so the field gets a default style
    // here too.
    return _scope.read(kanbanCardStylesProvider).valueOr({}).value(_key, KanbanFieldStyle {});
}

void KanbanFieldStyleEditor::store(const KanbanFieldStyle &style)
{
    // The style is captured by value, since the caller's object is a local that may be gone when
    // the task runs.
    _run([scope = &_scope, key = _key, style] {
        return scope->notifier(kanbanCardStylesProvider)->saveField(key, style);
    });
}

void KanbanFieldStyleEditor::render()
{
    const KanbanFieldStyle style = current();
    {
        // Setting an index below would otherwise fire currentIndexChanged and save the style that
        // was just read, which could bring render() back again. The blockers end with this block,
        // so later picks by the user are reported.
        const QSignalBlocker quietSize(_size);
        const QSignalBlocker quietWeight(_weight);
        _size->setCurrentIndex(std::max<int>(0, int(styleSizes().indexOf(style.sizeScale))));
        // No weight becomes an empty string, found at position 0, while "bold" is at 4. An unknown
        // weight gives -1, which is raised to 0.
        _weight->setCurrentIndex(
            std::max<int>(0, int(styleWeights().indexOf(style.weight.value_or(QString())))));
    }
    const AppLocalizations l10n = pageTexts(this);
    // The rows are rebuilt because a row has its clear button only while a colour is set. Without
    // emptying the layout, each render would add two more rows.
    deleteLayoutItems(_colors);
    _colors->addWidget(
        colorRow(texts::styleFontColor(l10n), style.colorHex, [this](std::optional<QString> color) {
            // Read again when the colour is picked rather than captured from render(), so the
            // other properties are those stored at that moment.
            KanbanFieldStyle changed = current();
            changed.colorHex = std::move(color);
            store(changed);
        }));
    _colors->addWidget(
        colorRow(texts::styleBgColor(l10n), style.bgHex, [this](std::optional<QString> color) {
            KanbanFieldStyle changed = current();
            changed.bgHex = std::move(color);
            store(changed);
        }));
}

// Knows nothing of which colour it edits: the caller's `change` receives the chosen colour, or
// nullopt when the colour is removed.
QWidget *KanbanFieldStyleEditor::colorRow(const QString &label, const std::optional<QString> &color,
    std::function<void(std::optional<QString>)> change)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    // Grey stands for the field's own colour.
    const QString shown
        = color.value_or(QColor(fixedcolors::kGrey500).name(QColor::HexRgb).toUpper());
    line->addWidget(new ColorPickerTile(
                        _scope, label, shown, [change](const QString &chosen) { change(chosen); }),
        1);
    // The grey is only shown, not stored, so the presence of this button is what tells an unset
    // colour from a grey one that was chosen.
    if (color) {
        auto *clear = new ui::IconButton(u"close"_s);
        clear->setObjectName(u"kanbanFieldStyleColorClear"_s);
        clear->setToolTip(texts::styleClear(pageTexts(this)));
        // With the row as context, the connection ends when render() replaces the row.
        connect(clear, &ui::IconButton::clicked, row, [change] { change(std::nullopt); });
        line->addWidget(clear);
    }
    return row;
}
