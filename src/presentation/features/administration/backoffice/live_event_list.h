#pragma once

#include "data/models/administration/admin_live_feed.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QWidget>

class LiveEventTile;
class QLabel;
class QVariantAnimation;
class QVBoxLayout;

/// One service event, painted: its emoji, its type's tag over its message, and at the end how
/// long ago it happened.
class LiveEventTile : public QWidget {
    Q_OBJECT
public:
    /// `emoji` is the type's emoji as painted: colour emoji are slow to draw from their font.
    LiveEventTile(const AdminLiveFeedEvent &event, QPixmap emoji, QWidget *parent = nullptr);

    /// The time since the event as it reads at `now`; none for an event without a moment.
    void showAge(const QDateTime &now);

    [[nodiscard]] const AdminLiveFeedEvent &feedEvent() const { return _event; }
    [[nodiscard]] const QString &emoji() const { return _emoji; }
    [[nodiscard]] const QColor &typeColor() const { return _color; }
    [[nodiscard]] const QString &age() const { return _age; }
    /// How much of the tile shows, from 0 to 1.
    [[nodiscard]] qreal opacity() const { return _opacity; }
    void setOpacity(qreal opacity);
    /// Draws the line that parts it from the tile above.
    void setDividerAbove(bool divider);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Geometry {
        QRectF emoji, tag, message, age;
    };
    [[nodiscard]] Geometry geometryAt(int width) const;

    AdminLiveFeedEvent _event;
    QFont _emojiFont;
    QFont _tagFont;
    QFont _smallFont;
    // The list asks each tile for its height many times, at the few widths it tries.
    mutable QHash<int, int> _heights;
    QString _emoji;
    QPixmap _emojiPicture;
    QColor _color;
    QString _age;
    qreal _opacity = 1;
    bool _dividerAbove = false;
};

/// Shows its tile at full opacity only after fading it in once, from the first time it shows.
/// It belongs to the tile.
class FadeInOnce : public QObject {
    Q_OBJECT
public:
    explicit FadeInOnce(LiveEventTile *tile);

    [[nodiscard]] LiveEventTile *tile() const { return _tile; }
    /// Whether the tile is not yet at full opacity: before its first showing or while it fades.
    [[nodiscard]] bool fading() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LiveEventTile *_tile;
    QVariantAnimation *_fade = nullptr;
};

/// The service's events in a card, newest first. An event keeps its tile from one feed to the
/// next, so that only those that arrive fade in.
class LiveEventList : public QWidget {
    Q_OBJECT
public:
    explicit LiveEventList(QWidget *parent = nullptr);

    void setEvents(const QList<AdminLiveFeedEvent> &events, const QDateTime &now);
    /// The fading wrapper of each event shown, in the list's order.
    [[nodiscard]] const QList<FadeInOnce *> &shown() const { return _shown; }

private:
    /// The emoji painted once for every tile of its type.
    QPixmap emojiPicture(const QString &emoji);

    QVBoxLayout *_column;
    QLabel *_empty;
    QHash<QString, QPixmap> _emojiPictures;
    QHash<QString, FadeInOnce *> _byKey;
    QList<FadeInOnce *> _shown;
};
