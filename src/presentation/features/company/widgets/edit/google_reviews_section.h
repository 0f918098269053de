#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

class QLabel;

/// Whether the company is linked to its Google place, and the way to the review settings.
class GoogleReviewsSection : public QWidget {
    Q_OBJECT
public:
    GoogleReviewsSection(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void setLinked(bool linked);
    [[nodiscard]] bool isLinked() const { return _linked; }

signals:
    void reviewSettingsRequested();

private:
    AppLocalizations _l10n;
    QWidget *_band;
    QLabel *_icon;
    QLabel *_status;
    bool _linked = false;
};
