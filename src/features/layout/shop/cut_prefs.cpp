#include "features/layout/shop/cut_prefs.h"

#include "prefs/preferences.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QString kKeepGrainKey = u"cut_keep_grain"_s;

} // namespace

bool CutPrefs::load(const prefs::Preferences &store)
{
    try {
        keepGrain = store.getBool(kKeepGrainKey).value_or(false);
        return true;
    } catch (const prefs::TypeMismatch &) {
        return false; // a value of another type: the value stays as it was
    }
}

void CutPrefs::setKeepGrain(prefs::Preferences &store, bool value)
{
    keepGrain = value;
    store.setBool(kKeepGrainKey, value);
}

} // namespace layout
