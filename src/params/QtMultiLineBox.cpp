#include "params/QtMultiLineBox.h"

QtMultiLineBox::QtMultiLineBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

void QtMultiLineBox::Set_Value(const QString& text) { setPlainText(text); }

QString QtMultiLineBox::Value() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    return text;
}
