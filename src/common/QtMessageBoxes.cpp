/*
 * Implements the Messages interface with QMessageBox. Each call blocks in a modal box parented to
 * the active window and captioned with the application's display name, turning the UTF-8 text into
 * a QString on the way.
 */
#include "common/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QString Caption() { return QApplication::applicationDisplayName(); }
}

void QtMessageBoxes::Error(const std::string& text)
{
    QMessageBox::critical(QApplication::activeWindow(), Caption(), QString::fromStdString(text));
}

void QtMessageBoxes::Warning(const std::string& text)
{
    QMessageBox::warning(QApplication::activeWindow(), Caption(), QString::fromStdString(text));
}

void QtMessageBoxes::Information(const std::string& text)
{
    QMessageBox::information(QApplication::activeWindow(), Caption(), QString::fromStdString(text));
}

// Offers Yes and No with No as the default button, so only an explicit Yes returns true.
bool QtMessageBoxes::Confirm(const std::string& text)
{
    return QMessageBox::question(QApplication::activeWindow(), Caption(),
                                 QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
