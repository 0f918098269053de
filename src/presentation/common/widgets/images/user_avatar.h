#pragma once

#include "presentation/common/widgets/labels/laid_out_line.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {
class NetworkImageLoader;
class NetworkPicture;
} // namespace ui

/// A person's round picture, or the initials of the name on a colour pair chosen from the
/// name, so one name always gets the same colours.
class UserAvatar : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString avatarUrl;
        QString name;
        qreal radius = 18;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> borderColor;
        qreal borderWidth = 0;
        /// Where the picture loads; the application's picture cache when null.
        ui::NetworkImageLoader *loader = nullptr;
    };

    explicit UserAvatar(Args args, QWidget *parent = nullptr);

    static UserAvatar *xs(const QString &avatarUrl, const QString &name, QWidget *parent = nullptr);
    static UserAvatar *small(
        const QString &avatarUrl, const QString &name, QWidget *parent = nullptr);
    static UserAvatar *medium(
        const QString &avatarUrl, const QString &name, QWidget *parent = nullptr);
    static UserAvatar *large(
        const QString &avatarUrl, const QString &name, QWidget *parent = nullptr);
    static UserAvatar *xl(const QString &avatarUrl, const QString &name, QWidget *parent = nullptr);

    /// "?" for a blank name; else the first letter of the first and of the last word, upper case.
    [[nodiscard]] static QString initialsOf(const QString &name);
    /// The row of the name palettes a name takes; none for an empty or blank name.
    [[nodiscard]] static std::optional<int> paletteIndexOf(const QString &name);
    [[nodiscard]] static QColor backgroundColorOf(const QString &name);
    [[nodiscard]] static QColor textColorOf(const QString &name);
    /// The initials' pixel size: 0.8 of the radius for one letter, 0.6 for two.
    [[nodiscard]] static qreal initialsFontSize(const QString &initials, qreal radius);

    [[nodiscard]] bool showsPicture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args _args;
    ui::NetworkPicture *_picture;
    LaidOutLine _initials;
};
