/*
 * Gives each kind of avatar owner its storage folder and its list of ready-made avatars; any kind
 * other than client is treated as an account.
 */
#include "presentation/common/widgets/avatar_entity_kind.h"

using namespace Qt::StringLiterals;

QString storageFolderOf(AvatarEntityKind kind)
{
    return kind == AvatarEntityKind::client ? u"client_avatars"_s : u"account_avatars"_s;
}

const QList<AvatarPreset> &presetsOf(AvatarEntityKind kind)
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. QColor made from such a number is opaque, though no alpha is written.
    static const QList<AvatarPreset> clients { { QColor(0x1976D2), u"person"_s },
        { QColor(0x388E3C), u"face"_s }, { QColor(0xF57C00), u"home"_s },
        { QColor(0x7B1FA2), u"star"_s }, { QColor(0x00796B), u"favorite"_s },
        { QColor(0xC2185B), u"pets"_s }, { QColor(0x303F9F), u"kitchen"_s },
        { QColor(0x0097A7), u"local_florist"_s }, { QColor(0x5D4037), u"weekend"_s },
        { QColor(0x455A64), u"emoji_people"_s }, { QColor(0xD32F2F), u"cottage"_s },
        { QColor(0x512DA8), u"diamond"_s } };
    // The same twelve colours in the same order as for clients; only the icons differ.
    static const QList<AvatarPreset> accounts { { QColor(0x1976D2), u"business"_s },
        { QColor(0x388E3C), u"store"_s }, { QColor(0xF57C00), u"apartment"_s },
        { QColor(0x7B1FA2), u"architecture"_s }, { QColor(0x00796B), u"construction"_s },
        { QColor(0xC2185B), u"design_services"_s }, { QColor(0x303F9F), u"domain"_s },
        { QColor(0x0097A7), u"handyman"_s }, { QColor(0x5D4037), u"carpenter"_s },
        { QColor(0x455A64), u"factory"_s }, { QColor(0xD32F2F), u"storefront"_s },
        { QColor(0x512DA8), u"corporate_fare"_s } };
    return kind == AvatarEntityKind::client ? clients : accounts;
}
