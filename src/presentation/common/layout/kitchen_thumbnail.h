#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

/// The kitchen card's small drawing, 4 wide by 3 high: the plan of the whole kitchen or the
/// elevation of one wall. The whole picture is one button.
class KitchenThumbnail : public QAbstractButton {
    Q_OBJECT

public:
    struct Drawing {
        layout::LayoutDocument doc;
        QHash<QString, layout::BoxSpec> specs;
        std::optional<QColor> doorColor;
        bool plan = false;
    };

    explicit KitchenThumbnail(QWidget *parent = nullptr);

    void setDrawing(Drawing drawing);
    [[nodiscard]] bool showsPlan() const { return _drawing && _drawing->plan; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::optional<Drawing> _drawing;
};
