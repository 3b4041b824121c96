/*
 * Stacks panels top to bottom inside a scrolling content widget whose height is the sum of the
 * shown panels' heights. Restack runs when a panel is added, when any panel reports a height
 * change, and when the content widget is resized.
 */
#include "common/QtCollapsiblePanelGroup.h"

#include "common/QtCollapsiblePanel.h"

#include <QEvent>
#include <QScrollBar>

QtCollapsiblePanelGroup::QtCollapsiblePanelGroup(QWidget* parent)
    : QScrollArea(parent), content_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setTracking(true);  // the panels follow the thumb while it is dragged
    setWidgetResizable(true);
    setWidget(content_);
    content_->installEventFilter(this);
}

void QtCollapsiblePanelGroup::Add_Panel(QtCollapsiblePanel* panel)
{
    panel->setParent(content_);
    panels_.push_back(panel);
    connect(panel, &QtCollapsiblePanel::Height_Changed, this, &QtCollapsiblePanelGroup::Restack);
    Restack();
}

void QtCollapsiblePanelGroup::Restack()
{
    int y = 0;
    for (QtCollapsiblePanel* panel : panels_) {
        // Hidden panels take no space; shown heights of 24, 120 and 24 put the panels at y 0, 24
        // and 144 and make the content 168 high.
        if (panel->isHidden()) continue;
        panel->setGeometry(0, y, content_->width(), panel->height());
        y += panel->height();
    }
    content_->setFixedHeight(y);
}

// The content follows the viewport's width; the panels follow the content's.
bool QtCollapsiblePanelGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize) Restack();
    return QScrollArea::eventFilter(watched, event);
}
