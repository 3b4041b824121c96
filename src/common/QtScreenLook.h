#pragma once
// The look that every screen of the configurator shares: colours, fonts, the way controls are
// placed at fixed positions, and window placement.
#include <QColor>
#include <QFont>
#include <string>

class QIcon;
class QLabel;
class QPushButton;
class QWidget;

inline const QColor Screen_Background{248, 247, 237};
inline const QColor Label_Grey{128, 128, 128};
inline const QColor Outline_Silver{192, 192, 192};

// One of the icons compiled into the program, by file name (":/icons/<name>").
QIcon Screen_Icon(const char* name);

enum class Label_Style { Plain, Grey, Bold_Grey, Code };

// Verdana, 11 pixels high; DejaVu Sans takes its place where Verdana is missing.
QFont Screen_Font();
// The families every screen font asks for, Verdana first where it is installed.
QStringList Screen_Font_Families();

// Background colour and font for a whole window; its children inherit both.
void Apply_Screen_Look(QWidget& window);

// A label placed at left/top that sizes itself to its text (see Set_Label_Text).
QLabel* Make_Label(QWidget* parent, const char* name, int left, int top,
                   Label_Style style = Label_Style::Plain);
void Set_Label_Text(QLabel* label, const std::string& text);

// Lets a focused button take Return and Enter as it takes Space. The screens' buttons are never
// default buttons, so Enter in a field confirms nothing; only the button that has the focus
// answers the key.
void Press_On_Return(QPushButton* button);

// A button with its object name at a fixed place and size, pressed by Space or Return when it has
// the focus.
QPushButton* Make_Button(QWidget* parent, const char* name, int left, int top, int width,
                         int height);

// A flat panel across `window`, `height` pixels high, following the window's width; Place_Panels
// puts it at the top or the bottom.
QWidget* Make_Panel(QWidget* window, const char* name, int height);
// Keeps the panels where they belong when the window's size changes.
void Place_Panels(QWidget* window, QWidget* top_panel, QWidget* bottom_panel);

// The title strip across the top of every dialog: the software code in large letters and, below
// it, the screen's own title.
struct Title_Strip {
    QWidget* panel;
    QLabel* code;
    QLabel* desc;
};
inline constexpr int Title_Strip_Height = 69;
Title_Strip Make_Title_Strip(QWidget* window, const std::string& code);

// A window made of panels stacked top to bottom without margins or gaps, the title strip first:
// Start_Panel_Screen names the window, gives it the screens' look and puts the strip in place;
// the screen adds its other panels to `panels`.
class QVBoxLayout;
struct Panel_Screen {
    QVBoxLayout* panels;
    Title_Strip title;
};
Panel_Screen Start_Panel_Screen(QWidget& window, const char* name, const std::string& code);

// A window (Qt::Window or Qt::Dialog) with a client area of exactly width x height that cannot be
// resized and has no box but the close box.
void Fix_Client_Size(QWidget& window, Qt::WindowType kind, int width, int height);
// Moves the window to the middle of the screen it is on.
void Centre_On_Screen(QWidget& window);
