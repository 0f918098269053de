/*
 * Edits a company's invoice defaults in a form behind a permission guard. The constructor watches
 * invoiceSettingsProvider, and render() hands its state to the holder area, which gets the form
 * from buildForm(). From then on the input widgets hold the state: formValues() reads them back
 * into a record and save() passes that record to the provider's notifier. _form tells the other
 * methods whether there are fields to read, and _saving keeps two saves from overlapping.
 */
#include "presentation/features/settings/invoice/invoice_settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDueDaysWidth = 160;
// Stands in when the due days field holds no readable number.
constexpr int kDefaultDueDays = 30;

QLabel *panelTitle(const QString &text)
{
    auto *label = new QLabel(text);
    // Plain text keeps Qt from guessing at rich text, so a < or & in a translation is shown as it
    // is.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

QLabel *panelLine(const QString &text, bool italic = false)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setItalic(italic);
    label->setFont(font);
    keepMutedText(label);
    return label;
}

ui::Card *invoicePanel(const QList<QWidget *> &children)
{
    auto *card = new ui::Card;
    card->contentLayout()->setSpacing(ui::theme().spacing.sm);
    for (QWidget *child : children)
        card->contentLayout()->addWidget(child);
    return card;
}

// An absent value shows as an empty area, and notesOrNone() turns an empty area back into an
// absent value, so an untouched empty field does not become an empty string on save.
ui::TextArea *textPanelField(
    const QString &name, const QString &placeholder, const std::optional<QString> &value)
{
    auto *area = new ui::TextArea(QString(), 4);
    area->setObjectName(name);
    area->setHint(placeholder);
    area->setText(value.value_or(QString()));
    return area;
}

// A switch whose description is read whole: it says what the setting does to invoices.
QWidget *invoiceSwitchRow(const QString &title, const QString &description, ui::Switch *toggle)
{
    QWidget *row = settingsSwitchRow(title, description, toggle);
    // Relies on settingsSwitchRow() building its row around a ui::ListTile.
    row->findChild<ui::ListTile *>()->setSubtitleLines(6);
    return row;
}

std::optional<QString> notesOrNone(const ui::TextArea *area)
{
    // Only a fully empty text counts as none; spaces and line breaks are kept as typed.
    const QString text = area->text();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

InvoiceSettingsScreen::InvoiceSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"invoiceSettings"_s))
    , _saveBar(new SaveButtonBar([this] { save(); }, false, texts::save(pageTexts(parent))))
{
    setObjectName(u"invoiceSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _saveBar->setObjectName(u"invoiceSettingsSaveBar"_s);
    auto *content = new QWidget;
    // The save bar sits inside the guarded content, below the body. The body takes all the spare
    // height, which keeps the bar at the bottom edge.
    ui::column(content, 0, { _body, _saveBar })->setStretchFactor(_body, 1);
    auto *wall = new AccessDeniedWall(scope, texts::invoiceSettings(l10n), u"company.edit"_s);
    wall->setObjectName(u"invoiceSettingsAccessWall"_s);
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, content, wall);
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::invoiceSettings, SettingsScope::company, this), guard },
        theme.spacing.page)
        ->setStretchFactor(guard, 1);
    // There is nothing to save before the form exists; render() shows the bar once it does.
    _saveBar->hide();
    // Comes last because render() uses _body and _saveBar, which must be set up before the first
    // notification.
    _settings
        = state::watch(scope, invoiceSettingsProvider, this, [this](const auto &) { render(); });
}

// Runs on each change of the provider. It reads the state afresh instead of using the callback's
// argument, and returns early once a form is shown and the new state is a value without an error.
// Loading and error states still go through to the holder area.
void InvoiceSettingsScreen::render()
{
    const auto value = _scope.read(invoiceSettingsProvider);
    // Once shown, the form keeps what the user typed over later values.
    if (_form && _body->content() && value.hasValue() && !value.hasError())
        return;
    const auto retry = [this] { _scope.invalidate(invoiceSettingsProvider); };
    _body->show<InvoiceSettings>(
        value, retry, [this](const InvoiceSettings &settings) { return buildForm(settings); });
    // With no content in the area the form counts as gone. save() and the bar's visibility both go
    // by _form, so it has to be cleared here before the next line reads it.
    if (!_body->content())
        _form = nullptr;
    _saveBar->setVisible(_form != nullptr);
}

