#pragma once

#include "presentation/common/clients/clickable_row.h"

#include <QList>
#include <QString>

#include <optional>

class OpaqueJson;
class QLabel;
class QVBoxLayout;
class QWidget;

/// A plain-text, wrapping line of a client page card, muted when asked.
[[nodiscard]] QLabel *clientPageLine(const QString &text, bool muted = false);

/// The `name` of a user a client record carries (who locked it, who approved its limit):
/// none without the user, empty when the user has no name.
[[nodiscard]] std::optional<QString> clientPageUserName(const std::optional<OpaqueJson> &user);

/// Replaces the card's previous content in `body` by a new, empty one and gives its layout.
QVBoxLayout *renewCardContent(QVBoxLayout *body, QWidget *&content);

/// One entry of a record's action menu.
struct RecordMenuEntry {
    QString icon;
    QString label;
    QString value;
    bool destructive = false;
};

/// Opens the record's action menu below `anchor`; the picked entry's value, or empty. The page
/// may be drawn anew while the menu is open (a read that lands meanwhile): the choice is empty
/// when `card`, whose work the choice is, went with it.
[[nodiscard]] QString chooseRecordAction(QWidget *anchor, const QString &menuName,
    const QList<RecordMenuEntry> &entries, const QObject *card);

/// A clickable row on a rounded panel of the current theme's tinted surface, at `opacity`.
class TintedRow : public ClickableRow {
    Q_OBJECT
public:
    TintedRow(std::function<void()> onClick, qreal opacity = 1.0, int radius = 8,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _opacity;
    int _radius;
};
