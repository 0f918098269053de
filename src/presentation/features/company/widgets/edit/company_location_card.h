#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;
class UniversalMap;

namespace ui {
class Button;
}

/// The company's map position: a warning without one, else a small map with the company's
/// marker and the coordinates; the button that takes the device's position.
class CompanyLocationCard : public QWidget {
    Q_OBJECT
public:
    CompanyLocationCard(const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// A position needs both coordinates; `markerTitle` empty gives "Your company".
    void setPosition(std::optional<double> latitude, std::optional<double> longitude,
        const QString &markerTitle);
    void setLocating(bool locating);

    [[nodiscard]] ui::Button *locateButton() const { return _locate; }
    [[nodiscard]] QLabel *coordinates() const { return _coordinates; }
    [[nodiscard]] UniversalMap *map() const { return _map; }
    [[nodiscard]] QWidget *notSetAlert() const { return _notSet; }

signals:
    void locateRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    AppLocalizations _l10n;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    QString _markerTitle;
    bool _locating = false;
    QVBoxLayout *_top;
    QWidget *_notSet;
    QWidget *_mapFrame = nullptr;
    UniversalMap *_map = nullptr;
    QLabel *_coordinates;
    ui::Button *_locate;
};
