#pragma once

#include <QMessageBox>

#include <memory>

namespace quillet {

// The program's three message boxes, built apart from showing them so that their
// captions, icons and buttons can be checked without a user. A lone CR in a text shows
// as a line break.

// "Information", information icon, the single button "&OK".
std::unique_ptr<QMessageBox> makeInformationBox(const QString &text, QWidget *parent);

// Question icon, "&Yes" (Enter) and "&No" (Escape); captioned "Confirm" as a rule.
std::unique_ptr<QMessageBox> makeConfirmationBox(const QString &text, const QString &caption,
                                                 QWidget *parent);

// Only a click on "&Yes" counts as yes; closing the box counts as No.
bool answeredYes(const QMessageBox &box);

// Captioned with the application's name (its title) cut to 63 characters, stop icon, OK,
// the message followed by a full stop.
std::unique_ptr<QMessageBox> makeErrorBox(const QString &message, QWidget *parent);

} // namespace quillet
