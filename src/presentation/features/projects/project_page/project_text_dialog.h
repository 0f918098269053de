#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// One line of text the page asks for: a project's code or title.
struct ProjectTextRequest {
    QString name; // for tests
    QString title;
    QString label;
    QString hint;
    QString text;
    int maxLength = 255;
    /// False: Save does nothing while the field is blank.
    bool allowEmpty = true;
};

/// The trimmed text once saved; none when cancelled.
QCoro::Task<std::optional<QString>> askProjectText(QWidget *context, ProjectTextRequest request);
