#pragma once

#include <QWidget>

/// A glass surface: the scheme's surface colour with a one-pixel line all round.
class GlassPanel : public QWidget {
    Q_OBJECT
public:
    GlassPanel(QWidget *child, QMargins padding = QMargins(16, 16, 16, 16), qreal radius = 16,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _radius;
};

/// A glass bar: the surface colour with a one-pixel line along its top and/or bottom.
class GlassBar : public QWidget {
    Q_OBJECT
public:
    GlassBar(QWidget *child, bool lineOnTop, bool lineAtBottom,
        QMargins padding = QMargins(16, 8, 16, 8), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _lineOnTop;
    bool _lineAtBottom;
};

/// The ground colour behind every page.
class AppGlassBackground : public QWidget {
    Q_OBJECT
public:
    explicit AppGlassBackground(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A master list (380 wide) beside its detail, each on a glass panel clipped to its corners.
class GlassMasterDetail : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMasterWidth = 380;

    GlassMasterDetail(QWidget *master, QWidget *detail, QWidget *parent = nullptr);
};
