#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class IconView;

/// A table heading that reports a click and shows an arrow on the sorted column.
class SortableColumnHeader : public QWidget {
    Q_OBJECT
public:
    /// `ascending` is the direction shown, none when the table is not sorted by this column.
    SortableColumnHeader(const QString &label, std::optional<bool> ascending, bool alignRight,
        QWidget *parent = nullptr);

    [[nodiscard]] std::optional<bool> direction() const { return _ascending; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<bool> _ascending;
};
