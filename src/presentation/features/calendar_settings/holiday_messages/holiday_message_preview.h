#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

/// A holiday message as quotes show it: the text on its background colour, in a small box on
/// one line in the holiday's row, or full width, centred and bold, as the preview.
class HolidayMessagePreview : public QWidget {
    Q_OBJECT
public:
    enum class Size { line, preview };

    HolidayMessagePreview(
        QString text, QColor background, QColor foreground, Size size, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] QColor background() const { return _background; }
    [[nodiscard]] QColor foreground() const { return _foreground; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
    QColor _background;
    QColor _foreground;
    Size _size;
};
