/*
 * Holds the rules for the tour's choices as functions without state: each takes lists and returns
 * a new one or an answer, and the screen stores the result.
 */
#include "presentation/features/onboarding/onboarding_choices.h"

QStringList recommendedInterests(const QList<FeatureInterest> &catalog)
{
    QStringList keys;
    for (const FeatureInterest &entry : catalog) {
        if (entry.recommended && !keys.contains(entry.key))
            keys.append(entry.key);
    }
    return keys;
}

QStringList toggledKey(QStringList selected, const QString &key)
{
    // The count of removed keys tells whether the key was there. Toggling a in {a, b} gives {b};
    // toggling it again gives {b, a}.
    if (selected.removeAll(key) == 0)
        selected.append(key);
    return selected;
}

QStringList switchedModule(QStringList disabled, const QString &key, bool on)
{
    if (on)
        disabled.removeAll(key);
    else if (!disabled.contains(key))
        disabled.append(key);
    return disabled;
}

bool modulesChanged(const QStringList &initial, const QStringList &current)
{
    if (initial.size() != current.size())
        return true;
    // One direction is enough: with equal sizes and no key twice, a key new in current means one
    // of initial is missing, as with {a, b} and {a, c}.
    for (const QString &key : initial) {
        if (!current.contains(key))
            return true;
    }
    return false;
}

QList<FeatureInterest> pickedEntries(
    const QList<FeatureInterest> &catalog, const QStringList &selected)
{
    QList<FeatureInterest> picked;
    for (const FeatureInterest &entry : catalog) {
        if (selected.contains(entry.key))
            picked.append(entry);
    }
    return picked;
}
