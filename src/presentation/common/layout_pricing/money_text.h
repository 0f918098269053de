#pragma once

#include <QString>

class QWidget;

/// An amount as money in the shop's currency, written for the language of `view`.
QString moneyText(const QWidget *view, double amount);
