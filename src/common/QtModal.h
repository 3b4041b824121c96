#pragma once
// Every screen is shown modally through Run_Modal, so a test can put its own driver in place of
// the nested event loop and work the dialog directly.
#include <functional>

class QDialog;

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
int Run_Modal(QDialog& dialog);

// Replaces the nested event loop; an empty function restores it.
void Set_Modal_Runner(std::function<int(QDialog&)> runner);
