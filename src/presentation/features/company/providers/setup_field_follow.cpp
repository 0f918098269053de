/*
 * Lets one field mirror another until the user gives it a value of its own. In both classes
 * _edited ends the mirroring and is never reset.
 */
#include "presentation/features/company/providers/setup_field_follow.h"

std::optional<QString> TradeNameFollower::nameChanged(const QString &name)
{
    if (_edited)
        return std::nullopt;
    _tradeName = name;
    return name;
}

void TradeNameFollower::tradeNameChanged(const QString &tradeName, const QString &name)
{
    _tradeName = tradeName;
    // Clearing the trade name or typing the same text as the name keeps it following.
    if (tradeName != name && !tradeName.isEmpty())
        _edited = true;
}

// _edited reads the member, as the parameter has been moved from, so _whatsapp must stay declared
// before _edited.
WhatsAppFollower::WhatsAppFollower(std::optional<QString> phone, std::optional<QString> whatsapp)
    : _phone(std::move(phone))
    , _whatsapp(std::move(whatsapp))
    , _edited(_whatsapp && !_whatsapp->isEmpty())
{ }

bool WhatsAppFollower::phoneLostFocus(bool usesWhatsApp)
{
    if (!usesWhatsApp || _edited || !_phone || _phone->isEmpty())
        return false;
    _whatsapp = _phone;
    return true;
}

void WhatsAppFollower::whatsappChanged(std::optional<QString> whatsapp)
{
    _whatsapp = std::move(whatsapp);
    if (_whatsapp && !_whatsapp->isEmpty() && _whatsapp != _phone)
        _edited = true;
}
