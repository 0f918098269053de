#pragma once

#include "presentation/common/onboarding/feature_interest_catalog.h"

#include <QList>
#include <QStringList>

// The tour's picks are ordered sets of keys: no key twice, insertion order kept.

/// The recommended entries' keys, in catalogue order: what the picker starts with.
QStringList recommendedInterests(const QList<FeatureInterest> &catalog);

/// `selected` without `key` when it holds it, else with `key` added at the end.
QStringList toggledKey(QStringList selected, const QString &key);

/// The disabled modules after a switch: turned on drops the key, turned off adds it at the end.
QStringList switchedModule(QStringList disabled, const QString &key, bool on);

/// True when the switches no longer match what the company had: another size, or a key of
/// `initial` missing.
bool modulesChanged(const QStringList &initial, const QStringList &current);

/// The catalogue entries whose keys are selected, in catalogue order.
QList<FeatureInterest> pickedEntries(
    const QList<FeatureInterest> &catalog, const QStringList &selected);
