/*
 * Edits the company's list of payment terms and stores it through pricingSettingsProvider. Adding,
 * removing and moving change only _terms, after which showTerms() draws all rows again. Nothing is
 * stored until save(), which sends the whole list and closes the dialog once that has succeeded.
 * Callers use show(), whose answer tells whether the list was saved, not what it contains.
 */
#include "presentation/features/clients/accounts/manage_payment_terms_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/clients/accounts/payment_terms.h"
#include "presentation/features/clients/accounts/payment_terms_list.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaymentTermsDialogWidth = 400;
constexpr int kPaymentTermMaxLength = 100;
constexpr int kPaymentTermsSpinner = 16;
constexpr int kPaymentTermHandleIcon = 18;
constexpr int kPaymentTermsListHeight = 240;

} // namespace

// Takes its own copy of the terms, so cancelling leaves the caller's list untouched.
ManagePaymentTermsDialog::ManagePaymentTermsDialog(
    state::Scope &scope, QStringList terms, QWidget *parent)
    : ui::Dialog(texts::managePaymentTerms(pageTexts(parent)), parent)
    , _scope(scope)
    , _terms(std::move(terms))
{
    setObjectName(u"managePaymentTermsDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *content = new QWidget;
    content->setFixedWidth(kPaymentTermsDialogWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *hint = new QLabel(texts::paymentTermsOptionsHint(l10n));
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    column->addWidget(hint);
    // A drag is only reported here; moveTerm() changes _terms and the rows are then rebuilt from
    // it.
    _list = new PaymentTermsList([this](int from, int to) { moveTerm(from, to); });
    _list->setObjectName(u"paymentTermsList"_s);
    _list->setMaximumHeight(kPaymentTermsListHeight);
    _list->setFrameShape(QFrame::NoFrame);
    column->addWidget(_list);
    _empty = new QLabel(texts::paymentTermsOptionsEmpty(l10n));
    _empty->setObjectName(u"paymentTermsEmpty"_s);
    keepMutedText(_empty);
    column->addWidget(_empty);

    auto *inputRow = new QHBoxLayout;
    _input = new ui::TextField;
    _input->setObjectName(u"newPaymentTerm"_s);
    _input->setHint(texts::newPaymentTermHint(l10n));
    _input->lineEdit()->setMaxLength(kPaymentTermMaxLength);
    // Setting the text fires this handler again. The comparison ends that: "net 30" becomes "NET
    // 30", which equals its own upper case, so the second call does nothing.
    connect(_input, &ui::TextField::textChanged, this, [this](const QString &text) {
        if (text != text.toUpper())
            _input->setText(text.toUpper());
    });
    connect(_input, &ui::TextField::returnPressed, this, &ManagePaymentTermsDialog::addTyped);
    inputRow->addWidget(_input, 1);
    auto *add = new ui::Button(texts::add(l10n), ui::Button::Variant::Tonal);
    add->setObjectName(u"addPaymentTerm"_s);
    connect(add, &ui::Button::clicked, this, &ManagePaymentTermsDialog::addTyped);
    inputRow->addWidget(add);
    column->addLayout(inputRow);
    contentLayout()->addWidget(content);

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"paymentTermsCancel"_s);
    // Unlike Cancel, this button is given no result code; save() closes the dialog itself when the
    // settings have been stored.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"paymentTermsSave"_s);
    _saveLoader = new AppLoader(kPaymentTermsSpinner, {}, _save);
    _saveLoader->hide();
    _save->setIconCover(_saveLoader);
    connect(_save, &ui::Button::clicked, this, &ManagePaymentTermsDialog::save);

    showTerms();
}

// Moves that lead nowhere or out of the list are ignored. The target is the term's final place:
// moving 0 to 2 in A, B, C gives B, C, A.
void ManagePaymentTermsDialog::moveTerm(int from, int to)
{
    if (from < 0 || from >= _terms.size() || to < 0 || to >= _terms.size() || from == to)
        return;
    _terms.move(from, to);
    showTerms();
}

void ManagePaymentTermsDialog::addTyped()
{
    const std::optional<QStringList> added = withPaymentTerm(_terms, _input->text());
    // When the term is not taken, the typed text stays in the field and can be corrected.
    if (!added)
        return;
    _terms = *added;
    _input->setText({});
    showTerms();
}

// Builds all rows anew after every change, because each row's remove button holds the index it was
// made with.
void ManagePaymentTermsDialog::showTerms()
{
    _list->clear();
    for (int index = 0; index < _terms.size(); ++index) {
        auto *item = new QListWidgetItem(_list);
        QWidget *row = rowOf(index);
        // A list item does not take its height from the widget set on it, so the row's size is
        // passed on explicitly.
        item->setSizeHint(row->sizeHint());
        _list->setItemWidget(item, row);
    }
    const bool empty = _terms.isEmpty();
    _list->setVisible(!empty);
    _empty->setVisible(empty);
}

QWidget *ManagePaymentTermsDialog::rowOf(int index)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"paymentTermRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.xs, 0, 0, 0);
    auto *handle = new QLabel;
    handle->setPixmap(
        ui::icon(u"drag_indicator"_s, ui::theme().colors.onSurfaceVariant, kPaymentTermHandleIcon)
            .pixmap(kPaymentTermHandleIcon, kPaymentTermHandleIcon));
    handle->setCursor(Qt::OpenHandCursor);
    layout->addWidget(handle);
    auto *label = new QLabel(_terms.at(index));
    label->setObjectName(u"paymentTermText"_s);
    // Terms are typed by users; as plain text, a term with angle brackets shows exactly as written
    // instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 1);
    auto *remove = new ui::IconButton(u"close"_s);
    remove->setObjectName(u"removePaymentTerm"_s);
    remove->setToolTip(texts::delete_(l10n));
    // The index holds only for the present rows. After removing 1 from A, B, C, the term C moves
    // to 1, and showTerms() gives its new button that number.
    connect(remove, &ui::IconButton::clicked, this, [this, index] {
        _terms.removeAt(index);
        showTerms();
    });
    layout->addWidget(remove);
    return row;
}

