#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

class QLabel;

namespace ui {
class ListTile;
} // namespace ui

/// Whether the company is linked to its Google place, and the way to the review settings.
class GoogleReviewsSection : public QWidget {
    Q_OBJECT
public:
    GoogleReviewsSection(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void setLinked(bool linked);
    [[nodiscard]] bool isLinked() const { return _linked; }

signals:
    void reviewSettingsRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    AppLocalizations _l10n;
    QLabel *_description = nullptr;
    ui::ListTile *_settings = nullptr;
    QWidget *_band;
    QLabel *_icon;
    QLabel *_status;
    bool _linked = false;
};
