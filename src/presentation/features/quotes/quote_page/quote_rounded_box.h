#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

/// A box with rounded corners around the page's small panels, in colours read from the theme
/// each time it is painted, so that a theme change repaints it right.
class QuoteRoundedBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor border; // none when invalid
    };

    explicit QuoteRoundedBox(std::function<Look()> look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<Look()> _look;
};
