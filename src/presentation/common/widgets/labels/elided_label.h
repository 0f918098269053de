#pragma once

#include <QLabel>
#include <QString>

/// One line of plain text that gives up width by ending in an ellipsis instead of forcing its
/// row wider; the whole text stands in its tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] const QString &fullText() const { return _full; }
    void setFullText(const QString &text);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString _full;
};
