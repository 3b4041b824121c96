#pragma once
// A multi-line text box one line high: no scroll bars, Enter starts a new line, long lines wrap,
// Tab moves on to the next control. Its value is its plain text with the line breaks entered or
// pasted, each as a single line feed.
#include <QPlainTextEdit>

class QtMultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit QtMultiLineBox(QWidget* parent = nullptr);

    void Set_Value(const QString& text);
    // Unlike toPlainText(), keeps non-breaking spaces as they are.
    QString Value() const;
};
