#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A round ground of a colour's wash holding one of its icons.
class CircleIcon : public QWidget {
    Q_OBJECT
public:
    CircleIcon(const QString &icon, const QColor &color, qreal wash, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _color;
    qreal _wash;
};

/// A section's heading: its icon, its title and, above 0, a count on an orange badge.
QWidget *sectionHeader(const QString &name, const QString &title, const QString &icon,
    std::optional<qint64> count = std::nullopt);

/// One of the newest users: picture, name and address, and chips of company, sign-up date and
/// last sign-in.
QWidget *recentUserTile(state::Scope &scope, const nlohmann::ordered_json &user,
    const AppLocalizations &l10n, const QDateTime &now);
