/*
 * Keeps the recipient in its text field and the copies in _cc, and builds the contact list from
 * both. A change reported by the copy field, or a pick from the list, updates _cc and queues
 * renderContacts, which replaces the whole list; typing a recipient does not rebuild it.
 * validate() checks recipient and copies at send time, and fitQuoteSendOptions turns the width the
 * address needs into limits for the options column.
 */
#include "presentation/features/quotes/quote_page/send/quote_recipient_fields.h"

#include "core/utils/email_rule.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/email/email_cc_field.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/text_field.h"

#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

QuoteRecipientFields::QuoteRecipientFields(state::Scope &scope, const Quote &quote, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The conditional makes a temporary optional, which this reference keeps alive to the end of
    // the constructor.
    const std::optional<Client> &client = quote.project ? quote.project->client : std::nullopt;
    // The same word in every language.
    _recipient = new ui::TextField(u"Email"_s);
    _recipient->setObjectName(u"sendQuoteRecipient"_s);
    _recipient->setPrefixIcon(u"email"_s);
    _recipient->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Filled in before textChanged is connected, so a client without an address does not open the
    // form with an error already showing.
    _recipient->setText(client && client->email ? *client->email : QString());
    connect(_recipient, &ui::TextField::textChanged, this, [this](const QString &text) {
        const AppLocalizations l10n = pageTexts(this);
        const QString trimmed = text.trimmed();
        _recipient->setErrorText(trimmed.isEmpty() ? texts::pleaseEnterEmail(l10n)
                : isEmailAddress(trimmed)          ? QString()
                                                   : texts::pleaseEnterValidEmail(l10n));
    });
    column->addWidget(_recipient);
    const QPointer<QuoteRecipientFields> self(this);
    _copies = new EmailCcField(
        _scope, _cc,
        [self](const QStringList &cc) {
            // A list equal to _cc is dropped, so should the copy field report back what
            // setAddresses gave it, no second rebuild follows.
            if (!self || self->_cc == cc)
                return;
            self->_cc = cc;
            QMetaObject::invokeMethod(
                self, &QuoteRecipientFields::renderContacts, Qt::QueuedConnection);
        },
        this);
    column->addWidget(_copies);
    _contactsHolder = new QWidget(this);
    _contactsBox = new QVBoxLayout(_contactsHolder);
    _contactsBox->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_contactsHolder);
}

void QuoteRecipientFields::setContacts(QList<RecipientContact> contacts)
{
    _contacts = std::move(contacts);
    renderContacts();
}

QString QuoteRecipientFields::recipient() const
{
    return _recipient->text().trimmed();
}

// The recipient is checked first and gets the focus when it fails; copies are looked at only after
// it passes. An empty copy list counts as valid.
bool QuoteRecipientFields::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString to = recipient();
    if (to.isEmpty() || !isEmailAddress(to)) {
        _recipient->setErrorText(
            to.isEmpty() ? texts::pleaseEnterEmail(l10n) : texts::pleaseEnterValidEmail(l10n));
        _recipient->lineEdit()->setFocus();
        return false;
    }
    const bool copiesValid
        = std::ranges::all_of(_cc, [](const QString &cc) { return isEmailAddress(cc.trimmed()); });
    if (!copiesValid) {
        _recipient->setErrorText(texts::pleaseEnterValidEmail(l10n));
        return false;
    }
    return true;
}

int QuoteRecipientFields::wholeAddressWidth() const
{
    const QLineEdit *field = _recipient->lineEdit();
    // The field's own frame around its text, then what the text field puts around the field.
    constexpr int kTextInset = 12;
    const int text = QFontMetrics(field->font()).horizontalAdvance(field->text()) + kTextInset;
    // The difference of the two size hints is what the text field adds around its line edit. For
    // example, an address 210 wide makes text 222; with hints of 180 and 140 the answer is 262.
    return text + _recipient->sizeHint().width() - field->sizeHint().width();
}

// The scroll area must already hold a widget with a layout, as its margins are read here.
void fitQuoteSendOptions(QScrollArea *options, const QuoteRecipientFields &recipients)
{
    constexpr int kNarrowest = 280;
    constexpr int kUsual = 360;
    constexpr int kWidest = 480;
    const int scrollBar = options->verticalScrollBar()->sizeHint().width();
    const int margins = options->widget()->layout()->contentsMargins().left()
        + options->widget()->layout()->contentsMargins().right();
    // An address width of 262 with a scroll bar of 10 and margins of 32 asks for 304, giving a
    // range of 304 to 360. One of 460 asks for 502, is cut to 480, and fixes the width at 480.
    const int asked
        = std::clamp(recipients.wholeAddressWidth() + scrollBar + margins, kNarrowest, kWidest);
    options->setMinimumWidth(asked);
    options->setMaximumWidth(std::max(kUsual, asked));
}

void QuoteRecipientFields::renderContacts()
{
    // Cleared before the empty test, so setting no contacts also removes an earlier list.
    deleteLayoutItems(_contactsBox);
    if (_contacts.isEmpty())
        return;
    const QPointer<QuoteRecipientFields> self(this);
    _contactsBox->addWidget(new ContactPickList(
        _contacts, _recipient->text(), _cc,
        [self](const QString &email) {
            if (!self)
                return;
            self->_recipient->setText(email);
            // The new recipient leaves the copies, whatever the letter case, so one address is not
            // both recipient and copy.
            self->_cc.removeIf([&email](const QString &cc) {
                return cc.compare(email, Qt::CaseInsensitive) == 0;
            });
            self->_copies->setAddresses(self->_cc);
            // Queued because renderContacts deletes the very pick list whose callback is running;
            // the rebuild waits until control is back in the event loop.
            QMetaObject::invokeMethod(
                self, &QuoteRecipientFields::renderContacts, Qt::QueuedConnection);
        },
        [self](const QString &email) {
            if (!self)
                return;
            // _cc is updated before the copy field, so a report of the same list finds nothing
            // changed.
            self->_cc.append(email);
            self->_copies->setAddresses(self->_cc);
            QMetaObject::invokeMethod(
                self, &QuoteRecipientFields::renderContacts, Qt::QueuedConnection);
        },
        _contactsHolder));
}
