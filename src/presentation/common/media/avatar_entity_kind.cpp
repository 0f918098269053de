/*
 * Maps a kind of record to its upload folder and to its list of preset avatars. Both lists are
 * built once, at the first call, and handed out by reference, so callers need no copy.
 */
#include "presentation/common/media/avatar_entity_kind.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

using namespace Qt::StringLiterals;

QString storageFolderOf(AvatarEntityKind kind)
{
    // Every kind but `client` takes the account branch, here and in `presetsOf`, so a new
    // enumerator would silently share the account folder and presets.
    return kind == AvatarEntityKind::client ? u"client_avatars"_s : u"account_avatars"_s;
}

const QList<AvatarPreset> &presetsOf(AvatarEntityKind kind)
{
    // The order matters: the picker sheet looks an entry up by its position and puts that position
    // in the upload's file name. Both lists hold twelve entries with the same colours in the same
    // order, which fills two rows of six.
    static const QList<AvatarPreset> clients { { argb(fixedcolors::kBlue700), u"person"_s },
        { argb(fixedcolors::kGreen700), u"face"_s }, { argb(fixedcolors::kOrange700), u"home"_s },
        { argb(fixedcolors::kPurple700), u"star"_s },
        { argb(fixedcolors::kTeal700), u"favorite"_s }, { argb(fixedcolors::kPink700), u"pets"_s },
        { argb(fixedcolors::kIndigo700), u"kitchen"_s },
        { argb(fixedcolors::kCyan700), u"local_florist"_s },
        { argb(fixedcolors::kBrown700), u"weekend"_s },
        { argb(fixedcolors::kBlueGrey700), u"emoji_people"_s },
        { argb(fixedcolors::kRed700), u"cottage"_s },
        { argb(fixedcolors::kDeepPurple700), u"diamond"_s } };
    static const QList<AvatarPreset> accounts { { argb(fixedcolors::kBlue700), u"business"_s },
        { argb(fixedcolors::kGreen700), u"store"_s },
        { argb(fixedcolors::kOrange700), u"apartment"_s },
        { argb(fixedcolors::kPurple700), u"architecture"_s },
        { argb(fixedcolors::kTeal700), u"construction"_s },
        { argb(fixedcolors::kPink700), u"design_services"_s },
        { argb(fixedcolors::kIndigo700), u"domain"_s },
        { argb(fixedcolors::kCyan700), u"handyman"_s },
        { argb(fixedcolors::kBrown700), u"carpenter"_s },
        { argb(fixedcolors::kBlueGrey700), u"factory"_s },
        { argb(fixedcolors::kRed700), u"storefront"_s },
        { argb(fixedcolors::kDeepPurple700), u"corporate_fare"_s } };
    return kind == AvatarEntityKind::client ? clients : accounts;
}
