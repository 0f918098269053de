#include "presentation/common/widgets/images/file_icon.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

using namespace Qt::StringLiterals;

FileIconAndColor fileIconAndColor(const QString &mimeType)
{
    if (mimeType.startsWith(u"image/"))
        return { u"image"_s, argb(fixedcolors::kTeal600) };
    if (mimeType == u"application/pdf")
        return { u"picture_as_pdf"_s, argb(fixedcolors::kRed600) };
    if (mimeType.startsWith(u"video/"))
        return { u"videocam"_s, argb(fixedcolors::kOrange600) };
    if (mimeType.contains(u"document") || mimeType.contains(u"word") || mimeType.contains(u"sheet")
        || mimeType.contains(u"excel"))
        return { u"description"_s, argb(fixedcolors::kBlue600) };
    return { u"insert_drive_file"_s, argb(fixedcolors::kGrey600) };
}
