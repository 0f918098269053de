#pragma once

#include <QString>

class AppLocalizations;
struct Order;
enum class OrderPaymentStatus;
enum class OrderStatus;
enum class QuickBooksStatus;

// The names of an order's life, payment and QuickBooks export states in the catalogue's
// language.
QString getLabel(OrderStatus status, const AppLocalizations &l10n);
QString getLabel(OrderPaymentStatus status, const AppLocalizations &l10n);
QString getLabel(QuickBooksStatus status, const AppLocalizations &l10n);

// The order's number, else its name, else its project's title, else "Order" and its id in the
// catalogue's language.
QString orderDisplayName(const Order &order, const AppLocalizations &l10n);
