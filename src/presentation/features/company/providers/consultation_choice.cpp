/*
 * Works out the language and contact channel of a consultation from optional stored picks. The
 * language is settled first because it decides whether a call is possible, and the channel follows
 * from that and from usesWhatsApp.
 */
#include "presentation/features/company/providers/consultation_choice.h"

using namespace Qt::StringLiterals;

namespace {

bool callsIn(const QString &language)
{
    return language == u"en" || language == u"pt";
}

QString consultationText(const QString &language, const QString &english, const QString &portuguese,
    const QString &spanish)
{
    if (language == u"pt")
        return portuguese;
    if (language == u"es")
        return spanish;
    return english;
}

} // namespace

QString ConsultationChoice::effectiveLanguage(const QString &catalogueLanguage) const
{
    if (language)
        return *language;
    // Without a pick, a catalogue language outside the offered list, such as "fr", falls through
    // to "en".
    for (const char16_t *offered : kConsultationLanguages) {
        if (catalogueLanguage == QStringView(offered))
            return catalogueLanguage;
    }
    return u"en"_s;
}

QString ConsultationChoice::writtenChannel(bool usesWhatsApp)
{
    return usesWhatsApp ? u"whatsapp"_s : u"sms"_s;
}

bool ConsultationChoice::callOffered(const QString &catalogueLanguage) const
{
    return callsIn(effectiveLanguage(catalogueLanguage));
}

QString ConsultationChoice::effectiveChannel(
    const QString &catalogueLanguage, bool usesWhatsApp) const
{
    // A stored "call" is passed over when the language is "es". A stored written channel only
    // rules out the call: "sms" with usesWhatsApp true still gives "whatsapp".
    if (callOffered(catalogueLanguage) && (!channel || *channel == u"call"))
        return u"call"_s;
    return writtenChannel(usesWhatsApp);
}

QString smsChannelText(const QString &catalogueLanguage)
{
    return consultationText(catalogueLanguage, u"Text message (SMS)"_s,
        u"Mensagem de texto (SMS)"_s, u"Mensaje de texto (SMS)"_s);
}

QString smsWrittenOnlyText(const QString &catalogueLanguage)
{
    return consultationText(catalogueLanguage,
        u"In this language we help you in writing, by text message."_s,
        u"Neste idioma o atendimento é por escrito, por mensagem de texto."_s,
        u"En este idioma te atendemos por escrito, por mensaje de texto."_s);
}
