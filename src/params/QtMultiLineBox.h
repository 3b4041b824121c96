#pragma once
// A multi-line text box one line high: no scroll bars, Enter starts a new line, long lines wrap,
// Tab moves on to the next control. Its value is its plain text with the line breaks entered or
// pasted, each as a single line feed.
//
// Masked, it shows one bullet for each character and keeps the value itself aside: what is typed,
// pasted or deleted changes the value, and the bullets take the place of the new characters.
// Nothing can be copied out of a masked box.
#include <QPlainTextEdit>

class QtMultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit QtMultiLineBox(QWidget* parent = nullptr);

    void Set_Value(const QString& text);
    // Unlike toPlainText(), keeps non-breaking spaces as they are.
    QString Value() const;

    void Set_Masked(bool masked);
    // Keeps the text clear of a button standing inside the box's right end.
    void Reserve_Right(int width) { setViewportMargins(0, 0, width, 0); }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString Shown_Text() const;
    void Show(const QString& text);
    void Take_Edit(int position, int removed, int added);

    bool masked_ = false;
    bool showing_ = false;  // the box is being filled by this class, not by the user
    QString value_;         // the value while masked
};
