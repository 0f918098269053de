#pragma once

class QLineEdit;

/// Turns the letters typed into `edit` into capitals as they come, the cursor kept in place
/// (SKUs are written in capitals).
void keepCapitalsAsTyped(QLineEdit *edit);
