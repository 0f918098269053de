#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {
class NetworkImageLoader;
class NetworkPicture;
} // namespace ui

/// A company's round logo, or its initial on the theme's primary container colour.
class CompanyAvatar : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString logoUrl;
        QString name;
        qreal radius = 24;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> foregroundColor;
        /// Where the logo loads; the application's picture cache when null.
        ui::NetworkImageLoader *loader = nullptr;
    };

    explicit CompanyAvatar(Args args, QWidget *parent = nullptr);
    static CompanyAvatar *large(
        const QString &logoUrl, const QString &name, QWidget *parent = nullptr);

    /// The first character of the name in upper case, "?" for an empty name.
    [[nodiscard]] static QString initialOf(const QString &name);
    [[nodiscard]] bool showsPicture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args _args;
    ui::NetworkPicture *_picture;
};
