#pragma once
// The header strip of a collapsible panel: the caption in bold grey on a pale rose background and
// a chevron on the right that turns red under the mouse. A click anywhere on it toggles the panel;
// from the keyboard it takes the focus in the Tab order, shows it with a dotted frame, and Space
// or Enter toggle.
#include <QWidget>

#include <functional>

class QtPanelHeader : public QWidget {
public:
    QtPanelHeader(QWidget* parent, std::function<void()> on_click);

    void Set_Caption(const QString& caption);
    QString Caption() const { return caption_; }
    // The chevron points up while the panel is open (a click closes it) and down while closed.
    void Set_Open(bool open);
    bool Hot() const { return hot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Draw_Chevron(class QPainter& painter) const;

    std::function<void()> on_click_;
    QString caption_;
    bool open_ = true;
    bool hot_ = false;
};
