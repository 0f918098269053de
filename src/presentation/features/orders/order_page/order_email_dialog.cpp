/*
 * Builds the dialog that checks who receives a deposit request and shows the e-mail beside it. The
 * constructor lays out both columns and then starts loading the preview, so the dialog can be used
 * before the JSON arrives and showPreview fills in the rest. The address lives in its text field
 * and is read when asked for, while the copies are kept in the recipients member by the copy
 * field's callback. Pressing "Send" runs the address rules on both and either accepts the dialog
 * or shows the reason. Nothing is sent from here: after acceptance the outcome is read through
 * recipients().
 */
#include "presentation/features/orders/order_page/order_email_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_page_texts.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/email/email_cc_field.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kRecipientsWidth = 280;
constexpr int kPreviewMinWidth = 320;
constexpr int kPreviewMinHeight = 320;

// The switch has no default, so a compiler that checks enum switches can point out a new problem
// that has no text yet. None gives an empty string.
QString problemText(DepositRequestProblem problem, const AppLocalizations &l10n)
{
    switch (problem) {
    case DepositRequestProblem::NoRecipient:
        return texts::depositRequestNeedsRecipient(l10n);
    case DepositRequestProblem::MalformedAddress:
        return texts::pleaseEnterValidEmail(l10n);
    case DepositRequestProblem::MalformedCopy:
        return texts::depositRequestCopyMalformed(l10n);
    case DepositRequestProblem::None:
        break;
    }
    return {};
}

} // namespace

// The title is looked up through the parent because this object is not yet built when the base
// class needs it. The recipients are moved into the member first, so the body must read the member
// and not the parameter.
OrderEmailDialog::OrderEmailDialog(state::Scope &scope, DepositRequestRecipients recipients,
    std::function<QCoro::Task<Json>()> loadPreview, QWidget *parent)
    : ui::Dialog(texts::sendDepositRequest(pageTexts(parent)), parent)
    , _scope(scope)
    , _recipients(std::move(recipients))
{
    setObjectName(u"orderEmailDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    QHBoxLayout *columns = ui::row(nullptr, ui::theme().spacing.xl);
    auto *side = new QWidget(this);
    side->setFixedWidth(kRecipientsWidth);
    QVBoxLayout *people = ui::column(side, ui::theme().spacing.sm);
    if (!_recipients.name.isEmpty()) {
        QLabel *name = styledLabel(_recipients.name, ui::theme().text.titleSmall);
        // A QLabel guesses the format by default, so a name holding markup would be rendered.
        // Plain text shows its characters as they are.
        name->setTextFormat(Qt::PlainText);
        name->setObjectName(u"orderEmailName"_s);
        people->addWidget(name);
    }
    _address = new ui::TextField(texts::clientEmailLabel(l10n), side);
    _address->setObjectName(u"orderEmailAddress"_s);
    _address->setText(_recipients.address);
    people->addWidget(_address);
    // Each change of the copies is written back at once, so recipients() need not ask this field
    // for them.
    people->addWidget(new EmailCcField(
        _scope, _recipients.copies,
        [this](const QStringList &copies) { _recipients.copies = copies; }, this));
    _problem = styledLabel({}, ui::theme().text.bodySmall);
    _problem->setObjectName(u"orderEmailProblem"_s);
    _problem->setWordWrap(true);
    keepTextColor(_problem, [] { return ui::theme().colors.error; });
    _problem->hide();
    people->addWidget(_problem);
    QLabel *next = styledLabel(
        texts::whatHappensNext(l10n) + u"\n"_s + texts::sendDepositRequestExplanation(l10n),
        ui::theme().text.bodySmall);
    next->setWordWrap(true);
    keepMutedText(next);
    people->addWidget(next);
    people->addStretch(1);
    columns->addWidget(side);
    auto *mail = new QWidget(this);
    QVBoxLayout *mailColumn = ui::column(mail, ui::theme().spacing.xs);
    _subject = styledLabel({}, ui::theme().text.bodySmall);
    _subject->setObjectName(u"orderEmailSubject"_s);
    _subject->setTextFormat(Qt::PlainText);
    _subject->setWordWrap(true);
    _subject->hide();
    mailColumn->addWidget(_subject);
    _preview = new HtmlPreviewWidget(l10n, std::nullopt, mail);
    _preview->setObjectName(u"orderEmailPreview"_s);
    _preview->setMinimumSize(kPreviewMinWidth, kPreviewMinHeight);
    mailColumn->addWidget(_preview, 1);
    columns->addWidget(mail, 1);
    contentLayout()->addLayout(columns);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    ui::Button *send = addAction(texts::send(l10n), ActionRole::Primary);
    send->setObjectName(u"orderEmailSend"_s);
    send->setIconName(u"send"_s);
    // The click goes to trySend and not straight to accept, which is what lets a bad address keep
    // the dialog open.
    connect(send, &ui::Button::clicked, this, &OrderEmailDialog::trySend);
    // The preview is asked for once per opening; a failed one leaves the e-mail unshown.
    QPointer<OrderEmailDialog> guard(this);
    // If the dialog is gone when the load ends, the guard is null and the answer is dropped.
    runForOwner(this, [guard, loadPreview]() -> QCoro::Task<void> {
        const Json preview = co_await loadPreview();
        if (guard)
            guard->showPreview(preview);
    });
}

void OrderEmailDialog::showPreview(const Json &preview)
{
    // A missing key, or a value that is not a string, reads as an empty text, so the callers below
    // have one case to test instead of an exception to handle.
    const auto text = [&](const char *key) {
        const auto found = preview.find(key);
        return found != preview.end() && found->is_string()
            ? QString::fromStdString(found->get<std::string>())
            : QString();
    };
    // The client the backend writes to, when the page knew no address.
    if (_address->text().trimmed().isEmpty()) {
        // The first contact with a non-empty text as e-mail wins: with "", null and then a real
        // address, the third is taken. The key is checked before it is read because reading a
        // missing key of a const JSON object is undefined.
        const auto contacts = preview.find("contacts");
        if (contacts != preview.end() && contacts->is_array()) {
            for (const Json &contact : *contacts) {
                if (contact.is_object() && contact.contains("email") && contact["email"].is_string()
                    && !contact["email"].get<std::string>().empty()) {
                    _address->setText(QString::fromStdString(contact["email"].get<std::string>()));
                    break;
                }
            }
        }
    }
    // This comes after the address step, so a reply without HTML can still fill in the address; it
    // leaves the subject hidden and the preview untouched.
    const QString html = text("html");
    if (html.isEmpty())
        return;
    if (const QString subject = text("subject"); !subject.isEmpty()) {
        _subject->setText(texts::emailSubject(pageTexts(this)) + u": "_s + subject);
        _subject->show();
    }
    _preview->setHtml(html);
}

// The name is handed back as it was given; only the address and the copies can change while the
// dialog is open.
DepositRequestRecipients OrderEmailDialog::recipients() const
{
    return { _recipients.name, _address->text().trimmed(), _recipients.copies };
}

// Every press judges the recipients afresh and replaces the earlier message. An empty address with
// one well-formed copy passes and closes the dialog.
void OrderEmailDialog::trySend()
{
    const DepositRequestRecipients now = recipients();
    const DepositRequestProblem problem = depositRequestProblem(now.address, now.copies);
    if (problem == DepositRequestProblem::None) {
        accept();
        return;
    }
    _problem->setText(problemText(problem, pageTexts(this)));
    _problem->show();
}
