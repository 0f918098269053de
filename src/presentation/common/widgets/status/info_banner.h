#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace prefs {
class Preferences;
}

enum class InfoBannerType { info, warning, error, success, neutral };

/// An inline notice in one of five tones. With a dismiss id it has a close button, and a banner
/// once closed stays hidden wherever that id is used again, across runs.
class InfoBanner : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString message;
        QString title;
        QString iconName; // empty: the type's own icon
        InfoBannerType type = InfoBannerType::info;
        bool card = false;
        std::optional<QMargins> padding; // absent: 12 on every side
        QString dismissId;
    };

    /// `store` keeps the dismissals; needed only with a dismiss id.
    explicit InfoBanner(
        const Options &options, prefs::Preferences *store = nullptr, QWidget *parent = nullptr);

    static QString defaultIconName(InfoBannerType type);
    static QString preferenceKey(const QString &dismissId);

    [[nodiscard]] QString iconName() const { return _iconName; }
    [[nodiscard]] bool dismissed() const { return _dismissed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void dismiss();

    Options _options;
    prefs::Preferences *_store;
    QString _iconName;
    bool _dismissed = false;
};
