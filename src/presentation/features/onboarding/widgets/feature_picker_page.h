#pragma once

#include "presentation/common/onboarding/feature_interest_catalog.h"

#include <QHash>
#include <QScrollArea>
#include <QStringList>

class AppLocalizations;

namespace ui {
class Card;
} // namespace ui

/// The catalogue of optional features by group, one tile per entry; a click (or Space) on a
/// tile asks to toggle its key.
class FeaturePickerPage : public QScrollArea {
    Q_OBJECT

public:
    FeaturePickerPage(
        const AppLocalizations &l10n, const QList<FeatureInterest> &catalog, QWidget *parent);

    /// Marks the tiles of the selected keys.
    void showSelection(const QStringList &selected);

signals:
    void toggled(const QString &key);

private:
    QHash<QString, ui::Card *> _tiles;
    QStringList _selected;
};
