#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class StripArrow;

/// A row of stages that scrolls sideways, with a round arrow at each end while there is more to
/// see that way; a tap on an arrow glides 180 further. It can be centred once on a point of the
/// row, after it is laid out.
class StageStripView : public QWidget {
    Q_OBJECT
public:
    StageStripView(QWidget *cells, int height, QWidget *parent = nullptr);

    /// Scrolls, once laid out with somewhere to scroll, so that `x` of the row stands in the
    /// middle of the view; `centred` hears when it has.
    void centreOn(int x, std::function<void()> centred);

    [[nodiscard]] QScrollArea *area() const { return _area; }
    [[nodiscard]] bool leftArrowShown() const;
    [[nodiscard]] bool rightArrowShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void tryCentring();
    void updateArrows();
    void glide(int by);
    void placeArrows();

    QScrollArea *_area;
    StripArrow *_left;
    StripArrow *_right;
    std::optional<int> _centreAt;
    std::function<void()> _centred;
};
