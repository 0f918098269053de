#pragma once

#include <QWidget>

class QVariantAnimation;

/// The microphone of the recording bar, in the error colour, swelling to 1.3 times its size and
/// back every two seconds while it pulses; at rest it stands at its own size.
class PulsingMic : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 20;
    static constexpr qreal kLargest = 1.3;
    /// One way, growing or shrinking.
    static constexpr int kHalfBeatMs = 1000;

    explicit PulsingMic(QWidget *parent = nullptr);

    void start();
    /// Stops the pulse and puts the microphone back at its own size.
    void stop();
    [[nodiscard]] qreal scale() const { return _scale; }
    /// The running pulse; a test moves it by its current time.
    [[nodiscard]] QVariantAnimation *pulse() const { return _pulse; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(qreal phase);

    QVariantAnimation *_pulse;
    qreal _scale = 1;
};
