#include "features/layout/shop/cut_prefs.h"

#include "prefs/preferences.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QString kKeepGrainKey = u"cut_keep_grain"_s;
const QString kSheetLengthKey = u"cut_sheet_l"_s;
const QString kSheetWidthKey = u"cut_sheet_w"_s;
const QString kKerfKey = u"cut_kerf"_s;

void storeOrRemove(prefs::Preferences &store, const QString &key, std::optional<double> value)
{
    if (value)
        store.setDouble(key, *value);
    else
        store.remove(key);
}

} // namespace

bool CutPrefs::load(const prefs::Preferences &store)
{
    try {
        CutPrefs stored { .keepGrain = store.getBool(kKeepGrainKey).value_or(false),
            .sheetLengthIn = store.getDouble(kSheetLengthKey),
            .sheetWidthIn = store.getDouble(kSheetWidthKey),
            .kerfIn = store.getDouble(kKerfKey) };
        *this = stored;
        return true;
    } catch (const prefs::TypeMismatch &) {
        return false; // a value of another type: the values stay as they were
    }
}

void CutPrefs::setKeepGrain(prefs::Preferences &store, bool value)
{
    keepGrain = value;
    store.setBool(kKeepGrainKey, value);
}

void CutPrefs::setSheet(prefs::Preferences &store, std::optional<double> lengthIn,
    std::optional<double> widthIn, std::optional<double> kerf)
{
    sheetLengthIn = lengthIn;
    sheetWidthIn = widthIn;
    kerfIn = kerf;
    storeOrRemove(store, kSheetLengthKey, sheetLengthIn);
    storeOrRemove(store, kSheetWidthKey, sheetWidthIn);
    storeOrRemove(store, kKerfKey, kerfIn);
}

SheetSize CutPrefs::sheetOr(const SheetSize &fallback) const
{
    return SheetSize { .kerfIn = kerfIn.value_or(fallback.kerfIn),
        .lengthIn = sheetLengthIn.value_or(fallback.lengthIn),
        .widthIn = sheetWidthIn.value_or(fallback.widthIn) };
}

} // namespace layout
