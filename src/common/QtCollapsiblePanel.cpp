/*
 * Collapses and expands a panel by hiding its body and resizing itself to the header height or the
 * stored expanded height. Height_Changed is emitted only when the height actually changes, so a
 * stack around the panel can restack.
 */
#include "common/QtCollapsiblePanel.h"

#include "common/QtPanelHeader.h"

QtCollapsiblePanel::QtCollapsiblePanel(QWidget* parent)
    : QWidget(parent),
      header_(new QtPanelHeader(this, [this] { Toggle(); })),
      body_(new QWidget(this))
{
    Apply_Height();
}

void QtCollapsiblePanel::Set_Caption(const QString& caption) { header_->Set_Caption(caption); }

QString QtCollapsiblePanel::Caption() const { return header_->Caption(); }

void QtCollapsiblePanel::Set_Expanded_Height(int height)
{
    expanded_height_ = height;
    Apply_Height();
}

void QtCollapsiblePanel::Set_Collapsed(bool collapsed)
{
    // Setting the current state again changes nothing and emits nothing.
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    header_->Set_Open(!collapsed);
    Apply_Height();
    if (collapsed)
        emit Collapsed();
    else
        emit Expanded();
}

void QtCollapsiblePanel::Apply_Height()
{
    body_->setVisible(!collapsed_);
    int height = collapsed_ ? Header_Height : expanded_height_;
    if (height == this->height()) return;
    resize(width(), height);
    emit Height_Changed();
}

void QtCollapsiblePanel::resizeEvent(QResizeEvent*)
{
    header_->setGeometry(0, 0, width(), Header_Height);
    // The body keeps its expanded size even while hidden, and an expanded height of 24 or less
    // gives it height 0.
    body_->setGeometry(0, Header_Height, width(), std::max(0, expanded_height_ - Header_Height));
}

QWidget* QtCollapsiblePanel::Header() const { return header_; }