// Sends the complete list in its present order, not the single changes. With no terms left, an
// empty array is stored.
void ManagePaymentTermsDialog::save()
{
    // Stops a second save while the first one is still running.
    if (_saving)
        return;
    setSaving(true);
    const auto settings = _scope.notifier(pricingSettingsProvider);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const QString &term : _terms)
        list.push_back(term.toStdString());
    QPointer self(this);
    // Success closes the dialog. A failure only ends the saving state, so the edited terms are
    // still there for another try.
    runAction(this,
        [settings, list]() -> QCoro::Task<> {
            nlohmann::ordered_json changes { { "payment_terms_options", list } };
            co_await settings->updateSettings(std::move(changes));
        },
        { .done = [self] { self->accept(); },
            .failed = [self](const std::exception_ptr &) { self->setSaving(false); } });
}

// The flag and the widgets change together here, so that the guard in save() and the look of the
// buttons cannot differ.
void ManagePaymentTermsDialog::setSaving(bool saving)
{
    _saving = saving;
    _cancel->setEnabled(!saving);
    _save->setEnabled(!saving);
    _saveLoader->setVisible(saving);
}

QCoro::Task<bool> ManagePaymentTermsDialog::show(
    QWidget *context, state::Scope &scope, QStringList terms)
{
    // Without a widget there is no window to open the dialog on, and the answer is the same as for
    // a cancelled one.
    if (!context)
        co_return false;
    // The dialog belongs to the whole window, not to the widget that asked for it. The answer is
    // true only when the dialog was accepted, which save() does after storing.
    auto saving = answerOf<bool>(
        new ManagePaymentTermsDialog(scope, std::move(terms), context->window()), finishedAccepted);
    co_return co_await std::move(saving);
}
