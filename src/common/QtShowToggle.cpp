#include "common/QtShowToggle.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// An eye; struck through while the text is hidden, so the picture says what the field does now.
QIcon Eye(bool struck, const QColor& ink)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2.5));
    QPainterPath lids;
    lids.moveTo(3, 16);
    lids.quadTo(16, 2, 29, 16);
    lids.quadTo(16, 30, 3, 16);
    p.drawPath(lids);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
    if (struck) {
        p.setPen(QPen(ink, 3));
        p.drawLine(6, 27, 26, 5);
    }
    return QIcon(pixmap);
}

}  // namespace

QtShowToggle::QtShowToggle(QWidget* field, std::function<void(bool)> show)
    : QToolButton(field->parentWidget()), field_(field), show_(std::move(show))
{
    setCheckable(true);
    setAutoRaise(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    resize(Size, Size);
    setIconSize(QSize(14, 14));
    field->installEventFilter(this);
    connect(this, &QToolButton::toggled, this, &QtShowToggle::Apply);
    Apply(false);
    Place();
}

void QtShowToggle::Set_Hints(const QString& show_hint, const QString& hide_hint)
{
    show_hint_ = show_hint;
    hide_hint_ = hide_hint;
    setToolTip(isChecked() ? hide_hint_ : show_hint_);
}

void QtShowToggle::Apply(bool shown)
{
    setIcon(Eye(!shown, palette().color(QPalette::ButtonText)));
    setToolTip(shown ? hide_hint_ : show_hint_);
    show_(shown);
}

// The button stands beside the field in the same parent, so that Tab runs from the field to
// the button and on without entering the field's own children; it follows the field wherever
// the layout moves it, and is hidden with it.
bool QtShowToggle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: Place(); break;
        case QEvent::Show: show(); break;
        case QEvent::Hide: hide(); break;
        default: break;
        }
    return QToolButton::eventFilter(watched, event);
}

void QtShowToggle::Place()
{
    const QRect f = field_->geometry();
    move(f.right() - Size, f.top() + (f.height() - Size) / 2);
    raise();
}
