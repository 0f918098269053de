#pragma once

#include <QWidget>

#include <optional>

class QBoxLayout;
namespace ui {
class Button;
}

/// The two buttons that copy the client's deposit payment link and open it in the browser;
/// side by side from 400 px on while both labels fit, stacked otherwise. Both are disabled
/// without a link.
class QuoteDepositPaymentLinkActions : public QWidget {
    Q_OBJECT
public:
    QuoteDepositPaymentLinkActions(const QString &quoteId, const std::optional<QString> &paymentUrl,
        QWidget *parent = nullptr);

    [[nodiscard]] const QString &link() const { return _link; }
    [[nodiscard]] bool isStacked() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void copyLink();
    void openLink();

    QString _link;
    QBoxLayout *_layout;
    ui::Button *_copy;
    ui::Button *_open;
};
