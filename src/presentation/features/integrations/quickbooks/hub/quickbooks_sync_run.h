#pragma once

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>

class QWidget;

/// Runs one of the manual QuickBooks runs over `owner` under `title` and shows how it went;
/// a failure is told to the user, never taken for a result.
void runQuickBooksSync(
    QWidget *owner, QString title, std::function<QCoro::Task<nlohmann::ordered_json>()> job);
