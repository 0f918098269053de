#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;

/// The rounded, outlined box of one entry of a log (an audit entry, a sent e-mail), its
/// content laid out side by side.
class LogEntryBox : public QWidget {
    Q_OBJECT
public:
    explicit LogEntryBox(QWidget *parent = nullptr);

    /// The outline, and the fill (none when invalid).
    void setColors(const QColor &border, const QColor &fill = {});
    [[nodiscard]] QHBoxLayout *row() const { return _row; }
    [[nodiscard]] QColor borderColor() const { return _border; }
    [[nodiscard]] QColor fillColor() const { return _fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *_row;
    QColor _border;
    QColor _fill;
};
