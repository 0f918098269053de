#pragma once

#include <QLabel>

/// A label of plain text cut with an ellipsis to its width, on at most `maxLines` lines; the
/// whole text stays in the tooltip when it was cut.
class ElidedLine : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLine(QString text, int maxLines = 1, QWidget *parent = nullptr);

    [[nodiscard]] QString fullText() const { return _full; }
    void setFullText(QString text);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString _full;
    int _maxLines;
};