// Creates the input widgets first and keeps them in members for formValues(), then arranges them
// in panels. The widgets start from the settings passed in; later changes by the user live in the
// widgets alone.
QWidget *InvoiceSettingsScreen::buildForm(const InvoiceSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _notes = textPanelField(u"invoiceDefaultNotes"_s, texts::notes(l10n), settings.defaultNotes);
    _terms = textPanelField(u"invoiceDefaultTerms"_s, texts::terms(l10n), settings.defaultTerms);
    _paymentInfo = textPanelField(
        u"invoicePaymentInfo"_s, texts::defaultPaymentInfo(l10n), settings.defaultPaymentInfo);
    _dueDays = new ui::TextField;
    _dueDays->setObjectName(u"invoiceDueDays"_s);
    _dueDays->setSuffixText(texts::days(l10n));
    _dueDays->setFixedWidth(kDueDaysWidth);
    // Typing is limited to 0 to 3650. The field can still be emptied, a case that formValues()
    // handles. The validator belongs to the field and is destroyed with it.
    _dueDays->lineEdit()->setValidator(new QIntValidator(0, 3650, _dueDays));
    _dueDays->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _dueDays->setText(QString::number(settings.defaultDueDays));
    _autoAttach = settingSwitch(u"invoiceAutoAttach"_s, settings.autoAttachProjectFiles);
    _defer = settingSwitch(u"invoiceDefer"_s, settings.deferInvoiceUntilCompletion);
    _taxAll = settingSwitch(u"invoiceTaxAll"_s, settings.taxAllLineItems);
    _taxMaterials = settingSwitch(u"invoiceTaxMaterials"_s, settings.taxMaterialLineItems);
    _editPaid = settingSwitch(u"invoiceEditPaid"_s, settings.editPaidInvoices);
    _strategy = new AppDropdownField(l10n, texts::taxAllocationLabel(l10n));
    _strategy->setObjectName(u"invoiceTaxAllocation"_s);
    _strategy->setItems({ { u"proportional"_s, texts::taxAllocationProportional(l10n) },
        { u"last_invoice"_s, texts::taxAllocationLastInvoice(l10n) } });
    _strategy->setValue(settings.taxAllocationStrategy);
    // A cleared choice arrives as an invalid value and falls back to "proportional", so the
    // strategy is not left empty. The value must be set before showDisplayMode(), which reads it
    // from the field: picking "last_invoice" reveals the display mode, and clearing the choice
    // hides it again.
    _strategy->setOnChanged([this](const QVariant &value) {
        _strategy->setValue(value.isValid() ? value : QVariant(u"proportional"_s));
        showDisplayMode();
    });
    _displayMode = new AppDropdownField(l10n, texts::invoiceDisplayModeLabel(l10n));
    _displayMode->setObjectName(u"invoiceDisplayMode"_s);
    _displayMode->setItems({ { u"simple"_s, texts::invoiceDisplayModeSimple(l10n) },
        { u"gross_with_credit"_s, texts::invoiceDisplayModeGrossWithCredit(l10n) } });
    _displayMode->setValue(settings.invoiceDisplayMode);
    // The same fallback as above, here to "simple".
    _displayMode->setOnChanged([this](const QVariant &value) {
        _displayMode->setValue(value.isValid() ? value : QVariant(u"simple"_s));
    });

    auto *form = new QWidget;
    form->setObjectName(u"invoiceSettingsForm"_s);
    auto *column = ui::column(form, theme.spacing.md);
    column->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    column->addWidget(invoicePanel({ panelTitle(texts::defaultNotes(l10n)),
        panelLine(texts::defaultNotesHint(l10n)), _notes }));
    column->addWidget(invoicePanel({ panelTitle(texts::defaultTerms(l10n)),
        panelLine(texts::defaultTermsHint(l10n)), _terms }));
    column->addWidget(invoicePanel({ panelTitle(texts::defaultPaymentInfo(l10n)),
        panelLine(texts::defaultPaymentInfoHint(l10n)), _paymentInfo,
        panelLine(texts::paymentInfoAppendedToNotes(l10n), true) }));
    column->addWidget(invoicePanel({ panelTitle(texts::defaultDueDays(l10n)),
        panelLine(texts::defaultDueDaysHint(l10n)), _dueDays }));
    column->addWidget(
        invoicePanel({ invoiceSwitchRow(texts::autoAttachProjectFiles(l10n),
                           texts::autoAttachProjectFilesDescription(l10n), _autoAttach),
            new ui::Divider,
            invoiceSwitchRow(texts::deferInvoiceUntilCompletion(l10n),
                texts::deferInvoiceUntilCompletionDescription(l10n), _defer),
            new ui::Divider,
            invoiceSwitchRow(
                texts::taxAllLineItems(l10n), texts::taxAllLineItemsDescription(l10n), _taxAll),
            new ui::Divider,
            invoiceSwitchRow(texts::taxMaterialLineItems(l10n),
                texts::taxMaterialLineItemsDescription(l10n), _taxMaterials),
            new ui::Divider,
            invoiceSwitchRow(texts::editPaidInvoices(l10n),
                texts::editPaidInvoicesDescription(l10n), _editPaid) }));
    column->addWidget(invoicePanel({ _strategy, _displayMode }));
    column->addStretch(1);
    // The change handler reacts to later choices; this call matches the display mode's visibility
    // to the stored strategy at the start.
    showDisplayMode();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    // _form is the inner widget, while the scroll area that now owns it is what the holder area
    // receives.
    _form = form;
    return scroll;
}

