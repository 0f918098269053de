#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;

/// The animated brand mark in a square, repeating every 1.6 s; read out as "Loading".
class LottieLoader : public QWidget {
    Q_OBJECT
public:
    explicit LottieLoader(int size, QWidget *parent = nullptr);

    [[nodiscard]] qreal progress() const { return _progress; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *_animation;
    qreal _progress = 0;
};

/// The one loader of the application: the animated mark, with an optional message below it.
class AppLoader : public QWidget {
    Q_OBJECT
public:
    explicit AppLoader(int size = 40, const QString &message = {}, QWidget *parent = nullptr);

    [[nodiscard]] LottieLoader *mark() const { return _mark; }

private:
    LottieLoader *_mark;
    QLabel *_message = nullptr;
};
