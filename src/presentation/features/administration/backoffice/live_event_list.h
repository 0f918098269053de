#pragma once

#include "data/models/administration/admin_live_feed.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

/// Shows its tile at full opacity only after fading it in once, from the first time it shows.
class FadeInOnce : public QWidget {
    Q_OBJECT
public:
    explicit FadeInOnce(QWidget *tile, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *tile() const { return _tile; }
    /// Whether the tile is not yet at full opacity: before its first showing or while it fades.
    [[nodiscard]] bool fading() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *_tile;
    QGraphicsOpacityEffect *_effect;
    QPropertyAnimation *_fade = nullptr;
};

/// One service event, painted: its emoji, its type's tag over its message, and at the end how
/// long ago it happened.
class LiveEventTile : public QWidget {
    Q_OBJECT
public:
    explicit LiveEventTile(const AdminLiveFeedEvent &event, QWidget *parent = nullptr);

    /// The time since the event as it reads at `now`; none for an event without a moment.
    void showAge(const QDateTime &now);

    [[nodiscard]] const AdminLiveFeedEvent &feedEvent() const { return _event; }
    [[nodiscard]] const QString &emoji() const { return _emoji; }
    [[nodiscard]] const QColor &typeColor() const { return _color; }
    [[nodiscard]] const QString &age() const { return _age; }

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
    QString _emoji;
    QColor _color;
    QString _age;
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
    QVBoxLayout *_column;
    QLabel *_empty;
    QHash<QString, FadeInOnce *> _byKey;
    QList<FadeInOnce *> _shown;
    QList<QWidget *> _dividers;
};
