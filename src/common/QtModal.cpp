/*
 * Keeps one process-wide runner for modal dialogs; while it is set, Run_Modal hands each dialog to
 * it instead of QDialog::exec.
 */
#include "common/QtModal.h"

#include <QDialog>

namespace {
std::function<int(QDialog&)>& Runner()
{
    static std::function<int(QDialog&)> runner;
    return runner;
}
}  // namespace

int Run_Modal(QDialog& dialog)
{
    if (Runner()) return Runner()(dialog);
    return dialog.exec();
}

void Set_Modal_Runner(std::function<int(QDialog&)> runner) { Runner() = std::move(runner); }
