/*
 * Shows the company's discount presets as a table and starts adding, editing, switching and
 * deleting them. Watching the preset provider drives the page: each notice runs render(), which
 * lets the holder area choose between its states and builds a new table when there are presets.
 * Writes go through the preset manager and never touch the table directly; the rows change when
 * the provider delivers a new list. Adding and editing share one dialog, which stays open until
 * its write has succeeded.
 */
#include "presentation/features/settings/discount_presets/discount_presets_screen.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/tables/horizontal_table_scroll.h"
#include "presentation/features/settings/discount_presets/discount_preset_dialog.h"
#include "presentation/features/settings/discount_presets/discount_preset_manager.h"
#include "presentation/features/settings/discount_presets/discount_presets_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The status colours of the presets table, lightened on a dark theme to stay readable.
QColor activeGreen()
{
    return readableAccent(QColor::fromRgba(fixedcolors::kForest));
}

QColor inactiveGrey()
{
    return readableAccent(QColor::fromRgba(fixedcolors::kGrey600));
}

// Reads the settings once, without watching them, so amounts follow the settings as they stand
// when the table or dialog is built. While no settings value is there, resolve() gets the language
// alone to go by.
CurrencyFormatContext moneyOf(state::Scope &scope, const AppLocalizations &l10n)
{
    const auto settings = scope.read(userSettingsProvider);
    return CurrencyFormatter::resolve(LocaleCode::parse(l10n.languageCode()),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
}

QLabel *headingLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    keepMutedText(label);
    return label;
}

