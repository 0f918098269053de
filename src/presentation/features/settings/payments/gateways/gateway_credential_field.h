#pragma once

#include "presentation/features/settings/payments/gateways/gateway_catalogue.h"

#include "ui/text_field.h"

/// The field of one gateway key. It opens empty: a stored key is never shown, only the hint
/// the backend gives of it, under the label kept above the field. A paste button takes the
/// clipboard's text in place of the field's.
class CredentialField : public ui::TextField {
    Q_OBJECT
public:
    CredentialField(const GatewayCredentialField &field, const QString &label, const QString &help,
        const QString &storedHint, QWidget *parent = nullptr);

    [[nodiscard]] QString key() const { return _key; }

protected:
    [[nodiscard]] bool hasValue() const override;

private:
    void paste();

    QString _key;
    bool _holdsStored;
};
