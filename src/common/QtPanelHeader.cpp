/*
 * Draws the panel header and turns mouse and key input into its click callback. Set_Caption,
 * Set_Open, focus changes and the mouse entering or leaving only store state and call update;
 * paintEvent then draws the background, the caption, the focus frame and the chevron from that
 * state.
 */
#include "common/QtPanelHeader.h"

#include "common/QtScreenLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Background(0xE7, 0xD8, 0xD8);
const QColor Caption_Color(0x80, 0x80, 0x80);
const QColor Chevron_Color(0x80, 0x80, 0x80);
const QColor Chevron_Hot_Color(0xFF, 0x00, 0x00);
constexpr int Caption_X = 6;
constexpr int Chevron_Half_Width = 5;
constexpr int Chevron_Right_Margin = 12;
}  // namespace

QtPanelHeader::QtPanelHeader(QWidget* parent, std::function<void()> on_click)
    : QWidget(parent), on_click_(std::move(on_click))
{
    QFont f = font();
    f.setFamilies(Screen_Font_Families());
    f.setPixelSize(15);
    f.setBold(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void QtPanelHeader::Set_Caption(const QString& caption)
{
    caption_ = caption;
    update();
}

void QtPanelHeader::Set_Open(bool open)
{
    open_ = open;
    update();
}

void QtPanelHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Background);
    p.setPen(Caption_Color);
    // The chevron needs its margin on both sides plus its half width: 2 * 12 + 5 = 29 pixels kept
    // free at the right, so the caption runs from x 6 to width - 29.
    const int chevron_room = 2 * Chevron_Right_Margin + Chevron_Half_Width;
    QRect text_area = rect().adjusted(Caption_X, 0, -chevron_room, 0);
    p.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    if (hasFocus()) {
        p.setPen(QPen(Caption_Color, 1, Qt::DotLine));
        // The inset keeps the dotted frame inside the widget, since a QRect's right and bottom
        // edges are inclusive.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    Draw_Chevron(p);
}

void QtPanelHeader::Draw_Chevron(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hot_ ? Chevron_Hot_Color : Chevron_Color, 2));
    // The chevron spans cx - 5 to cx + 5, ending 12 pixels from the right edge; for a width of
    // 200, cx is 183 and the arms run from 178 to 188.
    const int cx = width() - Chevron_Right_Margin - Chevron_Half_Width;
    const int cy = height() / 2;
    // Open: the arms' ends sit at cy + 3 and the tip at cy - 3, so the tip points up; closed
    // mirrors it.
    const int rise = open_ ? -3 : 3;  // tip up while open
    QPainterPath path;
    path.moveTo(cx - Chevron_Half_Width, cy - rise);
    path.lineTo(cx, cy + rise);
    path.lineTo(cx + Chevron_Half_Width, cy - rise);
    p.drawPath(path);
}

void QtPanelHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the header, so dragging off before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        on_click_();
}

void QtPanelHeader::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        on_click_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QtPanelHeader::focusInEvent(QFocusEvent* event)
{
    // Repaints so the dotted focus frame appears; focusOutEvent does the same to remove it.
    QWidget::focusInEvent(event);
    update();
}

void QtPanelHeader::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QtPanelHeader::enterEvent(QEnterEvent*)
{
    // hot_ only switches the chevron's pen to red on the next paint.
    hot_ = true;
    update();
}

void QtPanelHeader::leaveEvent(QEvent*)
{
    hot_ = false;
    update();
}
