#pragma once
// The Tab stops of a window as a user meets them, and the check that they follow the screen:
// top to bottom, and left to right within a row.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Tab_Stop {
    QWidget* widget;
    QPoint at;  // top-left corner in the window
};

// Every widget that Tab reaches and a user can see, in the order Tab reaches them, starting
// after `from`, once round the chain.
inline std::vector<Tab_Stop> Tab_Stops(QWidget& window, QWidget* from = nullptr)
{
    std::vector<Tab_Stop> stops;
    QWidget* start = from ? from : &window;
    QWidget* w = start->nextInFocusChain();
    for (int guard = 0; w != start && guard < 5000; ++guard, w = w->nextInFocusChain())
        if (window.isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops.push_back({w, w->mapTo(&window, QPoint(0, 0))});
    return stops;
}

inline std::string Describe(const std::vector<Tab_Stop>& stops)
{
    std::string text;
    for (const Tab_Stop& s : stops)
        text += (s.widget->objectName().isEmpty() ? std::string(s.widget->metaObject()->className())
                                                  : s.widget->objectName().toStdString()) +
                "@" + std::to_string(s.at.x()) + "," + std::to_string(s.at.y()) + " ";
    return text;
}

// Rows are told apart by more than the few pixels a check box stands below the fields beside it.
inline void Expect_Screen_Order(const std::vector<Tab_Stop>& stops, int row_slack = 5)
{
    ASSERT_FALSE(stops.empty()) << "nothing in the window takes the focus from Tab";
    // The chain is a ring: it may start anywhere, so it is read from its top-left stop.
    size_t first = 0;
    for (size_t i = 1; i < stops.size(); ++i)
        if (stops[i].at.y() < stops[first].at.y() - row_slack ||
            (std::abs(stops[i].at.y() - stops[first].at.y()) <= row_slack &&
             stops[i].at.x() < stops[first].at.x()))
            first = i;
    for (size_t k = 1; k < stops.size(); ++k) {
        const QPoint a = stops[(first + k - 1) % stops.size()].at;
        const QPoint b = stops[(first + k) % stops.size()].at;
        EXPECT_TRUE(b.y() > a.y() + row_slack || (std::abs(b.y() - a.y()) <= row_slack && b.x() > a.x()))
            << "stop " << k << " of " << Describe(stops);
    }
}
