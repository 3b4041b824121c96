#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal, a service manager
// stopping the program) into an ordinary close of the main window, so the settings are saved as
// when the user closes it.
class QWidget;

// Catches the signals from now on; one that comes early waits until a window is named.
void Catch_Termination_Signals();
// Closes `window` from the event loop once a caught signal has come, earlier ones included.
void Close_On_Termination_Signals(QWidget& window);
