#pragma once

#include "presentation/common/clients/contact_pick_list.h"

#include <QStringList>
#include <QWidget>

class EmailCcField;
class QScrollArea;
class QVBoxLayout;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextField;
}

/// Whom a quote's e-mail goes to: the recipient, the copies and, once the client's contacts on
/// file are known, a list to pick them from. Build it with the dialog as its parent: the copy
/// field reads its texts from where it stands.
class QuoteRecipientFields : public QWidget {
    Q_OBJECT
public:
    QuoteRecipientFields(state::Scope &scope, const Quote &quote, QWidget *parent);

    void setContacts(QList<RecipientContact> contacts);
    /// The recipient as typed, trimmed.
    [[nodiscard]] QString recipient() const;
    [[nodiscard]] const QStringList &copies() const { return _cc; }
    /// Shows what is wrong and answers false while the recipient or a copy is not an address.
    bool validate();
    /// The width in which the recipient's address shows whole in its field.
    [[nodiscard]] int wholeAddressWidth() const;

private:
    // The contacts to pick from, marked by the copies: the copy field above stays as it is.
    void renderContacts();

    state::Scope &_scope;
    QStringList _cc;
    QList<RecipientContact> _contacts;
    ui::TextField *_recipient = nullptr;
    EmailCcField *_copies = nullptr;
    QWidget *_contactsHolder = nullptr;
    QVBoxLayout *_contactsBox = nullptr;
};

/// The options beside a wide window's preview, 280 to 360 wide, or wider (up to 480) where the
/// recipient's address asks for it.
void fitQuoteSendOptions(QScrollArea *options, const QuoteRecipientFields &recipients);