void InvoiceSettingsScreen::showDisplayMode()
{
    // Hiding the field does not reset it: its value is still part of formValues(), and it
    // reappears with the same choice when the strategy changes back.
    _displayMode->setVisible(_strategy->value().toString() == u"last_invoice"_s);
}

// Needs a form built by buildForm(), since the field pointers are null before that; save() checks
// _form first.
InvoiceSettings InvoiceSettingsScreen::formValues() const
{
    bool read = false;
    // The text "14" gives 14 and "0" gives 0, while an empty field fails to parse and gives 30.
    const qint64 dueDays = _dueDays->text().toLongLong(&read);
    return { .defaultNotes = notesOrNone(_notes),
        .defaultTerms = notesOrNone(_terms),
        .defaultPaymentInfo = notesOrNone(_paymentInfo),
        .defaultDueDays = read ? dueDays : kDefaultDueDays,
        .autoAttachProjectFiles = _autoAttach->isChecked(),
        .taxAllocationStrategy = _strategy->value().toString(),
        .invoiceDisplayMode = _displayMode->value().toString(),
        .deferInvoiceUntilCompletion = _defer->isChecked(),
        .taxAllLineItems = _taxAll->isChecked(),
        .taxMaterialLineItems = _taxMaterials->isChecked(),
        .editPaidInvoices = _editPaid->isChecked() };
}

void InvoiceSettingsScreen::save()
{
    // A second call while a save is running is ignored, as is a call before the form exists.
    if (!_form || _saving)
        return;
    setSaving(true);
    const auto settings = _scope.notifier(invoiceSettingsProvider);
    // The values are read now and kept in the closure, so typing during the save does not change
    // what is sent. Both outcomes below must end in setSaving(false); otherwise the early return
    // above would block every later save.
    runAction(this, [settings, values = formValues()] { return settings->save(values); },
        { .done =
                [this] {
                    setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::invoiceSettingsSaved(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

// The flag and the bar change together, so that the guard in save() and what the user sees agree.
void InvoiceSettingsScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
}
