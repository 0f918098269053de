#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <optional>

struct CardFeeDefault;
class QLabel;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The rate of a card fee as the texts show it: 3, 3.5, 2.99.
QString cardFeeRateText(double rate);

/// Under a payment request's choices: tells that card payments carry the company's card fee.
/// Shows nothing while the company has no fee switched on.
class CardFeeNotice : public QWidget {
    Q_OBJECT
public:
    explicit CardFeeNotice(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;

private:
    void render(const std::optional<CardFeeDefault> &fee);

    QLabel *_text;
    state::Subscription _subscription;
};
