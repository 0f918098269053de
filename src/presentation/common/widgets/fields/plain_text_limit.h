#pragma once

class QPlainTextEdit;

/// Keeps the text of `edit` within `maxLength` characters: what was just typed or pasted past
/// the limit goes, the text around it stays and the cursor stays behind what was kept.
void keepPlainTextWithin(QPlainTextEdit *edit, int maxLength);
