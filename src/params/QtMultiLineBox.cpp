#include "params/QtMultiLineBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

const QChar Bullet(0x2022);

// A selection's text holds paragraph ends where the box holds line breaks.
QString With_Line_Feeds(QString text)
{
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QChar::LineSeparator, QChar('\n'));
    return text;
}

}  // namespace

QtMultiLineBox::QtMultiLineBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(document(), &QTextDocument::contentsChange, this, &QtMultiLineBox::Take_Edit);
}

void QtMultiLineBox::Set_Value(const QString& text)
{
    value_ = text;
    Show(masked_ ? QString(text.size(), Bullet) : text);
}

QString QtMultiLineBox::Value() const { return masked_ ? value_ : Shown_Text(); }

QString QtMultiLineBox::Shown_Text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    return text;
}

void QtMultiLineBox::Set_Masked(bool masked)
{
    if (masked == masked_) return;
    const QString value = Value();
    masked_ = masked;
    // Undoing in a masked box would bring back bullets as if they had been typed.
    setUndoRedoEnabled(!masked);
    Set_Value(value);
}

void QtMultiLineBox::Show(const QString& text)
{
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

// Applies an edit of the shown bullets to the value, then masks the characters it brought.
void QtMultiLineBox::Take_Edit(int position, int removed, int added)
{
    if (!masked_ || showing_) return;
    // A change that reaches the end counts the document's final paragraph end in both numbers.
    const int shown_length = document()->characterCount() - 1;
    const int length = static_cast<int>(value_.size());
    if (position >= 0 && position <= length) {
        removed = std::clamp(removed, 0, length - position);
        added = shown_length - (length - removed);
    }
    if (position < 0 || position > length || added < 0 || position + added > shown_length) {
        // Cannot happen; should it, the value stays as it was rather than take in bullets.
        Show(QString(value_.size(), Bullet));
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    const QString typed = With_Line_Feeds(cursor.selectedText());
    value_.replace(position, removed, typed);
    showing_ = true;
    cursor.insertText(QString(typed.size(), Bullet));
    showing_ = false;
}

QMimeData* QtMultiLineBox::createMimeDataFromSelection() const
{
    if (masked_) return new QMimeData;
    return QPlainTextEdit::createMimeDataFromSelection();
}
