/*
 * Builds the dialog for the company's default payment terms and runs it as a coroutine that ends
 * in the settings to write, or in none. The widgets are filled from one shared draft, and from
 * then on each change of a field or switch is written back to that draft. Choosing a kind or
 * switching the deposit also runs a refresh, which works out again from the draft what is shown
 * and whether Save is enabled. When the dialog finishes, its code decides the result: Clear gives
 * the fixed clearing map, Save the draft's own map, and other codes nothing.
 */
#include "presentation/features/quotes/quote_page/terms/default_terms_dialog.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Above the overlay's own answers: 2 is a click outside.
constexpr int kDefaultTermsCleared = 10;
// The position in this list is the segment's index in the kind button, so it must keep the order
// of the addSegment calls: 0 is pay in full, 1 installments, 2 custom.
const QStringList kDefaultTermsKinds { u"pay_in_full"_s, u"installments"_s, u"custom"_s };

/// Keeps a typed percentage to digits and one decimal.
class DepositPercentFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &, const TextEditValue &newValue) const override
    {
        // The old value is not needed, as the new text is simply cut. The cursor is pulled back to
        // the end of what is left: "12.345" with the cursor at 6 becomes "12.3" with the cursor at
        // 4.
        const QString kept = cutDepositPercentText(newValue.text);
        return { kept, std::min(newValue.cursor, kept.size()) };
    }
};

QLabel *termsMutedLine(const QString &text)
{
    auto *line = new QLabel(text);
    line->setWordWrap(true);
    keepMutedText(line);
    return line;
}

QLabel *termsHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    return label;
}

/// A switch with its explanation below it.
ui::Switch *describedSwitch(
    QVBoxLayout *column, const QString &label, const QString &detail, const QString &name, bool on)
{
    auto *toggle = new ui::Switch(label);
    toggle->setObjectName(name);
    // Set before the caller connects to the switch, so the starting state does not run the
    // caller's handler.
    toggle->setChecked(on);
    column->addWidget(toggle);
    if (!detail.isEmpty())
        column->addWidget(termsMutedLine(detail));
    return toggle;
}

