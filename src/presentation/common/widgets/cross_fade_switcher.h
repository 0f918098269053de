#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>

class QStackedLayout;
class QVariantAnimation;

/// Shows one child at a time: a new child fades in over the one it replaces, which fades out
/// and is then deleted. The first child shows at once.
class CrossFadeSwitcher : public QWidget {
    Q_OBJECT
public:
    explicit CrossFadeSwitcher(std::chrono::milliseconds duration, QWidget *parent = nullptr);

    /// Takes `child` and fades it in; a child still fading out goes at once.
    void setCurrent(QWidget *child);
    [[nodiscard]] QWidget *current() const { return _current; }
    /// The running fade's clock: tests step it instead of waiting.
    [[nodiscard]] QVariantAnimation *fade() const { return _fade; }

private:
    void follow(qreal shown);
    void finish();

    QStackedLayout *_stack;
    QVariantAnimation *_fade;
    QPointer<QWidget> _current;
    QPointer<QWidget> _leaving;
};
