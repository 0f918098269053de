#pragma once

#include <QString>

#include <optional>

class QWidget;

/// Asks for the first message of a conversation; the trimmed text, or none when the user
/// cancels or dismisses the dialog. Send stays disabled while the text is blank.
std::optional<QString> promptInitialMessage(QWidget *context);
