#pragma once

#include "core/services/offline_mode_provider.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QLabel;

namespace ui {
class CircularProgress;
}

/// What the offline bar shows for a state; none while online with nothing to sync.
struct OfflineBannerLook {
    enum class Trailing { none, spinner, pendingPill };

    QRgb color;
    QString iconName;
    QString title;
    QString subtitle; // empty: none
    Trailing trailing = Trailing::none;

    static std::optional<OfflineBannerLook> of(
        const OfflineModeState &state, const AppLocalizations &l10n);
};

/// Where the banner stands in `band`, the pages' head: in the widest stretch of it that none of
/// `controls` (where the page's controls stand) takes, as wide as `preferred` at most and centred
/// there, and no narrower than `least`, which a stretch too narrow leaves it as.
[[nodiscard]] QRect offlineBannerPlace(
    const QRect &band, const QList<QRect> &controls, int preferred, int least);

/// The coloured bar at the top of the workspace while the application is offline or sending the
/// changes it queued meanwhile.
class OfflineBanner : public QWidget {
    Q_OBJECT
public:
    explicit OfflineBanner(QWidget *parent = nullptr);

    void setState(const OfflineModeState &state);

signals:
    /// The banner was drawn again over more than its spinner: what stands under it may have
    /// changed.
    void paintedOver();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    QLabel *_icon;
    QLabel *_title;
    QLabel *_subtitle;
    ui::CircularProgress *_spinner;
    QLabel *_pill;
};
