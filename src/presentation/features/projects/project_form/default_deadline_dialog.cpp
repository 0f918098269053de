/*
 * Lets the user pick the company's default project deadline in days, or none, and stores it with
 * saveDefaultProjectDeadline. show() opens the dialog and turns its result code into an answer.
 * The constructor fills the controls from the signed-in company; after that the switch, the chips
 * and the day field each end in redraw(), which derives what is visible, checked and enabled. Save
 * and Enter both lead to submit(), which checks the number before it starts save(). A finished
 * write closes the dialog, a failed one leaves it open.
 */
#include "presentation/features/projects/project_form/default_deadline_dialog.h"

#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_form/project_form_writes_holder.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A value's position here is also the position of its chip in _chips, since the constructor adds
// the chips in this order; _preset relies on that match.
constexpr std::array<int, 7> kPresets { 7, 14, 21, 30, 45, 60, 90 };
constexpr int kMaxDays = 365;

// Compares numbers, not strings: "014" finds 14 at index 1, while 15 or an empty field gives none.
std::optional<int> presetIndex(const QString &text)
{
    bool number = false;
    const int days = text.toInt(&number);
    if (!number)
        return std::nullopt;
    for (int index = 0; index < int(kPresets.size()); ++index) {
        if (kPresets.at(index) == days)
            return index;
    }
    return std::nullopt;
}

} // namespace

DefaultDeadlineDialog::DefaultDeadlineDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::defaultDeadline(pageTexts(parent)), parent)
    , _scope(scope)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"defaultDeadlineDialog"_s);
    setIconName(u"schedule"_s);
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    const std::optional<qint64> current
        = company ? company->defaultProjectDeadlineDays : std::nullopt;

    auto *description = new QLabel(texts::defaultDeadlineDescription(l10n));
    description->setWordWrap(true);
    keepMutedText(description);
    contentLayout()->addWidget(description);
    auto *switchRow = new QHBoxLayout;
    auto *switchText = new QVBoxLayout;
    switchText->addWidget(new QLabel(texts::noDeadline(l10n)));
    _noDeadlineNote = new QLabel(texts::noDeadlineDescription(l10n));
    _noDeadlineNote->setWordWrap(true);
    keepMutedText(_noDeadlineNote);
    switchText->addWidget(_noDeadlineNote);
    switchRow->addLayout(switchText, 1);
    _noDeadline = new ui::Switch;
    _noDeadline->setObjectName(u"defaultDeadlineNone"_s);
    // With no signed-in company or no stored number of days the dialog starts on "no deadline".
    _noDeadline->setChecked(!current);
    switchRow->addWidget(_noDeadline);
    contentLayout()->addLayout(switchRow);
    connect(_noDeadline, &ui::Switch::toggled, this, [this] { redraw(); });

    _custom = new QWidget;
    auto *custom = new QVBoxLayout(_custom);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->addWidget(new QLabel(texts::quickSelect(l10n)));
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, 8);
    for (int days : kPresets) {
        auto *chip = new ui::Chip(
            QString::number(days) + u' ' + texts::days(l10n), ui::Chip::Kind::Choice);
        chip->setObjectName(u"defaultDeadlinePreset"_s + QString::number(days));
        connect(chip, &ui::Chip::clicked, this, [this, days] { selectPreset(days); });
        flow->addWidget(chip);
        _chips.append(chip);
    }
    custom->addWidget(chips);
    custom->addWidget(new QLabel(texts::customValue(l10n)));
    _days = new ui::TextField(texts::daysLabel(l10n));
    _days->setObjectName(u"defaultDeadlineDays"_s);
    _days->setSuffixText(texts::days(l10n));
    _days->setPrefixIcon(u"edit_calendar"_s);
    // Limits the input to three digits but still admits an empty field, 0 and 366 to 999; submit()
    // turns those away.
    _days->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), _days));
    _days->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Filled before textChanged is connected, so the handler below does not run for this text and
    // _preset needs its own assignment.
    _days->setText(current ? QString::number(*current) : u"14"_s);
    _preset = current ? presetIndex(QString::number(*current)) : std::nullopt;
    connect(_days, &ui::TextField::textChanged, this, [this](const QString &text) {
        _preset = presetIndex(text);
        redraw();
    });
    connect(_days, &ui::TextField::returnPressed, this, [this] { submit(); });
    custom->addWidget(_days);
    auto *hint = new QLabel(texts::defaultDeadlineHint(l10n));
    hint->setWordWrap(true);
    keepMutedText(hint);
    custom->addWidget(hint);
    contentLayout()->addWidget(_custom);

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled);
    _cancel->setObjectName(u"defaultDeadlineCancel"_s);
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"defaultDeadlineSave"_s);
    connect(_save, &ui::Button::clicked, this, [this] { submit(); });
    redraw();
}

