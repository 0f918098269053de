/*
 * Finds the name, icon and colour of a line type in a fixed table. The key is put in lower case
 * before the search, and several keys can share one row, so "Edge" and "edge_flat_rate" look the
 * same. A type not in the table is still shown, under its own text.
 */
#include "presentation/features/quotes/quote_form/quote_line_types.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct TypeRow {
    QStringList types;
    // A function, not a text: the table is built once, while the name is looked up in the language
    // of each call.
    QString (*name)(const AppLocalizations &);
    const char16_t *icon;
    // Empty when the type has no colour of its own; the caller then picks one.
    std::optional<QRgb> color;
};

const QList<TypeRow> &typeRows()
{
    // Keys must be in lower case to be found, and each belongs in one row only, as the first match
    // wins.
    static const QList<TypeRow> rows {
        { { u"material"_s }, texts::material, u"layers", fixedcolors::kBlue500 },
        { { u"installation"_s }, texts::installation, u"handyman", fixedcolors::kOrange500 },
        { { u"edge_finish"_s, u"edge_flat_rate"_s, u"appliance_edge"_s, u"edge"_s },
            texts::edgeFinish, u"border_style", fixedcolors::kPurple500 },
        { { u"cutout"_s }, texts::cutout, u"content_cut", fixedcolors::kRed500 },
        { { u"backsplash"_s }, texts::backsplash, u"vertical_align_top", fixedcolors::kTeal500 },
        { { u"waterfall"_s, u"waterfall_install"_s, u"waterfall_labor"_s }, texts::waterfall,
            u"waves", fixedcolors::kCyan500 },
        { { u"fabrication"_s }, texts::fabrication, u"inventory_2", std::nullopt },
        { { u"mitered"_s, u"mitered_material"_s }, texts::mitered, u"change_history",
            fixedcolors::kPurple500 },
        { { u"corner"_s }, texts::cornerTreatments, u"rounded_corner", fixedcolors::kPurple500 },
        { { u"product"_s }, texts::product, u"shopping_bag", fixedcolors::kBlue500 },
        { { u"waste"_s }, texts::wasteFactor, u"delete_sweep", std::nullopt },
        { { u"other"_s }, texts::accountTypeOther, u"inventory_2", std::nullopt },
    };
    return rows;
}

} // namespace

QuoteLineTypeLook quoteLineTypeLook(const QString &type, const AppLocalizations &l10n)
{
    const QString key = type.toLower();
    for (const TypeRow &row : typeRows()) {
        if (row.types.contains(key)) {
            return { row.name(l10n), QString::fromUtf16(row.icon),
                row.color ? std::optional(QColor(*row.color)) : std::nullopt };
        }
    }
    return { type, u"inventory_2"_s, std::nullopt };
}
