/*
 * Shows the quote workflow settings as an editable panel and writes them back. The settings watch
 * calls render(), which passes a loaded record to load() and then to buildPanel(); from there the
 * widgets write into the section's own fields and leave the record alone. Edits end in
 * markChanged(), which raises a counter that showChanges() compares with the last saved count to
 * decide whether Save is visible. save() lays the fields over the loaded record and hands the
 * result to the settings notifier.
 */
#include "presentation/features/settings/workflow_designer/approval/quote_approval_section.h"

#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *approvalHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    return label;
}

} // namespace

// Starts from a copy of the loaded record, so the settings that have no widget in this section go
// back unchanged.
QuoteWorkflowSettings quoteApprovalToSave(const QuoteWorkflowSettings &loaded,
    bool approvalRequired, const QStringList &approverRoles, const QString &minimumText,
    const QStringList &notifyChannels, bool autoCreateOrder)
{
    QuoteWorkflowSettings settings = loaded;
    settings.approvalRequired = approvalRequired;
    settings.approverRoles = approverRoles;
    settings.notifyChannels = notifyChannels;
    settings.autoCreateOrderOnAcceptance = autoCreateOrder;
    const QString text = minimumText.trimmed();
    // A blank text counts as 0 without reaching the parser, and only an amount above zero is
    // stored. Spaces alone and a parsed 0 therefore both give no minimum, while a parsed 250 is
    // stored as 250.
    const double minimum = text.isEmpty() ? 0 : CurrencyInputFormatter::parse(text);
    settings.minAmountForApproval = minimum > 0 ? std::optional(minimum) : std::nullopt;
    return settings;
}

QuoteApprovalSection::QuoteApprovalSection(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _area(new HolderArea(u"quoteApproval"_s, this))
{
    setObjectName(u"quoteApprovalSection"_s);
    ui::column(this, 0, { _area });
    _settingsWatch = state::watch(
        scope, quoteWorkflowSettingsProvider, this, [this](const auto &) { render(); });
    // Draws the present state directly, so the first display does not depend on when the watch
    // first calls back.
    render();
}

void QuoteApprovalSection::render()
{
    const auto value = _scope.read(quoteWorkflowSettingsProvider);
    // Once taken, the section keeps its own values: a reload after a save changes nothing here.
    if (_loaded && !value.hasError())
        return;
    const auto retry = [this] { _scope.invalidate(quoteWorkflowSettingsProvider); };
    // load() has to run before buildPanel(), which takes its start values from the fields and
    // dereferences _loaded.
    _area->show<QuoteWorkflowSettings>(value, retry, [this](const QuoteWorkflowSettings &settings) {
        load(settings);
        return buildPanel();
    });
}

// Copies the record into the fields that the widgets edit and keeps the whole record as the base
// for saving. The minimum has no field of its own: buildPanel() writes it into the text field and
// save() reads it back from there.
void QuoteApprovalSection::load(const QuoteWorkflowSettings &settings)
{
    _loaded = settings;
    _approvalRequired = settings.approvalRequired;
    _approverRoles = settings.approverRoles;
    _notifyChannels = settings.notifyChannels;
    _autoCreateOrder = settings.autoCreateOrderOnAcceptance;
    // The user settings may have no value yet; the currency is then resolved from the page's
    // language alone. Only the quote settings are watched, so the currency code stays as resolved
    // here.
    const auto user = _scope.read(userSettingsProvider);
    const CurrencyFormatContext money
        = CurrencyFormatter::resolve(LocaleCode::parse(pageTexts(this).languageCode()),
            user.hasValue() ? std::optional(user.value()) : std::nullopt);
    _currencyCode = money.currency.code();
}

// Creates the widgets from the section's fields. Each start value is set before its change signal
// is connected, so filling the panel does not count as an edit.
QWidget *QuoteApprovalSection::buildPanel()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto &colors = ui::theme().colors;
    auto *approval = settingSwitch(u"quoteApprovalRequired"_s, _approvalRequired);
    // _approvalDetails is assigned further down; the handler reads the member only when the switch
    // is flipped, after the panel is built. Hiding the details keeps their values, and save()
    // still passes them on.
    connect(approval, &QAbstractButton::toggled, this, [this](bool on) {
        _approvalRequired = on;
        _approvalDetails->setVisible(on);
        markChanged();
    });
    // The list is captured by reference in handlers that outlive this call, so callers must pass a
    // member list; a local one would dangle. Keys and icons are matched by index, so each key
    // needs an icon entry, which may be empty.
    const auto chipRow = [this](const QList<std::pair<QString, QString>> &keys,
                             const QList<QString> &icons, QStringList &list, const char *name) {
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
        for (qsizetype index = 0; index < keys.size(); ++index) {
            const QString key = keys[index].first;
            auto *chip = new ui::Chip(keys[index].second, ui::Chip::Kind::Filter);
            chip->setObjectName(QString::fromLatin1(name) + key);
            if (!icons[index].isEmpty())
                chip->setIconName(icons[index]);
            chip->setCheckable(true);
            chip->setChecked(list.contains(key));
            connect(chip, &QAbstractButton::toggled, this,
                [this, &list, key](bool on) { toggle(list, key, on); });
            flow->addWidget(chip);
        }
        return chips;
    };
    auto *roles = chipRow(
        { { u"owner"_s, texts::ownerRole(l10n) }, { u"admin"_s, texts::adminRole(l10n) } },
        { QString(), QString() }, _approverRoles, "quoteApproverRole_");
    auto *channels = chipRow({ { u"push"_s, texts::pushNotifications(l10n) },
                                 { u"email"_s, texts::emailNotifications(l10n) } },
        { u"notifications"_s, u"email"_s }, _notifyChannels, "quoteApprovalChannel_");
    _minimum = new ui::TextField(texts::minAmountForApproval(l10n));
    _minimum->setObjectName(u"quoteApprovalMinimum"_s);
    _minimum->setHelperText(texts::minAmountForApprovalHint(l10n));
    _minimum->setPrefixText(AppCurrency::fromCode(_currencyCode).symbol() + u' ');
    _minimum->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _minimum->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currencyCode) });
    // The stored minimum is written before textChanged is connected below; in the other order a
    // freshly loaded panel would count an edit and show Save.
    if (_loaded->minAmountForApproval)
        _minimum->setText(
            CurrencyInputFormatter::format(_currencyCode, *_loaded->minAmountForApproval));
    connect(_minimum, &ui::TextField::textChanged, this, [this] { markChanged(); });
    _approvalDetails = new QWidget;
    ui::column(_approvalDetails, ui::theme().spacing.sm,
        { new QLabel(texts::approverRoles(l10n)), roles, _minimum,
            new QLabel(texts::notificationChannels(l10n)), channels });
    _approvalDetails->setVisible(_approvalRequired);

    auto *order = settingSwitch(u"quoteAutoCreateOrder"_s, _autoCreateOrder);
    connect(order, &QAbstractButton::toggled, this, [this](bool on) {
        _autoCreateOrder = on;
        markChanged();
    });
    _save = new ui::Button(texts::save(l10n));
    _save->setObjectName(u"quoteApprovalSave"_s);
    _save->setIconName(u"save"_s);
    // The spinner belongs to the button and starts hidden; showChanges() reaches it through
    // _saving.
    auto *loader = new ui::CircularProgress(_save);
    loader->setDiameter(16);
    loader->setStrokeWidth(2);
    loader->setColor(colors.onPrimary);
    loader->hide();
    _saving = loader;
    _save->setIconCover(loader);
    connect(_save, &QAbstractButton::clicked, this, &QuoteApprovalSection::save);

    auto *body = new QWidget;
    auto *column = ui::column(body, ui::theme().spacing.sm,
        { settingsSwitchRow(texts::quoteWorkflowSettings(l10n), QString(), approval, u"approval"_s),
            approvalHint(texts::enableApprovalWorkflowDescription(l10n)), _approvalDetails });
    column->addSpacing(ui::theme().spacing.lg);
    column->addWidget(new ui::Divider);
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(settingsSwitchRow(
        texts::autoCreateOrderOnAcceptance(l10n), QString(), order, u"shopping_cart"_s));
    column->addWidget(approvalHint(texts::autoCreateOrderOnAcceptanceDescription(l10n)));
    column->addWidget(_save);
    // Needs _save and _saving to be set. On a first build both counters are 0, so Save starts
    // hidden.
    showChanges();
    return new GlassPanel(body,
        QMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
            ui::theme().spacing.lg),
        ui::theme().spacing.md);
}

