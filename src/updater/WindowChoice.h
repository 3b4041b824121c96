#pragma once
// Whether a window of the stand-in could be seen and closed by someone, judged from the
// environment the desktop or a script started it with.
bool Window_Can_Be_Seen();