QCoro::Task<std::optional<bool>> DefaultDeadlineDialog::show(QWidget *context, state::Scope &scope)
{
    if (!context)
        co_return std::nullopt;
    QPointer<DefaultDeadlineDialog> dialog = new DefaultDeadlineDialog(scope, context->window());
    auto answering = answerOf<std::optional<bool>>(
        dialog.data(), [](const QDialog &, int result) -> std::optional<bool> {
            // The codes 10 and 11 keep clear of QDialog's own 0 and 1: closing with Escape rejects
            // with 0 and so gives none, not the false of Cancel.
            if (result == kSaved)
                return true;
            if (result == kCancelled)
                return false;
            return std::nullopt;
        });
    co_return co_await std::move(answering);
}

// Sets _preset itself instead of relying on textChanged, which need not come when the field
// already holds this number.
void DefaultDeadlineDialog::selectPreset(int days)
{
    _days->setText(QString::number(days));
    _preset = presetIndex(QString::number(days));
    redraw();
}

void DefaultDeadlineDialog::redraw()
{
    const bool none = _noDeadline->isChecked();
    _noDeadlineNote->setVisible(none);
    _custom->setVisible(!none);
    for (int index = 0; index < _chips.size(); ++index) {
        _chips.at(index)->setCheckable(true);
        // An empty _preset equals no index, so a custom number leaves the chips unchecked. Setting
        // each chip anew also corrects one that changed its own state on a click.
        _chips.at(index)->setChecked(_preset == index);
    }
    _cancel->setEnabled(!_saving);
    _save->setEnabled(!_saving);
}

void DefaultDeadlineDialog::submit()
{
    // Enter in the day field gets here without the Save button, so disabling the button alone
    // would not stop a second write.
    if (_saving)
        return;
    if (!_noDeadline->isChecked()) {
        bool number = false;
        const int days = _days->text().toInt(&number);
        // 1 and 365 pass, 0 and 366 do not, and an empty field fails as a number. With the switch
        // on, the field is not looked at.
        if (!number || days < 1 || days > kMaxDays) {
            SnackBarHelper::showError(this, texts::invalidValue(pageTexts(parentWidget())));
            return;
        }
    }
    runAction(this, [this] { return save(); }, { .failed = [this](const std::exception_ptr &) {
        // The dialog stays with what the user chose, to try again.
        _saving = false;
        // With _saving cleared, this enables Cancel and Save again.
        redraw();
    } });
}

QCoro::Task<> DefaultDeadlineDialog::save()
{
    // The dialog can be destroyed while the write is awaited; this pointer is then null and done()
    // is skipped.
    QPointer<DefaultDeadlineDialog> self(this);
    _saving = true;
    redraw();
    // None stands for no deadline. Otherwise submit() has already checked the text, so toInt() is
    // not checked again.
    const std::optional<int> days
        = _noDeadline->isChecked() ? std::nullopt : std::optional(_days->text().toInt());
    auto saving = saveDefaultProjectDeadline(_scope, days);
    co_await std::move(saving);
    if (self)
        done(kSaved);
}