QLabel *cellLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // QLabel guesses the format by default and would render text that looks like markup as rich
    // text; plain text shows the characters as they are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DiscountPresetsScreen::DiscountPresetsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"discountPresets"_s))
{
    setObjectName(u"discountPresetsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"discountPresets"_s,
        new SettingsScopeTitle(texts::discounts, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"discountPresetsRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(discountPresetsProvider); });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // The empty state brings its own button for adding, which is why render() hides the floating
    // one while it is shown.
    _body->setEmpty({ .icon = u"local_offer"_s,
        .title = texts::noDiscountsConfigured(l10n),
        .message = texts::discountPresetsDescription(l10n),
        .actionLabel = texts::addDiscount(l10n),
        .onAction = [this] { showPresetDialog(std::nullopt); } });
    _add = new FloatingPageButton(*this, u"add"_s, QString(), u"discountPresetsAdd"_s);
    _add->button()->setToolTip(texts::addDiscount(l10n));
    connect(_add->button(), &ui::FloatingActionButton::clicked, this,
        [this] { showPresetDialog(std::nullopt); });
    // Comes last because render() uses both _body and _add: they have to exist before the watch
    // can call it.
    _presets
        = state::watch(scope, discountPresetsProvider, this, [this](const auto &) { render(); });
}

// Reads the provider again instead of using the value passed to the watch callback. The retry
// handed to the holder area does the same as the refresh button: it invalidates the provider, and
// the new result arrives through the watch.
void DiscountPresetsScreen::render()
{
    const auto presets = _scope.read(discountPresetsProvider);
    const auto retry = [this] { _scope.invalidate(discountPresetsProvider); };
    _body->show<QList<DiscountPreset>>(
        presets, retry, [](const QList<DiscountPreset> &list) { return list.isEmpty(); },
        [this](const QList<DiscountPreset> &list) { return buildTable(list); });
    // Has to follow show(), since shown() tells which state that call chose. The button stays
    // visible in the other states, so a preset can be added even while no list is there.
    _add->button()->setVisible(_body->shown() != HolderArea::Shown::empty);
    _add->place();
}

// Builds the whole tree anew for each list, with no row updated in place. The returned scroll area
// has no parent yet; the table, card and page already belong to it.
QWidget *DiscountPresetsScreen::buildTable(const QList<DiscountPreset> &presets)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const CurrencyFormatContext money = moneyOf(_scope, l10n);
    auto *table = new QWidget;
    table->setObjectName(u"discountPresetsTable"_s);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(theme.spacing.xl);
    grid->setVerticalSpacing(theme.spacing.sm);
    const QStringList headings { texts::name(l10n), texts::type(l10n), texts::value(l10n),
        texts::status(l10n), texts::actions(l10n) };
    for (int column = 0; column < headings.size(); ++column) {
        QLabel *heading = headingLabel(headings.at(column));
        // The name and status cells are text buttons: their headings start where their texts do.
        if (column == 0 || column == 3)
            heading->setIndent(theme.spacing.md);
        // The value column is aligned to the right in heading and cells alike, so the amounts line
        // up under their title.
        grid->addWidget(heading, 0, column,
            column == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Row 0 holds the headings. With three presets the rows run from 1 to 3 and the counter ends
    // at 4, an unused row that takes the spare height below.
    int row = 1;
    for (const DiscountPreset &preset : presets) {
        auto *name = new ui::Button(preset.name, ui::Button::Variant::Text);
        name->setObjectName(u"discountPresetName-"_s + preset.id);
        // The preset is captured as a copy, here and in the row's other handlers: the list is only
        // a reference parameter and may be gone by the time of a click.
        connect(name, &ui::Button::clicked, this, [this, preset] { showPresetDialog(preset); });
        grid->addWidget(name, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(
            cellLabel(preset.isFixed() ? texts::fixedAmount(l10n) : texts::percentage(l10n)), row,
            1);
        QLabel *value = cellLabel(presetValueText(preset, money));
        value->setObjectName(u"discountPresetValue-"_s + preset.id);
        grid->addWidget(value, row, 2, Qt::AlignRight | Qt::AlignVCenter);
        auto *status = new ui::Button(preset.isActive ? texts::active(l10n) : texts::inactive(l10n),
            ui::Button::Variant::Text);
        status->setObjectName(u"discountPresetStatus-"_s + preset.id);
        // Kept as a function so that it can run now and again on each theme change, because the
        // readable shade depends on the theme. With `status` as the connection's context, the
        // connection ends when the button is destroyed, so buttons of replaced tables are not
        // called.
        const auto colour = [status, active = preset.isActive] {
            status->setContentColor(active ? activeGreen() : inactiveGrey());
        };
        colour();
        connect(
            &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, status, colour);
        connect(status, &ui::Button::clicked, this, [this, preset] { toggleActive(preset); });
        grid->addWidget(status, row, 3, Qt::AlignLeft | Qt::AlignVCenter);
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(u"discountPresetEdit-"_s + preset.id);
        edit->setToolTip(texts::edit(l10n));
        connect(edit, &ui::IconButton::clicked, this, [this, preset] { showPresetDialog(preset); });
        auto *remove = new ui::IconButton(u"delete"_s);
        remove->setObjectName(u"discountPresetDelete-"_s + preset.id);
        remove->setToolTip(texts::delete_(l10n));
        remove->setContentColor(theme.colors.error);
        connect(remove, &ui::IconButton::clicked, this, [this, preset] { confirmDelete(preset); });
        auto *actions = new QWidget;
        ui::row(actions, theme.spacing.xs, { edit, remove });
        grid->addWidget(actions, row, 4, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    grid->setRowStretch(row, 1);
    auto *card = new ui::Card;
    card->contentLayout()->addWidget(new HorizontalTableScroll(table));
    auto *page = new QWidget;
    auto *column = ui::column(page, 0, { card });
    // Room below the table, so the floating button covers none of it.
    column->addSpacing(_add->button()->sizeHint().height() + theme.spacing.xl);
    // Takes up the remaining height so that the card keeps its natural size at the top of a tall
    // window.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

// Without a preset the dialog adds one; with a preset it edits that one. open() does not block, so
// this method returns at once and everything after it happens in the connected handlers.
void DiscountPresetsScreen::showPresetDialog(const std::optional<DiscountPreset> &preset)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog
        = new DiscountPresetDialog(preset, moneyOf(_scope, l10n).currency.symbol(), window());
    // `finished` comes for a cancel as well as for accept(), so the dialog is freed whichever way
    // it closes.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // The dialog stays open over the write: a refused one is told over it and keeps what was
    // typed for another try; a stored one closes it.
    connect(dialog, &DiscountPresetDialog::submitted, this,
        [this, dialog, preset](const PresetInput &values) {
            const auto manager = _scope.notifier(discountPresetManagerProvider);
            // Set before the action starts, so a second press cannot send the values again.
            // Success leaves the button off, as accept() closes the dialog; failure turns it back
            // on for another try.
            dialog->setSaving(true);
            runAction(dialog,
                [manager, preset, values]() -> QCoro::Task<void> {
                    // The captured preset is the state before the edit. update() compares the
                    // values with it and sends only the differences, so a Save without changes
                    // simply closes the dialog.
                    if (preset) {
                        auto updating = manager->update(*preset, values);
                        co_await std::move(updating);
                    } else {
                        auto creating = manager->create(values);
                        co_await std::move(creating);
                    }
                },
                { .done = [dialog] { dialog->accept(); },
                    .failed = [dialog](const std::exception_ptr &) { dialog->setSaving(false); } });
        });
    dialog->open();
}

void DiscountPresetsScreen::toggleActive(const DiscountPreset &preset)
{
    const auto manager = _scope.notifier(discountPresetManagerProvider);
    // The target is worked out from the preset the row was built with. A second click before the
    // list has loaded again therefore sends the same value once more instead of reversing the
    // first.
    runAction(this, [manager, id = preset.id, active = !preset.isActive] {
        return manager->setActive(id, active);
    });
}

void DiscountPresetsScreen::confirmDelete(const DiscountPreset &preset)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<DiscountPresetsScreen> self(this);
    // The id and name are copied because the coroutine outlives this call, and the row that owns
    // `preset` may be rebuilt while the question is open.
    runForOwner(this, [this, self, id = preset.id, name = preset.name, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(this,
            texts::deleteDiscount(l10n), name + u'?', ConfirmationDialog::deleteOptions(this));
        // The page may have been destroyed during the wait, so `self` is tested before `this` is
        // used again. The comparison with true covers both a "no" and a dialog closed without an
        // answer, which leaves the optional empty.
        if (!self || answer != true)
            co_return;
        const auto manager = _scope.notifier(discountPresetManagerProvider);
        // Deletion runs as an action of its own, so a failure thrown on by the manager ends up in
        // runAction(), as with the other writes.
        runAction(this, [manager, id] { return manager->remove(id); });
    });
}
