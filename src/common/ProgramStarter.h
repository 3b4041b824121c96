#pragma once
// Starts another program and waits for it to end, blocking the caller: the screens must not
// react while the updater works on the device.
#include <chrono>
#include <string>
#include <vector>

// How long Start_Program waits before it leaves the program running and returns.
inline constexpr std::chrono::milliseconds Program_Wait_Limit{150000};
// The pause between two looks at the program.
inline constexpr std::chrono::milliseconds Program_Poll_Interval{10};

// What became of a started program.
struct Program_Result {
    bool started = false;
    bool ended = false;   // false: still running when the wait gave up
    int exit_code = -1;   // when it ended by itself: its exit status; -1 when a signal ended it
};

// Starts `NomeSW` (a path, not looked up in PATH) with `Parameter` split into arguments by
// Split_Parameters, without a shell, in `working_dir`, or in the caller's current folder when
// that is empty; a working folder that cannot be entered means the program is not started. Returns when the program has
// ended or `limit` has passed; a program still running then is left running and reaped later.
// A program that cannot be started only shows in the result; whether that is worth a word is the
// caller's business.
// `tipo` asks for a hidden window: a spawned program here opens a window only if it creates one
// itself, so there is nothing to hide and the flag is accepted without effect.
Program_Result Start_Program(const std::string& NomeSW, const std::string& Parameter, bool tipo,
                             std::chrono::milliseconds limit = Program_Wait_Limit,
                             const std::string& working_dir = {});

// Splits a command-line parameter text into arguments: blanks and tabs separate them, a pair of
// double quotes keeps blanks inside one argument and is itself dropped ("" gives an empty
// argument). No other character is special.
std::vector<std::string> Split_Parameters(const std::string& Parameter);

// Collects every program that Start_Program left running and that has ended since, so none stays
// a zombie. Start_Program calls it first; the program calls it once more before it exits.
void Reap_Abandoned_Programs();

// How many programs left running are not reaped yet.
int Abandoned_Program_Count();
