/*
 * Reads the contacts out of a backend reply and shows them as rows from which the user picks the
 * To address or adds a Cc. recipientContactsFrom turns the JSON into plain contacts, and the
 * constructor makes a row for each one. canPickTo and canPickCc decide which buttons of a row are
 * enabled. A click merely calls the owner's callback with the address; the recipients stay with
 * the owner.
 */
#include "presentation/common/clients/contact_pick_list.h"

#include "core/utils/json/json_qstring.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A missing key, a null or a number gives an empty text instead of an exception, so one odd member
// does not spoil the whole reply.
QString contactTextMember(const nlohmann::ordered_json &contact, const char *key)
{
    const auto found = contact.find(key);
    return found != contact.end() && found->is_string() ? found->get<QString>() : QString();
}

// The ignored horizontal size keeps a long text from widening the row, and the tooltip holds the
// full text for when the line is cut. Plain text format shows characters such as "<" as typed
// instead of reading them as markup.
QLabel *elidedContactLine(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    label->setText(text);
    label->setToolTip(text);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Whether the buttons are enabled is worked out once, from the recipients given here; nothing in
// the row follows later changes to them.
QWidget *contactRow(const RecipientContact &contact, const QString &to, const QStringList &cc,
    const ContactPickList::OnPick &onPickTo, const ContactPickList::OnPick &onPickCc,
    const AppLocalizations &l10n, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(u"contactRow_"_s + contact.email);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    // A contact named "Site office" with the type "Billing" reads "Site office — Billing"; with a
    // blank type the dash is left out too.
    QString first = contact.name.trimmed();
    if (!contact.contactTypeLabel.trimmed().isEmpty())
        first += u" — "_s + contact.contactTypeLabel.trimmed();
    auto *name = elidedContactLine(first, ui::theme().text.bodyMedium.withWeight(600), row);
    // A person's name and what they are to the client are read whole, over two lines if need be.
    name->setWordWrap(true);
    keepTextColor(name, [] { return ui::theme().colors.onSurface; });
    texts->addWidget(name);
    auto *email = elidedContactLine(contact.email, ui::theme().text.bodySmall, row);
    keepMutedText(email);
    texts->addWidget(email);
    layout->addLayout(texts, 1);
    // The local layout is also called texts, but a name before "::" is looked up among namespaces
    // and types only, so this still reaches the texts namespace.
    auto *toButton = new ui::Button(texts::emailToLabel(l10n), ui::Button::Variant::Text, row);
    toButton->setObjectName(u"pickTo"_s);
    toButton->setEnabled(ContactPickList::canPickTo(contact, to));
    // The callback and the address are copied into the lambda, because the references passed to
    // this function may be gone by the time of a click. With the row as context, the connection
    // ends when the row is destroyed.
    QObject::connect(toButton, &ui::Button::clicked, row,
        [onPickTo, address = contact.email] { onPickTo(address); });
    layout->addWidget(toButton);
    auto *ccButton = new ui::Button(u"Cc"_s, ui::Button::Variant::Text, row);
    ccButton->setObjectName(u"pickCc"_s);
    ccButton->setEnabled(ContactPickList::canPickCc(contact, to, cc));
    QObject::connect(ccButton, &ui::Button::clicked, row,
        [onPickCc, address = contact.email] { onPickCc(address); });
    layout->addWidget(ccButton);
    return row;
}

} // namespace

// A null reply, or one without a "contacts" array, gives an empty list, just as a reply with no
// contacts does. Unusable entries are skipped one by one: of a text, an object without an e-mail
// and a complete object, one contact remains.
QList<RecipientContact> recipientContactsFrom(const nlohmann::ordered_json *reply)
{
    QList<RecipientContact> contacts;
    if (!reply || !reply->is_object())
        return contacts;
    const auto list = reply->find("contacts");
    if (list == reply->end() || !list->is_array())
        return contacts;
    for (const nlohmann::ordered_json &contact : *list) {
        if (!contact.is_object())
            continue;
        const QString email = contactTextMember(contact, "email");
        if (email.isEmpty())
            continue;
        // The values are matched by position, so they must keep the order of the fields in
        // RecipientContact: address, name, type label.
        contacts.append({ email, contactTextMember(contact, "name"),
            contactTextMember(contact, "contact_type_label") });
    }
    return contacts;
}

// False when the contact is already the To recipient, whatever the letter case or the spaces
// around the typed address. With a blank To field, any contact with an address can be picked.
bool ContactPickList::canPickTo(const RecipientContact &contact, const QString &to)
{
    return contact.email.toLower() != to.trimmed().toLower();
}

// A contact cannot be copied on a mail that already goes to it, either as To or as Cc. An empty Cc
// list leaves the To check to decide.
bool ContactPickList::canPickCc(
    const RecipientContact &contact, const QString &to, const QStringList &cc)
{
    const QString address = contact.email.toLower();
    if (!canPickTo(contact, to))
        return false;
    return std::none_of(
        cc.cbegin(), cc.cend(), [&](const QString &copy) { return copy.toLower() == address; });
}

ContactPickList::ContactPickList(const QList<RecipientContact> &contacts, const QString &to,
    const QStringList &cc, OnPick onPickTo, OnPick onPickCc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"contactPickList"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    // Without contacts the widget takes no height and gets no header. The explicit hide also keeps
    // it hidden when its parent is shown later.
    if (contacts.isEmpty()) {
        setFixedHeight(0);
        hide();
        return;
    }
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *header = new QLabel(texts::contactsOnFile(l10n), this);
    header->setObjectName(u"contactsOnFile"_s);
    header->setFont(ui::theme().font(ui::theme().text.bodySmall.withWeight(600)));
    keepMutedText(header);
    layout->addWidget(header);
    for (const RecipientContact &contact : contacts)
        layout->addWidget(contactRow(contact, to, cc, onPickTo, onPickCc, l10n, this));
}