/// Keeps the widget's room while it is hidden: the choice that hides it moves nothing below it,
/// the buttons least of all.
void keepRoomWhenHidden(QWidget *widget)
{
    // sizePolicy() hands out a copy, so the changed policy has to be set back to take effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

/// The dialog, placed again when what it shows grows or shrinks.
class DefaultTermsDialogView : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

    void refit()
    {
        // Queued, so the surface is placed once control is back in the event loop and not in the
        // middle of the refresh that is still changing visibility and heights.
        QMetaObject::invokeMethod(
            this,
            [self = QPointer(this)] {
                // The dialog may have closed before the queued call runs, and the first refresh
                // comes before the dialog is awaited; placing is skipped unless it is still there
                // and visible.
                if (self && self->isVisible())
                    self->placeSurface();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

QCoro::Task<std::optional<nlohmann::ordered_json>> askDefaultPaymentTerms(
    QWidget *page, state::Scope &scope, DefaultTermsDraft start)
{
    const AppLocalizations l10n = pageTexts(page);
    // The handlers below copy this pointer, so they all edit the same draft, and the coroutine can
    // still read it after the dialog has finished.
    auto draft = std::make_shared<DefaultTermsDraft>(std::move(start));
    QPointer<DefaultTermsDialogView> dialog
        = new DefaultTermsDialogView(texts::defaultPaymentTerms(l10n), page->window());
    dialog->setObjectName(u"defaultTermsDialog"_s);

    auto *trailing = new QWidget;
    auto *trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    auto *clear = new ui::IconButton(u"delete_outline"_s);
    clear->setObjectName(u"payment-terms-clear"_s);
    clear->setToolTip(texts::clear(l10n));
    clear->setContentColor(QColor(fixedcolors::kBrick));
    trailingRow->addWidget(clear);
    // The menu's callback holds a guarded pointer, as it may be called when the dialog is gone.
    // Leaving for a related setting closes with Rejected, so the edits are dropped just as with
    // Cancel.
    QPointer<ui::Dialog> closing = dialog.data();
    trailingRow->addWidget(
        new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::paymentTerms, [closing] {
            if (closing)
                closing->done(QDialog::Rejected);
        }));
    dialog->setTitleTrailing(trailing);

    QVBoxLayout *column = dialog->contentLayout();
    column->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    column->addWidget(termsHeading(texts::paymentTerms(l10n)));
    auto *kind = new ui::SegmentedButton;
    kind->setObjectName(u"defaultTermsKind"_s);
    // Multiple selection lets the set be empty, which stands for no kind chosen. The handler below
    // brings it back to one kind at most, since the set can then also hold the old and the new
    // segment together.
    kind->setMultiSelect(true);
    kind->addSegment(texts::payInFull(l10n), u"payments"_s);
    kind->addSegment(texts::installments(l10n), u"calendar_month"_s);
    kind->addSegment(texts::customPayment(l10n), u"tune"_s);
    column->addWidget(kind, 0, Qt::AlignLeft);
    auto *count = new ui::TextField(texts::installments(l10n));
    count->setObjectName(u"defaultTermsInstallments"_s);
    count->setSuffixText(u"x"_s);
    // Digits only, but an empty field is allowed too; saveMap turns that into null.
    count->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), count->lineEdit()));
    count->setText(draft->installmentsText);
    keepRoomWhenHidden(count);
    column->addWidget(count);

    auto *details = new QWidget;
    auto *detailColumn = new QVBoxLayout(details);
    // Room for the scroll bar.
    detailColumn->setContentsMargins(0, 0, ui::theme().spacing.md, 0);
    detailColumn->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    auto *deposit = describedSwitch(detailColumn, texts::depositRequired(l10n), {},
        u"defaultTermsDeposit"_s, draft->depositRequired);
    auto *percent = new ui::TextField(texts::depositPercentage(l10n));
    percent->setObjectName(u"defaultTermsPercent"_s);
    percent->setSuffixText(u"%"_s);
    percent->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        percent->lineEdit(), { std::make_shared<DepositPercentFormatter>() });
    percent->setText(draft->percentText);
    keepRoomWhenHidden(percent);
    detailColumn->addWidget(percent);
    auto *description = new ui::TextArea(texts::description(l10n), 3);
    description->setObjectName(u"defaultTermsDescription"_s);
    description->setHint(texts::paymentTermsHint(l10n));
    description->setText(draft->description);
    detailColumn->addWidget(description);
    auto *autoApply = describedSwitch(detailColumn, texts::autoApplyToNewQuotes(l10n),
        texts::autoApplyToNewQuotesDescription(l10n), u"defaultTermsAutoApply"_s, draft->autoApply);
    detailColumn->addWidget(termsHeading(texts::workflowFlexibilityTitle(l10n)));
    detailColumn->addWidget(termsMutedLine(texts::workflowFlexibilityDescription(l10n)));
    auto *presets = new QWidget;
    auto *presetFlow = new ui::FlowLayout(presets);
    // Both presets only move the three order rule switches below. Nothing is stored until Save,
    // and each switch can still be changed by itself afterwards.
    auto *flexible = new ui::Button(
        texts::workflowPresetMaximumFlexibility(l10n), ui::Button::Variant::Outlined);
    flexible->setObjectName(u"defaultTermsPresetFlexible"_s);
    presetFlow->addWidget(flexible);
    auto *formal = new ui::Button(
        texts::workflowPresetFormalCollection(l10n), ui::Button::Variant::Outlined);
    formal->setObjectName(u"defaultTermsPresetFormal"_s);
    presetFlow->addWidget(formal);
    detailColumn->addWidget(presets);
    auto *enforce = describedSwitch(detailColumn, texts::enforceDepositBeforeOrder(l10n),
        texts::enforceDepositBeforeOrderDescription(l10n), u"defaultTermsEnforceDeposit"_s,
        draft->enforceDepositBeforeOrder);
    auto *defer = describedSwitch(detailColumn, texts::deferAutomationUntilDeposit(l10n),
        texts::deferAutomationUntilDepositDescription(l10n), u"defaultTermsDeferAutomation"_s,
        draft->deferAutomationUntilDeposit);
    auto *contract = describedSwitch(detailColumn, texts::promptContractBeforeOrder(l10n),
        texts::promptContractBeforeOrderDescription(l10n), u"defaultTermsPromptContract"_s,
        draft->promptContractBeforeOrder);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(details);
    // The dialog's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    details->setAutoFillBackground(false);
    column->addWidget(scroll);

    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"defaultTermsCancel"_s);
    ui::Button *save
        = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
    save->setObjectName(u"defaultTermsSave"_s);

    // Derives the view from the draft alone. It has to run after each change of the kind or of the
    // deposit switch, as nothing else updates visibility, the Save button or the height.
    const auto refresh = [=] {
        const bool chosen = draft->type.has_value();
        kind->setSelected(
            chosen ? QSet<int> { int(kDefaultTermsKinds.indexOf(*draft->type)) } : QSet<int> {});
        // With no kind chosen the empty optional compares unequal, so the count is hidden then as
        // well.
        count->setVisible(draft->type == u"installments");
        scroll->setVisible(chosen);
        // The details get their full height as long as the window has room, and scroll beyond
        // that. In a window 900 high the room is 580, so details of 700 get 580 and details of 400
        // get 400. A window of 500 would leave 180, and the floor of 240 applies.
        const int room = std::max(240, page->window()->height() - 320);
        scroll->setMinimumHeight(std::min(details->sizeHint().height(), room));
        // Hiding the field leaves its text in the draft, so switching the deposit off and on again
        // brings back the same percentage; saveMap writes null while it is off.
        percent->setVisible(draft->depositRequired);
        clear->setVisible(chosen);
        save->setEnabled(chosen);
        dialog->refit();
    };
    QObject::connect(
        kind, &ui::SegmentedButton::selectionChanged, dialog, [=](const QSet<int> &selected) {
            // Looks for a selected segment other than the current kind. With installments chosen,
            // the set {1, 2} skips 1 and takes custom; an empty set leaves `next` empty, which
            // takes the choice back.
            std::optional<QString> next;
            for (int index : selected) {
                if (kDefaultTermsKinds.at(index) != draft->type)
                    next = kDefaultTermsKinds.at(index);
            }
            // A found segment always differs from the current kind, so this stops only the case
            // where nothing was chosen before and nothing is now.
            if (next == draft->type)
                return;
            // The draft changes first, because refresh reads the kind from it and sets the
            // button's selection to that single segment.
            draft->type = next;
            refresh();
        });
    QObject::connect(count, &ui::TextField::textChanged, dialog,
        [draft](const QString &text) { draft->installmentsText = text; });
    QObject::connect(percent, &ui::TextField::textChanged, dialog,
        [draft](const QString &text) { draft->percentText = text; });
    QObject::connect(description, &ui::TextArea::textChanged, dialog,
        [draft](const QString &text) { draft->description = text; });
    // Unlike the other switches this one refreshes, because the percentage field is shown only
    // with a deposit.
    QObject::connect(deposit, &ui::Switch::toggled, dialog, [=](bool on) {
        draft->depositRequired = on;
        refresh();
    });
    QObject::connect(
        autoApply, &ui::Switch::toggled, dialog, [draft](bool on) { draft->autoApply = on; });
    QObject::connect(enforce, &ui::Switch::toggled, dialog,
        [draft](bool on) { draft->enforceDepositBeforeOrder = on; });
    QObject::connect(defer, &ui::Switch::toggled, dialog,
        [draft](bool on) { draft->deferAutomationUntilDeposit = on; });
    QObject::connect(contract, &ui::Switch::toggled, dialog,
        [draft](bool on) { draft->promptContractBeforeOrder = on; });
    // The draft is not written here: the switches' own toggled handlers, connected above, carry
    // the new values into it.
    const auto preset = [=](bool on) {
        enforce->setChecked(on);
        defer->setChecked(on);
        contract->setChecked(on);
    };
    QObject::connect(flexible, &ui::Button::clicked, dialog, [preset] { preset(false); });
    QObject::connect(formal, &ui::Button::clicked, dialog, [preset] { preset(true); });
    // Closes at once with the code that stands for clearing; what was typed in the dialog plays no
    // part in the result.
    QObject::connect(
        clear, &ui::IconButton::clicked, dialog, [dialog] { dialog->done(kDefaultTermsCleared); });
    // The widgets have their texts and states by now, but visibility, the selected segment and
    // Save are first set here.
    refresh();

    auto answering = answerOf<int>(dialog.data(), finishedCode);
    const int result = co_await std::move(answering);
    // Tested before the draft is looked at, since clearing does not depend on a chosen kind or on
    // any field.
    if (result == kDefaultTermsCleared)
        co_return DefaultTermsDraft::clearMap();
    // Cancel, a click outside and the related settings menu all end here. The kind is checked as
    // well, so a map is never built from a draft without one.
    if (result != QDialog::Accepted || !draft->type)
        co_return std::nullopt;
    co_return draft->saveMap();
}