// The check keeps a key from being listed twice, and removeAll also drops duplicates that came
// with the record. A key switched off and on again moves to the end: owner, admin becomes admin,
// owner.
void QuoteApprovalSection::toggle(QStringList &list, const QString &key, bool on)
{
    if (on && !list.contains(key))
        list.append(key);
    else if (!on)
        list.removeAll(key);
    markChanged();
}

// Counts edits and does not compare values, so a switch flipped on and back off adds two and
// leaves Save visible.
void QuoteApprovalSection::markChanged()
{
    ++_edits;
    showChanges();
}

void QuoteApprovalSection::showChanges()
{
    // Until buildPanel() has run there is no button or spinner to update.
    if (!_save)
        return;
    _save->setVisible(_edits != _savedEdits);
    _save->setEnabled(!_isSaving);
    _saving->setVisible(_isSaving);
}

void QuoteApprovalSection::save()
{
    if (_isSaving || !_loaded)
        return;
    const QuoteWorkflowSettings next = quoteApprovalToSave(*_loaded, _approvalRequired,
        _approverRoles, _minimum->text(), _notifyChannels, _autoCreateOrder);
    // The count belongs to the values just collected. If it is 2 here and a third edit comes
    // during the save, _savedEdits becomes 2 while _edits is 3, and Save stays visible.
    const int edits = _edits;
    const auto holder = _scope.notifier(quoteWorkflowSettingsProvider);
    _isSaving = true;
    showChanges();
    // The action holds its own copy of the collected settings, so edits made while it runs do not
    // alter what is being saved.
    runAction(this, [holder, next] { return holder->save(next); },
        { .done =
                [this, edits] {
                    _isSaving = false;
                    _savedEdits = edits;
                    showChanges();
                    SnackBarHelper::showSuccess(
                        this, texts::workflowSettingsSaved(pageTexts(this)));
                },
            .failed =
                [this](std::exception_ptr) {
                    // _savedEdits is left as it was, so Save stays visible and can be pressed
                    // again.
                    _isSaving = false;
                    showChanges();
                } });
}
