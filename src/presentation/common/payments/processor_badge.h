#pragma once

#include <QWidget>

#include <optional>

/// The pill that names the online processor carrying a payment method.
class ProcessorBadge : public QWidget {
    Q_OBJECT
public:
    explicit ProcessorBadge(const std::optional<QString> &gatewayName, QWidget *parent = nullptr);

    [[nodiscard]] QString label() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QColor foreground() const;

    std::optional<QString> _gatewayName;
};
