#pragma once

#include <QWidget>

#include <functional>

/// The small map that confirms where a client in the form is: the place marked on a map that
/// does not move, and under it the coordinates with a button that forgets them.
class ClientLocationPreview : public QWidget {
    Q_OBJECT
public:
    struct Args {
        double latitude = 0;
        double longitude = 0;
        /// The marker's label.
        QString label;
        std::function<void()> onClear;
    };

    explicit ClientLocationPreview(Args args, QWidget *parent = nullptr);

    /// "latitude, longitude", six decimals each.
    [[nodiscard]] static QString coordinatesText(double latitude, double longitude);

protected:
    void paintEvent(QPaintEvent *event) override;
};
