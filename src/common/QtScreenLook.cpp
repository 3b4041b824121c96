/*
 * Builds the shared look of the screens: the icon and font lookups, labels and buttons placed at
 * fixed positions, and panels for a window. Start_Panel_Screen ties several of them together,
 * giving the window its look, naming it and stacking the title strip first in a margin-free
 * vertical layout the screen then fills. The window helpers set fixed client sizes and centre
 * windows on their screen.
 */
#include "common/QtScreenLook.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

// The resources live in a static library, whose registration the linker would otherwise drop.
static void Register_Icons() { Q_INIT_RESOURCE(icons); }

QIcon Screen_Icon(const char* name)
{
    // The static's initializer runs Register_Icons exactly once, on the first icon request.
    static const bool registered = (Register_Icons(), true);
    (void)registered;
    return QIcon(QString(":/icons/") + name);
}

QStringList Screen_Font_Families()
{
    // A family that is not installed sends every font request through the system's fallback
    // search, which costs more than the rest of opening the main window; asked once, the
    // font database says which of the two is there.
    static const QStringList families = QFontDatabase::hasFamily("Verdana")
                                            ? QStringList{"Verdana", "DejaVu Sans"}
                                            : QStringList{"DejaVu Sans"};
    return families;
}

QFont Screen_Font()
{
    QFont font;
    font.setFamilies(Screen_Font_Families());
    font.setPixelSize(11);
    return font;
}

// Without auto-fill the palette's Window colour would not be painted behind the window.
void Apply_Screen_Look(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Screen_Background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(Screen_Font());
}

QLabel* Make_Label(QWidget* parent, const char* name, int left, int top, Label_Style style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(left, top);
    // Grey, Bold_Grey and Code all take the grey ink; Code differs only by its 32-pixel size, and
    // only Bold_Grey is bold.
    if (style != Label_Style::Plain) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Label_Grey);
        label->setPalette(palette);
    }
    QFont font = Screen_Font();
    if (style == Label_Style::Bold_Grey) font.setBold(true);
    if (style == Label_Style::Code) font.setPixelSize(32);
    label->setFont(font);
    return label;
}

// The labels are moved into place, not laid out, so only adjustSize makes them as wide as their
// new text.
void Set_Label_Text(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

namespace {

// Parented to the button it filters, so it is deleted with it; Return and Enter become an animated
// click, which shows the press and emits clicked, and the key press is consumed, while every other
// event passes on.
class Return_Presses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QPushButton*>(watched)->animateClick();
        return true;
    }
};

}  // namespace

void Press_On_Return(QPushButton* button)
{
    button->installEventFilter(new Return_Presses(button));
}

QPushButton* Make_Button(QWidget* parent, const char* name, int left, int top, int width,
                         int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(left, top, width, height);
    // Enter must reach only the handler the screen gives it, never a default button as well.
    button->setAutoDefault(false);
    Press_On_Return(button);
    return button;
}

QWidget* Make_Panel(QWidget* window, const char* name, int height)
{
    auto* panel = new QWidget(window);
    panel->setObjectName(name);
    // The width matches the window only at creation; Place_Panels sets it again later, while the
    // height stays fixed.
    panel->resize(window->width(), height);
    panel->setFixedHeight(height);
    return panel;
}

// The code label sits at 16, 8 in the large style; the description below it at 16, 42 starts
// without text for the screen to fill in.
Title_Strip Make_Title_Strip(QWidget* window, const std::string& code)
{
    Title_Strip strip;
    strip.panel = new QWidget(window);
    strip.panel->setObjectName("P_Title");
    strip.panel->setFixedHeight(Title_Strip_Height);
    strip.code = Make_Label(strip.panel, "L_SW_Code", 16, 8, Label_Style::Code);
    Set_Label_Text(strip.code, code);
    strip.desc = Make_Label(strip.panel, "L_SW_Desc", 16, 42, Label_Style::Bold_Grey);
    return strip;
}

Panel_Screen Start_Panel_Screen(QWidget& window, const char* name, const std::string& code)
{
    window.setObjectName(name);
    Apply_Screen_Look(window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Title_Strip title = Make_Title_Strip(&window, code);
    layout->addWidget(title.panel);
    return {layout, title};
}

// The bottom panel's top is the window height minus its own: a 400-pixel window with a 50-pixel
// panel puts it at y 350.
void Place_Panels(QWidget* window, QWidget* top_panel, QWidget* bottom_panel)
{
    top_panel->setGeometry(0, 0, window->width(), top_panel->height());
    bottom_panel->setGeometry(0, window->height() - bottom_panel->height(), window->width(),
                              bottom_panel->height());
}

// CustomizeWindowHint drops the default decorations, so only the title, system menu and close box
// listed here remain.
void Fix_Client_Size(QWidget& window, Qt::WindowType kind, int width, int height)
{
    window.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(width, height);
}

// Falls back to the primary screen and does nothing when there is none. For an available area
// centred at 960, 520, a 400 x 300 window moves to 760, 370.
void Centre_On_Screen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QPoint centre = screen->availableGeometry().center();
    window.move(centre.x() - window.width() / 2, centre.y() - window.height() / 2);
}
