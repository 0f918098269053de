/*
 * Sets up the entry field of one gateway key, masked when the key is hidden, and lets a stored key
 * count as a value while the text itself stays empty.
 */
#include "presentation/features/settings/payments/gateways/gateway_credential_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

CredentialField::CredentialField(const GatewayCredentialField &field, const QString &label,
    const QString &help, const QString &storedHint, QWidget *parent)
    : ui::TextField(label, parent)
    , _key(field.key)
    , _holdsStored(!storedHint.isEmpty())
{
    setObjectName(u"gatewayCredential_"_s + field.key);
    setHint(_holdsStored ? storedHint : field.hint);
    setHelperText(help);
    setHelperMaxLines(2);
    setSuffixIcon(u"content_paste"_s);
    if (field.hidden) {
        lineEdit()->setEchoMode(QLineEdit::Password);
        lineEdit()->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
            | Qt::ImhNoAutoUppercase | Qt::ImhHiddenText);
    }
    connect(this, &ui::FieldFrame::suffixIconClicked, this, &CredentialField::paste);
    // hasValue() could not reach this class's override while the base constructor ran, so the
    // field is refreshed once _holdsStored is set.
    refresh();
}

bool CredentialField::hasValue() const
{
    // True with an empty text when a key is stored, so it does not tell whether something was
    // typed.
    return _holdsStored || ui::TextField::hasValue();
}

void CredentialField::paste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    if (!clip.isEmpty())
        setText(clip);
}
