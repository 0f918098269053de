#pragma once

#include <QString>

#include <functional>

class QScrollArea;
class QWidget;

/// A list of cards on a page that scrolls up and down only, named `name`, whose pull from the
/// top calls `refresh`.
QScrollArea *cardListScroll(const QString &name, QWidget *content, std::function<void()> refresh);
