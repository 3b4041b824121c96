#pragma once
// A vertical stack of collapsible panels in a scroll area: each shown panel stands directly below
// the one before it, and when a panel changes height the panels below move with it.
#include <QScrollArea>

#include <vector>

class QtCollapsiblePanel;

class QtCollapsiblePanelGroup : public QScrollArea {
    Q_OBJECT
public:
    explicit QtCollapsiblePanelGroup(QWidget* parent = nullptr);

    // Adds a panel at the bottom of the stack; the group owns it.
    void Add_Panel(QtCollapsiblePanel* panel);
    const std::vector<QtCollapsiblePanel*>& Panels() const { return panels_; }
    // Places the shown panels one under the other, full width.
    void Restack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    std::vector<QtCollapsiblePanel*> panels_;
};
