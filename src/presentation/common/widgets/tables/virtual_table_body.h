#pragma once

#include "presentation/common/widgets/tables/virtual_table.h"

#include <QAbstractScrollArea>

#include <map>
#include <vector>

/// The scrolling rows of a virtual table: row widgets exist only for the rows in view and a
/// margin around them; the others are a height each.
class VirtualTableBody : public QAbstractScrollArea {
    Q_OBJECT
public:
    VirtualTableBody(const VirtualTableOptions *options, QWidget *parent = nullptr);

    void reset(int rowCount);
    /// Rows added after the last, at the assumed height until they are built; fewer rows
    /// than shown start over as `reset` does.
    void grow(int rowCount);
    [[nodiscard]] QList<int> builtRows() const;
    [[nodiscard]] QWidget *rowWidget(int row) const;

signals:
    /// The rows' width changed; the header follows it so that the columns line up.
    void rowWidthChanged(int width);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keepAboveCorners();
    void updateOffsets();
    /// How far from the view rows are built: the margin around it, or only the view (rows
    /// already built in the margin stay).
    enum class Reach { margin, view };
    void updateRows(Reach reach = Reach::margin);
    QWidget *buildRow(int row);
    [[nodiscard]] int rowAt(int y) const;

    const VirtualTableOptions *_options;
    std::vector<int> _heights;
    std::vector<int> _offsets; // the top of each row, and the end of the last one
    std::map<int, QWidget *> _built;
    int _builtWidth = -1;
    bool _marginQueued = false;
};
