#pragma once

#include <QColor>
#include <QWidget>

class QBoxLayout;

/// A block of the sample page: an optional fill, an optional border and rounded corners around
/// the content of its layout.
class SampleBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor border;
        qreal borderWidth = 0.5;
        qreal radius = 2;
        /// Only the top corners rounded.
        bool topCornersOnly = false;
    };

    SampleBox(Look look, QMargins inset, Qt::Orientation orientation = Qt::Vertical,
        QWidget *parent = nullptr);

    [[nodiscard]] QBoxLayout *content() const { return _content; }
    [[nodiscard]] const Look &look() const { return _look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look _look;
    QBoxLayout *_content;
};
