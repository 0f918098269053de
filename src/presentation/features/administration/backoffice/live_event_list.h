#pragma once

#include "data/models/administration/admin_live_feed.h"

#include "presentation/common/widgets/painted_rows.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <memory>

class QLabel;
class QVariantAnimation;

/// One service event as the list paints it: its emoji, its type's tag over its message, and at
/// the end how long ago it happened. It keeps its place from one feed to the next, so that only
/// the events that arrive fade in.
class LiveEventRow {
public:
    LiveEventRow(const AdminLiveFeedEvent &event, QPixmap emoji);

    [[nodiscard]] const AdminLiveFeedEvent &feedEvent() const { return _event; }
    [[nodiscard]] const QString &emoji() const { return _emoji; }
    [[nodiscard]] const QColor &typeColor() const { return _color; }
    [[nodiscard]] const QString &age() const { return _age; }
    /// How much of the row shows, from 0 to 1.
    [[nodiscard]] qreal opacity() const { return _opacity; }
    /// Whether the row is not yet at full opacity: before its first showing or while it fades.
    [[nodiscard]] bool fading() const { return _opacity < 1; }

private:
    friend class LiveEventRows;

    struct Geometry {
        int width = -1;
        QRectF emoji, tag, message, age;
        int height = 0;
    };

    AdminLiveFeedEvent _event;
    QString _emoji;
    QPixmap _emojiPicture;
    QColor _color;
    QString _age;
    qreal _opacity = 0;
    QVariantAnimation *_fade = nullptr;
    // Measured once per width: the list asks again on every paint and every layout pass.
    Geometry _shape;
};

/// The rows of the service's events, painted by this one widget one under another: a feed of a
/// hundred events costs no widget, layout item or label of its own per event.
class LiveEventRows : public QWidget, public PaintedRows {
    Q_OBJECT
public:
    explicit LiveEventRows(QWidget *parent = nullptr);

    /// Shows `rows` in this order, their ages read at `now`; rows new to the list fade in.
    void setRows(QList<std::shared_ptr<LiveEventRow>> rows, const QDateTime &now);
    [[nodiscard]] const QList<std::shared_ptr<LiveEventRow>> &rows() const { return _rows; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    [[nodiscard]] int paintedRowCount() const override { return int(_rows.size()); }
    [[nodiscard]] QString paintedRowText(int index, QAccessible::Text kind) const override;
    [[nodiscard]] QRect paintedRowRect(int index) const override;
    [[nodiscard]] int paintedRowAt(QPoint point) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const LiveEventRow::Geometry &shapeOf(LiveEventRow &row, int width) const;
    void startFades();
    [[nodiscard]] int topOf(int index) const;

    QFont _emojiFont;
    QFont _tagFont;
    QFont _smallFont;
    QList<std::shared_ptr<LiveEventRow>> _rows;
};

/// The service's events in a card, newest first; "No activity yet" when there are none.
class LiveEventList : public QWidget {
    Q_OBJECT
public:
    explicit LiveEventList(QWidget *parent = nullptr);

    void setEvents(const QList<AdminLiveFeedEvent> &events, const QDateTime &now);
    /// The rows shown, in the list's order.
    [[nodiscard]] const QList<std::shared_ptr<LiveEventRow>> &shown() const;
    /// The events shown, in the list's order.
    [[nodiscard]] QList<AdminLiveFeedEvent> events() const;

private:
    /// The emoji painted once for every row of its type: colour emoji are slow to draw from
    /// their font.
    QPixmap emojiPicture(const QString &emoji);

    QLabel *_empty;
    LiveEventRows *_rows;
    QHash<QString, QPixmap> _emojiPictures;
    QHash<QString, std::shared_ptr<LiveEventRow>> _byKey;
};
